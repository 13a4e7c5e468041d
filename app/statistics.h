// Won, drawn and lost per opponent over every run: each computer level, two
// players at this computer, and each network opponent by name. The counts are
// kept in the settings; this names the opponents and orders them for showing.
#pragma once

#include <QList>
#include <QString>

#include "app/settings.h"
#include "game/match.h"

namespace Statistics {

// The entries the games are counted under.
QString ComputerId(int level);
QString TwoPlayersId();
QString NetworkId(const QString& opponentName);

// Counts a finished game (delta 1) or takes one back (delta -1, an undone
// result) with one read and one write of the settings; counts never drop
// below zero and stop at Settings::MaxCount. grNone counts nothing.
void Record(const QString& id, TGameResult result, int delta = 1);

struct TRow {
  QString name;  // as the player reads it, in the language in use
  Settings::TTally tally;
};
// Every opponent played: the computer's levels from weak to strong, the two
// players at this computer, then the network opponents by name. One reading
// of the settings, however many opponents there are: a dialog asks once when
// it opens (and after a reset), never once per row.
QList<TRow> Rows();

// Forgets every opponent's counts, with one write.
void ResetAll();

}  // namespace Statistics
