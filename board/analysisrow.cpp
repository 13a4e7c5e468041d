#include "board/analysisrow.h"

#include <QPainter>
#include <QPainterPath>

#include "board/boardgeometry.h"
#include "text/captions.h"

namespace {

QString Text(const char* key) { return Caption("TForm1", key); }

// Badges in the colours of a traffic light, dark enough for white text.
QColor Fill(TAnalysisRow::TTone tone) {
  switch (tone) {
    case TAnalysisRow::TTone::Win:
      return QColor(0x2e, 0x7d, 0x32);
    case TAnalysisRow::TTone::Draw:
      return QColor(0x5f, 0x6b, 0x78);
    case TAnalysisRow::TTone::Loss:
      return QColor(0xc6, 0x28, 0x28);
    default:
      return QColor();
  }
}

}  // namespace

TAnalysisRow::TAnalysisRow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AnalysisRow"));
  setToolTip(Text(":analysis.tip"));
}

void TAnalysisRow::Clear() {
  for (Cell& cell : cells_) cell = Cell{};
  update();
}

void TAnalysisRow::Expect(const vk::engine::Position& p) {
  position_ = p;
  for (int c = 1; c <= vk::engine::kColumns; ++c) {
    const bool open = !p.IsOver() && p.CanPlay(c);
    cells_[c - 1] = open ? Cell{Text(":analysis.pending"), TTone::Pending} : Cell{};
  }
  update();
}

void TAnalysisRow::Show(const vk::engine::ColumnValue& value) {
  if (value.column < 1 || value.column > vk::engine::kColumns) return;
  cells_[value.column - 1] = Cell{ValueText(value, position_), ToneOf(value)};
  update();
}

TAnalysisRow::TTone TAnalysisRow::ToneOf(const vk::engine::ColumnValue& value) {
  if (value.kind == vk::engine::ColumnValue::Unknown) return TTone::Unknown;
  return value.score > 0 ? TTone::Win : value.score < 0 ? TTone::Loss : TTone::Draw;
}

QString TAnalysisRow::ValueText(const vk::engine::ColumnValue& value, const vk::engine::Position& p) {
  using vk::engine::ColumnValue;
  if (value.kind == ColumnValue::Unknown) return Text(":analysis.unknown");
  if (value.score == 0) return Text(":analysis.draw");
  if (value.kind == ColumnValue::Outcome) return Text(value.score > 0 ? ":analysis.winsome" : ":analysis.losssome");
  // In the side to move's own moves, this one included: "winst 1" makes four now.
  const vk::engine::Outcome o = vk::engine::DescribeScore(p, value.score);
  return Text(value.score > 0 ? ":analysis.win" : ":analysis.loss").arg(o.ownMoves);
}

QSize TAnalysisRow::sizeHint() const { return QSize(7 * 40, fontMetrics().height() + 10); }

void TAnalysisRow::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  canvas.setRenderHint(QPainter::Antialiasing);
  // The board above has the same width, so its geometry gives the columns.
  const BoardGeometry g = BoardGeometry::For(width(), BoardRows * 10 + 5);
  QFont bold = font();
  bold.setBold(true);
  for (int c = 1; c <= vk::engine::kColumns; ++c) {
    const Cell& cell = cells_[c - 1];
    if (cell.tone == TTone::None) continue;
    const QRect box(g.Left(c), 2, g.Right(c) - g.Left(c), height() - 4);
    QFont f = cell.tone == TTone::Pending || cell.tone == TTone::Unknown ? font() : bold;
    // A narrow board gets a smaller font rather than a cut-off word. The
    // window's font may be sized in pixels or in points.
    while (QFontMetrics(f).horizontalAdvance(cell.text) > box.width() - 4) {
      if (f.pixelSize() > 7) f.setPixelSize(f.pixelSize() - 1);
      else if (f.pointSizeF() > 5) f.setPointSizeF(f.pointSizeF() - 0.5);
      else break;
    }
    canvas.setFont(f);
    const QColor fill = Fill(cell.tone);
    if (fill.isValid()) {
      QPainterPath badge;
      badge.addRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
      canvas.fillPath(badge, fill);
      canvas.setPen(Qt::white);
    } else {
      canvas.setPen(palette().color(QPalette::WindowText));
    }
    canvas.drawText(box, Qt::AlignCenter, cell.text);
  }
}
