// The score panel: each player's name with a disc of their colour before it,
// and both scores. It is as wide as its text needs; where the window leaves it
// less room, the names are shortened, never the scores.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;

struct TScore {
  QString format;  // the catalog's score format: %1 own name, %2 own wins, %3 and %4 the opponent's
  QString ownName;
  int ownWins = 0;
  QColor ownColour;
  QString opponentName;
  int opponentWins = 0;
  QColor opponentColour;
};

// Where everything goes inside a panel of a given width.
struct TScoreLayout {
  QString lead;      // the format's text before the own disc (normally none)
  QRect ownDisc;
  QString ownText;   // name (shortened if need be) and score, as the format puts them
  QRect opponentDisc;
  QString opponentText;
  int ownTextX = 0;
  int opponentTextX = 0;
  int width = 0;     // what it all takes; at most the width given, unless even empty names do not fit
};

// The whole score as text, as the format puts it: what a screen reader reads.
QString ScoreText(const TScore& score);
// The width the score takes with both names in full.
int ScoreWidth(const QFontMetrics& metrics, int height, const TScore& score);
// The score laid out in `width`; names shortened with "…" when they do not fit.
TScoreLayout LayOutScore(const QFontMetrics& metrics, int height, const TScore& score, int width);
// Paints it into `inside` with the painter's font and pen.
void PaintScore(QPainter& painter, const QRect& inside, const TScore& score);
