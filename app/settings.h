// What the program remembers between runs, in the user's config folder
// ($XDG_CONFIG_HOME/vierkolom/vierkolom.conf). Each value is read when it is
// wanted and written when the player has chosen it, so two copies on one
// desktop never keep a stale copy of each other's choices.
#pragma once

#include <QString>

namespace Settings {

// The name the player last gave; empty before the first run.
QString PlayerName();
void SetPlayerName(const QString& name);

// The address and port last typed in the connect dialog, and the port last
// typed in the listen dialog; empty when never typed.
QString Address();
QString Port();
void SetAddress(const QString& address, const QString& port);
QString ListenPort();
void SetListenPort(const QString& port);

// Whether dropped pieces fall into place; on until switched off.
bool Animation();
void SetAnimation(bool on);

// The computer opponent's level, for its dialog to propose; fallback when
// none was chosen yet.
int ComputerLevel(int fallback);
void SetComputerLevel(int level);

}  // namespace Settings
