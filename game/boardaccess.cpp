#include "game/boardaccess.h"

#include <QAccessible>
#include <QAction>
#include <QEasingCurve>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVariantAnimation>

#include "app/settings.h"
#include "app/tform1.h"
#include "game/boardgeometry.h"
#include "platform/vclwidgets.h"

namespace {

// Short enough never to keep a player waiting; a frame or two of the fall
// shows even on a slow machine.
constexpr int FallMs = 200;

QHash<const QWidget*, TBoardAccess*>& registry() {
  static QHash<const QWidget*, TBoardAccess*> r;
  return r;
}

QColor toQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

// Installed by TForm1's construction (game/boardaccessible.cpp).
void InstallBoardAccessible();

TBoardAccess::TBoardAccess(TForm1& form) : Form(form) {
  InstallBoardAccessible();
  TPaintBox* box = Form.PaintBox1;
  registry().insert(box, this);
  box->installEventFilter(this);
  // Clicking the board gives it the keys; Tab goes board, chat input, board.
  box->setFocusPolicy(Qt::StrongFocus);
  QWidget::setTabOrder(Form.PaintBox1, Form.Memo1);
  QWidget::setTabOrder(Form.Memo1, Form.PaintBox1);
  // The chat input keeps the focus the window opens with.
  Form.Memo1->setFocus();
  box->setAccessibleName(TForm1::Text(":a11y.board"));
  Form.Memo2->setAccessibleName(TForm1::Text(":a11y.chatlog"));
  Form.Memo1->setAccessibleName(TForm1::Text(":a11y.chatinput"));

  const auto paintBoard = box->OnPaint;
  box->OnPaint = [this, paintBoard] {
    paintBoard();
    paintAbove(*Form.PaintBox1->Canvas());
  };

  fall_ = new QVariantAnimation(this);
  fall_->setStartValue(0.0);
  fall_->setEndValue(1.0);
  fall_->setDuration(FallMs);
  // Gravity: slow at the top, fastest as it lands.
  fall_->setEasingCurve(QEasingCurve::InQuad);
  connect(fall_, &QVariantAnimation::valueChanged, this, [this] { updateColumn(fallColumn_); });
  connect(fall_, &QVariantAnimation::finished, this, [this] { updateColumn(fallColumn_); });

  animate_ = Settings::Animation();
  QAction* item = Form.Animation1;
  item->setCheckable(true);
  item->setChecked(animate_);
  connect(item, &QAction::toggled, this, [this](bool on) {
    SetAnimation(on);
    Settings::SetAnimation(on);
  });
}

TBoardAccess::~TBoardAccess() {
  registry().remove(Form.PaintBox1);
  // The paint box outlives this object while the window is taken down.
  Form.PaintBox1->OnPaint = [form = &Form] { form->PaintBox1Paint(); };
}

TBoardAccess* TBoardAccess::For(const QWidget* board) { return registry().value(board, nullptr); }

bool TBoardAccess::MarkerShown() const { return keyboardUsed_ && Form.PaintBox1->hasFocus(); }

bool TBoardAccess::Falling() const { return fall_->state() == QAbstractAnimation::Running; }

void TBoardAccess::SetAnimation(bool on) {
  animate_ = on;
  if (!on && Falling()) {
    fall_->stop();
    updateColumn(fallColumn_);
  }
  if (Form.Animation1->isChecked() != on) Form.Animation1->setChecked(on);
}

int TBoardAccess::LowestEmptyRow(int c) const {
  for (int r = 1; r <= BoardRows; ++r)
    if (Form.Board.at(c, r) == cellEmpty) return r;
  return 0;
}

bool TBoardAccess::ColumnFull(int c) const { return LowestEmptyRow(c) == 0; }

QString TBoardAccess::ColumnName(int c) const { return TForm1::Text(":a11y.column").arg(c); }

QString TBoardAccess::CellName(int c, int r) const {
  const int32_t cell = Form.Board.at(c, r);
  const char* what = cell == cellOwn ? ":a11y.own" : cell == cellOpponent ? ":a11y.opponent" : ":a11y.empty";
  return TForm1::Text(":a11y.cell").arg(QString::number(c), QString::number(r), TForm1::Text(what));
}

void TBoardAccess::MoveMade(const TMoveOutcome& move) {
  if (move.Row != 0 && animate_) {
    if (Falling()) {
      fall_->stop();
      updateColumn(fallColumn_);
    }
    fallColumn_ = move.Column;
    fallRow_ = move.Row;
    fallCell_ = Form.Board.at(move.Column, move.Row);
    fall_->start();
  }

  // The words are put together only when someone asks for them: a move
  // without a screen reader costs no text look-ups.
  news_ = {move, false, Form.GameState, Form.OpponentName};
  tell();
}

void TBoardAccess::BoardCleared() {
  if (Falling()) fall_->stop();
  news_ = {TMoveOutcome{}, true, Form.GameState, Form.OpponentName};
  tell();
}

void TBoardAccess::tell() {
  if (QAccessible::isActive()) {
    QAccessibleEvent event(Form.PaintBox1, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
}

QString TBoardAccess::LastAnnouncement() const {
  const TMoveOutcome& move = news_.move;
  if (!move.Accepted && !news_.newGame) return QString();
  QString said;
  if (news_.newGame) {
    said = TForm1::Text(":say.newgame");
  } else if (move.Row != 0) {
    said = move.Side == TSide::Own ? TForm1::Text(":say.ownmove").arg(move.Column).arg(move.Row)
                                   : TForm1::Text(":say.opponentmove")
                                         .arg(news_.opponent, QString::number(move.Column), QString::number(move.Row));
  }
  QString next;
  switch (move.Result) {
    case grWon: next = TForm1::Text(":won"); break;
    case grLost: next = TForm1::Text(":lost"); break;
    case grDraw: next = TForm1::Text(":say.draw"); break;
    case grNone:
      next = news_.state == gsOwnTurn ? TForm1::Text(":game.ownturn")
                                      : TForm1::Text(":game.opponentturn").arg(news_.opponent);
      break;
  }
  return said.isEmpty() ? next : said + QStringLiteral(". ") + next;
}

bool TBoardAccess::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Form.PaintBox1) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      return keyPress(key->key(), key->modifiers());
    }
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::MouseFocusReason) keyboardUsed_ = false;
      else if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        keyboardUsed_ = true;
      updateColumn(marker_);
      break;
    }
    case QEvent::FocusOut:
      updateColumn(marker_);
      break;
    case QEvent::MouseButtonPress: {
      // The marker follows the mouse, so keys go on from the clicked column.
      const BoardGeometry g = BoardGeometry::For(Form.PaintBox1->width(), Form.PaintBox1->height());
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      int c = 0, r = 0;
      if (g.Hit(p.x(), p.y(), c, r) && c != marker_) {
        updateColumn(marker_);
        marker_ = c;
      }
      break;
    }
    default:
      break;
  }
  return false;
}

bool TBoardAccess::keyPress(int key, Qt::KeyboardModifiers modifiers) {
  // Keys with Ctrl or Alt belong to the menus and the window.
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (key >= Qt::Key_1 && key <= Qt::Key_7) {
    moveMarker(key - Qt::Key_0);
    drop(marker_);
    return true;
  }
  switch (key) {
    case Qt::Key_Left: moveMarker(std::max(1, marker_ - 1)); return true;
    case Qt::Key_Right: moveMarker(std::min(BoardColumns, marker_ + 1)); return true;
    case Qt::Key_Home: moveMarker(1); return true;
    case Qt::Key_End: moveMarker(BoardColumns); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
      moveMarker(marker_);
      drop(marker_);
      return true;
    default:
      return false;
  }
}

void TBoardAccess::moveMarker(int column) {
  const bool changed = column != marker_ || !keyboardUsed_;
  updateColumn(marker_);
  marker_ = column;
  keyboardUsed_ = true;
  updateColumn(marker_);
  if (changed && QAccessible::isActive()) {
    // The column under the marker is the board's focused child.
    QAccessibleEvent focus(Form.PaintBox1, QAccessible::Focus);
    focus.setChild(marker_ - 1);
    QAccessible::updateAccessibility(&focus);
  }
}

void TBoardAccess::drop(int column) {
  // A key is a click on the column's lowest empty cell: whatever a click
  // does there (a move on the player's turn, nothing otherwise), a key does.
  const int row = LowestEmptyRow(column);
  if (row == 0) return;
  const BoardGeometry g = BoardGeometry::For(Form.PaintBox1->width(), Form.PaintBox1->height());
  Form.PaintBox1MouseDown(Qt::LeftButton, Qt::NoModifier, (g.Left(column) + g.Right(column)) / 2,
                          (g.Top(row) + g.Bottom(row)) / 2);
}

void TBoardAccess::updateColumn(int c) {
  if (!TBoard::validColumn(c)) return;
  const BoardGeometry g = BoardGeometry::For(Form.PaintBox1->width(), Form.PaintBox1->height());
  // The column's box with the strips beside it, where the marker lies.
  Form.PaintBox1->update(QRect(g.Left(c) - 5, 0, g.cw + 5, Form.PaintBox1->height()));
}

void TBoardAccess::paintAbove(QPainter& canvas) {
  const BoardGeometry g = BoardGeometry::For(Form.PaintBox1->width(), Form.PaintBox1->height());
  if (Falling() && Form.Board.at(fallColumn_, fallRow_) == fallCell_ && fallCell_ != cellEmpty) {
    const int c = fallColumn_, r = fallRow_;
    const QRect home(g.Left(c), g.Top(r), g.Right(c) - g.Left(c) - 1, g.Bottom(r) - g.Top(r) - 1);
    // The landing hole shows empty until the piece is in it.
    canvas.setPen(QPen(Qt::black, 1));
    canvas.setBrush(toQColor(Form.HoleColour));
    canvas.drawEllipse(home);
    // From one cell above the top row down to its place.
    const double t = fall_->currentValue().toDouble();
    const int startY = g.Top(BoardRows) - g.ch;
    QRect piece = home;
    piece.moveTop(startY + static_cast<int>((home.top() - startY) * t));
    canvas.save();
    canvas.setClipRect(QRect(g.Left(c), 0, g.cw, home.bottom() + 1));
    canvas.setBrush(toQColor(fallCell_ == cellOwn ? Form.OwnColour : Form.OpponentColour));
    canvas.drawEllipse(piece);
    canvas.restore();
  }
  if (MarkerShown()) {
    // An outline in the strips round the column, clear of the holes.
    const int c = marker_;
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(Qt::white, 2));
    // The top rows of the board stay plain blue, so the board keeps its outline.
    canvas.drawRect(QRect(g.Left(c) - 3, 4, g.Right(c) - g.Left(c) + 5, g.Bottom(1) - 2));
  }
}
