// A game kept in a file: the names, the date, who began, the moves and the
// result, as a few lines of UTF-8 text (docs/savedgame.md describes them).
// Files come from anywhere (a mail, a download), so reading one checks
// everything and refuses a damaged one with the line and what is wrong.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <string>

struct TSavedGame {
  enum class TResult { FirstWon, SecondWon, Draw, Unfinished };

  QString first;   // who made the first move
  QString second;  // the other player
  QDateTime date;  // when it was saved; invalid when the file gives none
  std::string moves;  // the columns as digits, from the empty board
  TResult result = TResult::Unfinished;

  // The result the moves make: a four, a full board, or neither yet. Only
  // for moves Position::Parse accepts.
  static TResult ResultOf(const std::string& moves);
};

// The file's first line; a later version of the format changes the number.
inline constexpr char SavedGameMagic[] = "vierkolom-game";
inline constexpr int SavedGameVersion = 1;
// The extension the save dialog proposes and the desktop knows the files by.
inline constexpr char SavedGameSuffix[] = "vkpartij";
// A larger file is refused unread: a game is a few hundred bytes.
inline constexpr qint64 MaxSavedGameBytes = 64 * 1024;

QByteArray WriteSavedGame(const TSavedGame& game);

// The game in `bytes`, or nothing with `why` saying what is wrong (in the
// language in use, naming the line).
std::optional<TSavedGame> ReadSavedGame(const QByteArray& bytes, QString* why);

// The file at `path`, read whole and checked as above; a file that cannot be
// read, or is larger than MaxSavedGameBytes, is refused the same way.
std::optional<TSavedGame> ReadSavedGameFile(const QString& path, QString* why);
// Writes the file whole or not at all (a full disk leaves the old one).
bool WriteSavedGameFile(const QString& path, const TSavedGame& game, QString* why);
