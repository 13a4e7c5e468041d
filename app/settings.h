// What the program remembers between runs, in the user's config folder
// ($XDG_CONFIG_HOME/vierkolom/vierkolom.conf). Each value is read when it is
// wanted and written when the player has chosen it, so two copies on one
// desktop never keep a stale copy of each other's choices.
//
// The file is outside input and never costs the player the program: only a
// regular file is read, and only its first MiB; a damaged one is moved aside
// (vierkolom.conf.bad) once what could still be read from it is written; a write
// goes to the file a symbolic link names, whole or not at all. Trouble is said
// on stderr, once; a value that cannot be read is its default.
//
// A change is a read, the change and a write, with a lock beside the file held
// throughout, so that two copies changing it at the same moment both keep
// their change. A write that was killed halfway leaves a temporary file
// (vierkolom.conf.XXXXXX, readable by the player alone): it is removed at the
// next start.
#pragma once

#include <QString>
#include <QList>
#include <QStringList>
#include <functional>

namespace Settings {

// Where the settings are kept (a path that may be a symbolic link).
QString FileName();

// The name the player last gave; empty before the first run.
QString PlayerName();
void SetPlayerName(const QString& name);

// The name the second player at this computer last gave, kept apart from
// the player's own; empty before the first such game.
QString SecondPlayerName();
void SetSecondPlayerName(const QString& name);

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

// Whether a click anywhere in a column drops into its lowest empty hole;
// off until switched on (a click plays only on that hole).
bool ClickAnywhere();
void SetClickAnywhere(bool on);

// The board's theme as its key (board/theme.h); empty until chosen, when
// the classic one shows.
QString Theme();
void SetTheme(const QString& key);

// Whether the game makes its sounds; on until switched off.
bool Sound();
void SetSound(bool on);

// Whether the analysis board shows what each column is worth; off until switched on.
bool Analysis();
void SetAnalysis(bool on);

// The computer opponent's level, for its dialog to propose; fallback when
// none was chosen yet.
int ComputerLevel(int fallback);
void SetComputerLevel(int level);
// Whether the line of best play shows on the board when a player here is to
// move (Spel > Winnende lijn); off until chosen.
bool ShowLine();
void SetShowLine(bool on);

// The puzzles: which were solved (their numbers in the shipped set, from
// 0), the current run of puzzles solved at the first try, and the player's
// rating, which rises with a solved puzzle and falls with a missed one, more
// for a puzzle far from it (1000 before the first).
struct PuzzleProgress {
  QList<int> solved;
  int streak = 0;
  int rating = 1000;
};
PuzzleProgress Puzzles();
void SetPuzzles(const PuzzleProgress& progress);

// The demo's levels: the side that begins, and the other.
int DemoLevel(int side, int fallback);
void SetDemoLevels(int first, int second);
// Whether the computer opens the game, as last chosen; off until chosen.
bool ComputerBegins();
void SetComputerBegins(bool on);
// Whether the first move of the games at this computer alternates; off until chosen.
bool AlternateFirstMove();
void SetAlternateFirstMove(bool on);

// Games won, drawn and lost against one opponent, kept over every run. Any
// non-empty text names an opponent (app/statistics.h makes them); each has its own
// entry, so two copies that record against different opponents at once keep
// both. A count is a whole number from 0 to MaxCount; an entry in the file
// that is not (negative, not a number, larger) is left out, said once on
// stderr, and replaced when a game is next counted against that opponent.
constexpr int MaxCount = 2147483647;
struct TTally {
  int won = 0;
  int drawn = 0;
  int lost = 0;
  bool operator==(const TTally&) const = default;
};
TTally Tally(const QString& opponent);
void SetTally(const QString& opponent, const TTally& tally);
// Reads the opponent's tally, lets `change` alter it and writes it back, all
// under the lock that two copies writing at once take in turn: nothing
// another copy counts in between is lost.
void ChangeTally(const QString& opponent, const std::function<void(TTally&)>& change);
struct TOpponentTally {
  QString opponent;
  TTally tally;
};
// Every opponent with an entry and its tally, from one reading of the file,
// in no particular order.
QList<TOpponentTally> AllTallies();
// Every opponent with an entry, in no particular order.
QStringList TalliedOpponents();
// Forgets every opponent's tally with one write.
void ResetTallies();

// For the tests: called with the name of each new file just before it takes
// the settings file's place, so that a test can look at it there, or end the
// process there as a kill -9 would. Null: nothing is called.
void SetBeforeReplace(void (*hook)(const QByteArray& tempPath));
// For the tests: how often this process has read the settings file.
int FileReads();

}  // namespace Settings
