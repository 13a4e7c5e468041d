#include "app/savedgame.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include "engine/position.h"
#include "text/captions.h"
#include "text/visibletext.h"

namespace {

QString Text(const char* key) { return Caption("TForm1", key); }

// The result's word in the file: the same in every language.
struct ResultWord {
  TSavedGame::TResult result;
  const char* word;
};
constexpr ResultWord kResultWords[] = {
    {TSavedGame::TResult::FirstWon, "first"},
    {TSavedGame::TResult::SecondWon, "second"},
    {TSavedGame::TResult::Draw, "draw"},
    {TSavedGame::TResult::Unfinished, "unfinished"},
};

QString magicLine() { return QStringLiteral("%1 %2").arg(QLatin1String(SavedGameMagic)).arg(SavedGameVersion); }

}  // namespace

TSavedGame::TResult TSavedGame::ResultOf(const std::string& moves) {
  const std::optional<vk::engine::Position> p = vk::engine::Position::Parse(moves);
  if (!p || !p->IsOver()) return TResult::Unfinished;
  if (!p->LastMoveWon()) return TResult::Draw;
  // The last move made the four: its maker won.
  return moves.size() % 2 == 1 ? TResult::FirstWon : TResult::SecondWon;
}

QByteArray WriteSavedGame(const TSavedGame& game) {
  QString word;
  for (const ResultWord& r : kResultWords)
    if (r.result == game.result) word = QLatin1String(r.word);
  QStringList lines{magicLine()};
  if (game.date.isValid()) lines << QStringLiteral("date: ") + game.date.toString(Qt::ISODate);
  // Names are one line each: a line break in one would end its line early.
  lines << QStringLiteral("first: ") + VisibleLine(game.first, MaxNameLength)
        << QStringLiteral("second: ") + VisibleLine(game.second, MaxNameLength)
        << QStringLiteral("moves: ") + QString::fromStdString(game.moves) << QStringLiteral("result: ") + word;
  return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

std::optional<TSavedGame> ReadSavedGame(const QByteArray& bytes, QString* why) {
  const auto fail = [why](const QString& reason) -> std::optional<TSavedGame> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (bytes.size() > MaxSavedGameBytes) return fail(Text(":savedgame.toolarge"));
  // Another kind of file is named as such before its bytes are judged as text.
  if (!bytes.startsWith(QByteArray(SavedGameMagic) + ' ')) return fail(Text(":savedgame.notagame"));
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(bytes);
  if (utf8.hasError()) return fail(Text(":savedgame.notutf8"));
  const QStringList lines = text.split(QLatin1Char('\n'));
  if (lines.isEmpty() || !lines.front().trimmed().startsWith(QLatin1String(SavedGameMagic) + QLatin1Char(' ')))
    return fail(Text(":savedgame.notagame"));
  bool versionOk = false;
  const int version = lines.front().trimmed().mid(int(sizeof SavedGameMagic)).toInt(&versionOk);
  if (!versionOk) return fail(Text(":savedgame.notagame"));
  if (version > SavedGameVersion) return fail(Text(":savedgame.newer").arg(version));

  TSavedGame game;
  bool seenFirst = false, seenSecond = false, seenMoves = false, seenResult = false;
  QString resultWord;
  int resultLine = 0;
  for (int i = 1; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    const int number = i + 1;
    // Blank lines and comments are for people; later versions may add keys
    // that this one passes over.
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon <= 0) return fail(Text(":savedgame.badline").arg(number));
    const QString key = line.left(colon).trimmed();
    const QString value = line.mid(colon + 1).trimmed();
    const auto once = [&](bool& seen) {
      const bool again = seen;
      seen = true;
      return !again;
    };
    if (key == QLatin1String("first") || key == QLatin1String("second")) {
      if (!once(key == QLatin1String("first") ? seenFirst : seenSecond))
        return fail(Text(":savedgame.twice").arg(number).arg(key));
      if (value.isEmpty()) return fail(Text(":savedgame.noname").arg(number));
      (key == QLatin1String("first") ? game.first : game.second) = VisibleLine(value, MaxNameLength);
    } else if (key == QLatin1String("moves")) {
      if (!once(seenMoves)) return fail(Text(":savedgame.twice").arg(number).arg(key));
      vk::engine::Position::ParseError error;
      const std::string moves = value.toStdString();
      // Nothing saves a game without moves: there would be nothing to see.
      if (moves.empty()) return fail(Text(":savedgame.nomoves").arg(number));
      if (!vk::engine::Position::Parse(moves, &error))
        return fail(Text(":savedgame.badmoves").arg(number).arg(error.move));
      game.moves = moves;
    } else if (key == QLatin1String("result")) {
      if (!once(seenResult)) return fail(Text(":savedgame.twice").arg(number).arg(key));
      resultWord = value;
      resultLine = number;
    } else if (key == QLatin1String("date")) {
      // Only shown: a date that does not read is left out, the game is not refused for it.
      game.date = QDateTime::fromString(value, Qt::ISODate);
    }
  }
  if (!seenFirst) return fail(Text(":savedgame.missing").arg(QStringLiteral("first")));
  if (!seenSecond) return fail(Text(":savedgame.missing").arg(QStringLiteral("second")));
  if (!seenMoves) return fail(Text(":savedgame.missing").arg(QStringLiteral("moves")));
  if (!seenResult) return fail(Text(":savedgame.missing").arg(QStringLiteral("result")));
  bool known = false;
  for (const ResultWord& r : kResultWords)
    if (resultWord == QLatin1String(r.word)) {
      game.result = r.result;
      known = true;
    }
  if (!known) return fail(Text(":savedgame.badresult").arg(resultLine));
  // A game stopped early may say who gave up or agreed to a draw; a game
  // the moves decide must say what they decide.
  const TSavedGame::TResult played = TSavedGame::ResultOf(game.moves);
  if (played != TSavedGame::TResult::Unfinished && played != game.result)
    return fail(Text(":savedgame.wrongresult").arg(resultLine));
  return game;
}

std::optional<TSavedGame> ReadSavedGameFile(const QString& path, QString* why) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (why) *why = Text(":savedgame.cannotread").arg(file.errorString());
    return std::nullopt;
  }
  // One byte more than allowed tells a file that is too large without reading all of it.
  return ReadSavedGame(file.read(MaxSavedGameBytes + 1), why);
}

bool WriteSavedGameFile(const QString& path, const TSavedGame& game, QString* why) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(WriteSavedGame(game)) >= 0 && file.commit()) return true;
  if (why) *why = file.errorString();
  return false;
}
