// What the coach's windows (Leer van je fouten, the puzzles) are made of
// alike: a heading over a board that takes the keys and shows a game in the
// colours it is given.
#pragma once

#include <cstdint>

class QBoxLayout;
class QDialog;
class QLabel;
class QWidget;
struct TBoard;
class TBoardView;

// The window of a coach's dialog named `name`: the forms' font, a title (the
// catalog's ":title") and only the close box.
void SetUpCoachWindow(QDialog* dialog, const char* name);
// A bold, wrapping label named "Label1", added to `layout`.
QLabel* AddHeading(QWidget* owner, QBoxLayout* layout);
// A plain label named `name`, wrapping when `wrap`, added to `layout`.
QLabel* AddLine(QWidget* owner, QBoxLayout* layout, const char* name, bool wrap);
// A view of `board` named `name`, the first colour for cellOwn, added to
// `layout` to take the room left.
TBoardView* AddCoachBoard(QWidget* owner, QBoxLayout* layout, const TBoard& board, const char* name, uint32_t own,
                          uint32_t opponent, uint32_t boardColour, uint32_t hole);

// What a screen reader hears of `view`: every column from the bottom up
// ("kolom 1: geel, rood; kolom 2: leeg; ..."), told again as it changes.
void DescribeBoard(TBoardView* view, const TBoard& board);
