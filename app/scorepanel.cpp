#include "app/scorepanel.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <limits>

namespace {

// Gap between a disc and the name after it.
constexpr int kDiscGap = 3;

int discSize(int height) { return std::max(6, height - 6); }

// The format cut where each player's part begins: before %1 and before %3.
struct Parts {
  QString lead, own, opponent;
};
Parts split(const QString& format) {
  const qsizetype own = std::max<qsizetype>(0, format.indexOf(QLatin1String("%1")));
  qsizetype opponent = format.indexOf(QLatin1String("%3"));
  if (opponent < own) opponent = format.size();
  return {format.left(own), format.mid(own, opponent - own), format.mid(opponent)};
}

// One part filled in one pass, whatever the name holds. The opponent's part
// holds %3 and %4, which QString::arg fills as the lowest two.
QString fill(const QString& part, const QString& name, int wins) { return part.arg(name, QString::number(wins)); }

}  // namespace

QString ScoreText(const TScore& s) {
  return s.format.arg(s.ownName, QString::number(s.ownWins), s.opponentName, QString::number(s.opponentWins));
}

int ScoreWidth(const QFontMetrics& m, int height, const TScore& s) {
  return LayOutScore(m, height, s, std::numeric_limits<int>::max() / 2).width;
}

TScoreLayout LayOutScore(const QFontMetrics& m, int height, const TScore& s, int width) {
  const Parts parts = split(s.format);
  const int disc = discSize(height);
  auto textWidth = [&m](const QString& t) { return m.horizontalAdvance(t); };
  // Everything but the names.
  const int fixed = textWidth(parts.lead) + 2 * (disc + kDiscGap) + textWidth(fill(parts.own, QString(), s.ownWins)) +
                    textWidth(fill(parts.opponent, QString(), s.opponentWins));
  const int ownFull = textWidth(s.ownName);
  const int opponentFull = textWidth(s.opponentName);
  int room = std::max(0, width - fixed);
  int ownRoom = ownFull, opponentRoom = opponentFull;
  if (ownFull + opponentFull > room) {
    // Each name gets half, and what the other does not need of its half.
    const int half = room / 2;
    ownRoom = ownFull <= half ? ownFull : opponentFull <= half ? room - opponentFull : half;
    opponentRoom = room - ownRoom;
  }
  auto shortened = [&m](const QString& name, int full, int roomFor) {
    return full <= roomFor ? name : m.elidedText(name, Qt::ElideRight, std::max(0, roomFor));
  };
  TScoreLayout l;
  l.lead = parts.lead;
  int x = textWidth(parts.lead);
  const int top = (height - disc) / 2;
  l.ownDisc = QRect(x, top, disc, disc);
  x += disc + kDiscGap;
  l.ownTextX = x;
  l.ownText = fill(parts.own, shortened(s.ownName, ownFull, ownRoom), s.ownWins);
  x += textWidth(l.ownText);
  l.opponentDisc = QRect(x, top, disc, disc);
  x += disc + kDiscGap;
  l.opponentTextX = x;
  l.opponentText = fill(parts.opponent, shortened(s.opponentName, opponentFull, opponentRoom), s.opponentWins);
  x += textWidth(l.opponentText);
  l.width = x;
  return l;
}

void PaintScore(QPainter& p, const QRect& inside, const TScore& s) {
  const TScoreLayout l = LayOutScore(p.fontMetrics(), inside.height(), s, inside.width());
  p.save();
  p.translate(inside.topLeft());
  const QRect line(0, 0, inside.width(), inside.height());
  const int flags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine;
  p.drawText(line, flags, l.lead);
  const QPen text = p.pen();
  p.setRenderHint(QPainter::Antialiasing);
  for (const auto& [rect, colour] : {std::pair{l.ownDisc, s.ownColour}, std::pair{l.opponentDisc, s.opponentColour}}) {
    // A dark rim, so that a yellow disc stands out on a light bar.
    p.setPen(QPen(text.color(), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(text);
  p.drawText(line.adjusted(l.ownTextX, 0, 0, 0), flags, l.ownText);
  p.drawText(line.adjusted(l.opponentTextX, 0, 0, 0), flags, l.opponentText);
  p.restore();
}
