// Positions in and out as text: the digits of the moves from the empty board,
// the notation vierkolom-solve reads ("4453"), so a position copied from the
// window can be checked from a script and one from a script pasted here.
#pragma once

#include <QString>
#include <optional>
#include <string>

// The moves of a text the player pasted, when they make a position one can
// still play on; else nothing, and `why` says what is wrong in the words of
// the language in use, naming the move as vierkolom-solve does. Blanks and
// line breaks anywhere (a copied line's newline, "4 4 5 3") do not count.
std::optional<std::string> MovesFromText(const QString& text, QString* why);

namespace vk::engine {
class Position;
}

// What a score of p's side to move leads to, in the words Tip uses ("winst in
// 3 zetten", "gelijkspel"); with only its sign known (`exact` false), the
// outcome alone; with neither (`outcomeKnown` false too), that it is unclear.
QString OutcomeText(const vk::engine::Position& p, int score, bool exact = true, bool outcomeKnown = true);

// A pasted text longer than this is refused before it is looked at: a game
// has at most 42 moves, and a clipboard may hold megabytes.
constexpr int MaxPositionTextLength = 1024;
