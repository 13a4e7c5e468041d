// On a real X server, read back from the screen: each theme of Spel >
// Uiterlijk paints the board, the holes, both sides' pieces and the
// colour-blind theme's mark in its own colours, and the dark desktop's theme
// follows the desktop's palette as it changes.
#include <QtTest>
#include <QApplication>
#include <QMenu>
#include <QPalette>

#include "board/boardaccess.h"
#include "board/boardgeometry.h"
#include "board/theme.h"
#include "forms.h"
#include "helper_screen.h"

namespace {

std::unique_ptr<TForm1> shownForm(ModalAnswerer& modal) {
  auto f = MakeForm(modal);
  f->move(0, 0);
  return QTest::qWaitForWindowExposed(f.get()) ? std::move(f) : nullptr;
}

QAction* themeItem(TForm1& f, const char* key) {
  return f.Theme1->findChild<QAction*>(QStringLiteral("Theme_%1").arg(QLatin1String(key)));
}

// A palette whose windows are dark, as a dark desktop gives it.
QPalette darkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(40, 40, 40));
  p.setColor(QPalette::WindowText, QColor(230, 230, 230));
  p.setColor(QPalette::Base, QColor(30, 30, 30));
  p.setColor(QPalette::Text, QColor(230, 230, 230));
  return p;
}

struct Spots {
  QPoint strip, hole, own, opponent, opponentBeside;
};

// Where to look: the strip left of the first column, the middle of an empty
// hole, of an own piece at (1, 1) and of an opponent's at (2, 1), and a point
// of that piece away from its middle (clear of a mark).
Spots spotsOn(TForm1& f) {
  const BoardGeometry g = BoardGeometry::For(f.PaintBox1->width(), f.PaintBox1->height());
  const QPoint opponent = HoleRect(g, 2, 1).center();
  return {QPoint(2, g.Top(3) + 10), HoleRect(g, 4, 4).center(), HoleRect(g, 1, 1).center(), opponent,
          opponent - QPoint(0, g.ch / 4)};
}

void expectLook(const QImage& screen, const Spots& at, const TBoardLook& look) {
  QCOMPARE(screen.pixelColor(at.strip), ToQColor(look.Board));
  QCOMPARE(screen.pixelColor(at.hole), ToQColor(look.Hole));
  QCOMPARE(screen.pixelColor(at.own), ToQColor(look.Own));
  QCOMPARE(screen.pixelColor(at.opponentBeside), ToQColor(look.Opponent));
  // The mark sits in the middle of the opponent's pieces.
  QCOMPARE(screen.pixelColor(at.opponent),
           ToQColor(look.OpponentMark == TPieceMark::Cross ? look.MarkColour : look.Opponent));
}

}  // namespace

class TestBoardTheme : public QObject {
  Q_OBJECT

 private slots:
  void eachThemeOnTheScreen_data() {
    QTest::addColumn<QString>("key");
    for (const TBoardTheme& t : BoardThemes()) QTest::newRow(t.Key) << QString::fromLatin1(t.Key);
  }
  void eachThemeOnTheScreen() {
    QFETCH(QString, key);
    ModalAnswerer modal;
    auto f = shownForm(modal);
    QVERIFY(f);
    // A first run shows the classic board.
    QVERIFY(themeItem(*f, "classic")->isChecked());
    QCOMPARE(&f->PaintBox1->Theme(), &BoardThemes()[0]);
    const TBoardTheme& theme = BoardThemeNamed(key);
    QCOMPARE(QLatin1String(theme.Key), key);
    themeItem(*f, theme.Key)->trigger();
    QVERIFY(themeItem(*f, theme.Key)->isChecked());
    f->Board.at(1, 1) = cellOwn;
    f->Board.at(2, 1) = cellOpponent;
    f->PaintBox1->update();
    // The desktop of the X server here is light: the dark desktop's theme shows the classic look.
    QVERIFY(!DarkDesktop(QApplication::palette()));
    const TBoardLook& look = theme.DarkDesktopOnly ? BoardThemes()[0].Look : theme.Look;
    expectLook(Settled(*f), spotsOn(*f), look);
    // The score's discs follow the pieces.
    QCOMPARE(f->Score().ownColour, ToQColor(look.Own));
  }

  void theClassicThemeIsTheBoardAsItWas() {
    // The colours the board has always had, whatever the table says.
    const TBoardLook& classic = BoardThemeNamed(QStringLiteral("classic")).Look;
    QCOMPARE(classic.Own, 0x0000FFFFu);
    QCOMPARE(classic.Opponent, 0x000000FFu);
    QCOMPARE(classic.Board, 0x00FF0000u);
    QCOMPARE(classic.Hole, 0x00FFFFFFu);
    QCOMPARE(classic.Outline, 0x00000000u);
    QCOMPARE(classic.OutlineWidth, 1);
    QCOMPARE(classic.WinLine, 0x00000000u);
    QCOMPARE(classic.WinLineHalo, NoColour);
    QVERIFY(classic.OpponentMark == TPieceMark::None);
    QCOMPARE(&BoardThemeNamed(QStringLiteral("no such theme")), &BoardThemes()[0]);
  }

  void theDarkThemeFollowsTheDesktop() {
    ModalAnswerer modal;
    auto f = shownForm(modal);
    QVERIFY(f);
    const QPalette light = QApplication::palette();
    themeItem(*f, "desktop")->trigger();
    f->Board.at(1, 1) = cellOwn;
    f->Board.at(2, 1) = cellOpponent;
    const Spots at = spotsOn(*f);
    expectLook(Settled(*f), at, BoardThemes()[0].Look);
    // The desktop turns dark, and back.
    QApplication::setPalette(darkPalette());
    QVERIFY(DarkDesktop(QApplication::palette()));
    expectLook(Settled(*f), at, BoardThemeNamed(QStringLiteral("desktop")).Look);
    QApplication::setPalette(light);
    expectLook(Settled(*f), at, BoardThemes()[0].Look);
    // The classic theme stays classic on a dark desktop.
    themeItem(*f, "classic")->trigger();
    QApplication::setPalette(darkPalette());
    expectLook(Settled(*f), at, BoardThemes()[0].Look);
    QApplication::setPalette(light);
  }

  void theReviewShowsTheChosenTheme() {
    // A board made after the choice (the review's) shows it too.
    ModalAnswerer modal;
    auto f = shownForm(modal);
    QVERIFY(f);
    themeItem(*f, "highcontrast")->trigger();
    TBoard board;
    TBoardView later(board);
    QCOMPARE(&later.Theme(), &BoardThemeNamed(QStringLiteral("highcontrast")));
    QCOMPARE(later.BoardColour, BoardThemeNamed(QStringLiteral("highcontrast")).Look.Board);
    themeItem(*f, "classic")->trigger();
  }
};

QTEST_MAIN(TestBoardTheme)
#include "tst_boardtheme_x11.moc"
