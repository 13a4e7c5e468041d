// How the board looks: the themes the player chooses from (Spel > Thema), in
// one table. The classic look is the board as it always was; the others are
// for eyes that need more contrast, for players who tell red from yellow
// badly, and for a dark desktop.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

class QPalette;
using TColor = uint32_t;  // $00BBGGRR

// A mark inside a piece, so that the two sides differ by more than colour.
enum class TPieceMark { None, Cross };

struct TBoardLook {
  TColor Board;
  TColor Hole;
  TColor Outline;  // round each hole and piece
  int OutlineWidth;
  TColor Own;
  TColor Opponent;
  // The mark inside the pieces of the Opponent colour, in MarkColour; it goes
  // with the colour, so a review that gives the first player's pieces that
  // colour marks them.
  TPieceMark OpponentMark;
  TColor MarkColour;
  TColor WinLine;
  // Drawn wider under the win line, where one colour alone would vanish
  // against the board or a piece; 0xFFFFFFFF: none.
  TColor WinLineHalo;
};

constexpr TColor NoColour = 0xFFFFFFFF;

struct TBoardTheme {
  const char* Key;      // as remembered in the settings
  const char* Caption;  // the catalog key of its menu item
  TBoardLook Look;
  // Shown on a dark desktop only; on a light one the classic look stands in.
  bool DarkDesktopOnly;
};

// Every theme, the classic one first.
std::span<const TBoardTheme> BoardThemes();
// The theme remembered as `key`; the classic one for a key of no theme.
const TBoardTheme& BoardThemeNamed(const QString& key);
// A desktop is dark when its windows are: their colour's lightness under half.
bool DarkDesktop(const QPalette& palette);
// What `theme` shows on a desktop of `palette`.
const TBoardLook& LookOf(const TBoardTheme& theme, const QPalette& palette);

// The theme the player chose last in this run; every board made from now on
// shows it (the review's as well as the window's).
const TBoardTheme& ChosenBoardTheme();
void ChooseBoardTheme(const TBoardTheme& theme);
