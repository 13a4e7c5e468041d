#include "app/positiontext.h"

#include "engine/position.h"
#include "engine/solver.h"
#include "text/captions.h"
#include "text/visibletext.h"

namespace {
QString Text(const char* key) { return Caption("TForm1", key); }
}  // namespace

std::optional<std::string> MovesFromText(const QString& text, QString* why) {
  const auto fail = [why](const QString& reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (text.size() > MaxPositionTextLength) return fail(Text(":paste.toolong").arg(text.size()));
  // Blanks and line breaks anywhere do not count: "4 4 5 3" from a web page,
  // a move list broken over lines.
  QString trimmed;
  for (QChar ch : text)
    if (!ch.isSpace()) trimmed.append(ch);
  if (trimmed.isEmpty()) return fail(Text(":paste.empty"));
  // Not toLatin1: a character outside it must stay a wrong character, not become '?'.
  const std::string moves = trimmed.toStdString();
  vk::engine::Position::ParseError error;
  const std::optional<vk::engine::Position> p = vk::engine::Position::Parse(moves, &error);
  if (!p) {
    const char* key = error.reason == vk::engine::Position::ParseError::GameWon      ? ":paste.gamewon"
                      : error.reason == vk::engine::Position::ParseError::ColumnFull ? ":paste.columnfull"
                                                                                     : ":paste.notacolumn";
    // Every move before the wrong one is a digit, one byte, so the wrong one
    // is the same in characters as in bytes: show it whole, not one byte of it.
    const std::u32string characters = trimmed.toStdU32String();
    // Shown as a visible mark when it is a control or a direction override,
    // which would otherwise turn the message around.
    const QString ch = VisibleLine(QString::fromStdU32String(characters.substr(error.move - 1, 1)));
    return fail(Text(key).arg(QString::number(error.move), ch));
  }
  if (p->IsOver()) return fail(Text(":paste.over"));
  return moves;
}

QString OutcomeText(const vk::engine::Position& p, int score, bool exact, bool outcomeKnown) {
  if (!exact && !outcomeKnown) return Text(":hint.unclear");
  if (!exact) return Text(score > 0 ? ":hint.winsome" : score < 0 ? ":hint.losssome" : ":hint.draw");
  const vk::engine::Outcome o = vk::engine::DescribeScore(p, score);
  if (o.kind == vk::engine::Outcome::Win) return o.ownMoves == 1 ? Text(":hint.win1") : Text(":hint.win").arg(o.ownMoves);
  if (o.kind == vk::engine::Outcome::Loss)
    return o.ownMoves == 1 ? Text(":hint.loss1") : Text(":hint.loss").arg(o.ownMoves);
  return Text(":hint.draw");
}
