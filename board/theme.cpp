#include "board/theme.h"

#include <QColor>
#include <QPalette>
#include <array>

namespace {

// $00BBGGRR, as the view's colours have always been written.
constexpr TColor rgb(uint32_t r, uint32_t g, uint32_t b) { return (b << 16) | (g << 8) | r; }

const std::array<TBoardTheme, 4> kThemes{{
    // The board as it always was: yellow for the player's own pieces on each
    // copy, red for the opponent's, white holes in a blue board, black lines.
    {"classic", ":theme.classic",
     {rgb(0, 0, 255), rgb(255, 255, 255), rgb(0, 0, 0), 1, rgb(255, 255, 0), rgb(255, 0, 0), TPieceMark::None,
      rgb(0, 0, 0), rgb(0, 0, 0), NoColour},
     false},
    // Black board, black holes ringed in white: the pieces are the only
    // bright things in it, and each is ringed too.
    {"highcontrast", ":theme.highcontrast",
     {rgb(0, 0, 0), rgb(0, 0, 0), rgb(255, 255, 255), 2, rgb(255, 255, 0), rgb(255, 48, 48), TPieceMark::None,
      rgb(0, 0, 0), rgb(0, 0, 0), rgb(255, 255, 255)},
     false},
    // Yellow against vermilion, far apart in lightness for every kind of
    // colour blindness (the Okabe-Ito colours), and a cross in the
    // vermilion pieces so that no colour is needed at all.
    {"colourblind", ":theme.colourblind",
     {rgb(0, 114, 178), rgb(255, 255, 255), rgb(0, 0, 0), 1, rgb(240, 228, 66), rgb(213, 94, 0), TPieceMark::Cross,
      rgb(0, 0, 0), rgb(0, 0, 0), rgb(255, 255, 255)},
     false},
    // Dim enough not to glare from a dark desktop; on a light one the
    // classic look stands in.
    {"desktop", ":theme.desktop",
     {rgb(27, 42, 74), rgb(48, 48, 48), rgb(0, 0, 0), 1, rgb(230, 195, 0), rgb(216, 60, 60), TPieceMark::None,
      rgb(0, 0, 0), rgb(255, 255, 255), rgb(0, 0, 0)},
     true},
}};

const TBoardTheme* chosen = &kThemes[0];

}  // namespace

std::span<const TBoardTheme> BoardThemes() { return kThemes; }

const TBoardTheme& BoardThemeNamed(const QString& key) {
  for (const TBoardTheme& t : kThemes)
    if (key == QLatin1String(t.Key)) return t;
  return kThemes[0];
}

bool DarkDesktop(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

const TBoardLook& LookOf(const TBoardTheme& theme, const QPalette& palette) {
  return theme.DarkDesktopOnly && !DarkDesktop(palette) ? kThemes[0].Look : theme.Look;
}

const TBoardTheme& ChosenBoardTheme() { return *chosen; }
void ChooseBoardTheme(const TBoardTheme& theme) { chosen = &theme; }
