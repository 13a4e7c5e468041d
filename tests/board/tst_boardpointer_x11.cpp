// On a real X server, with the real pointer moved and clicked through XTEST,
// read back from the screen: the landing hole shows under the pointer while a
// click may move, and a click drops a piece where the rule of the moment says.
#include <QtTest>

#include "board/boardaccess.h"
#include "board/boardgeometry.h"
#include "controls/helper_x11.h"
#include "forms.h"
#include "helper_screen.h"

namespace {

// Where the pointer goes, in the board's own pixels (the designed 398 x 353:
// cells 56 x 58, column c's box from 56(c-1)+5 to 56c, row 1 from 295 to 348).
enum class Spot { HigherCell, LowestHole, AboveLowest, StripLeft, TopEdge, RightOfBoard, BelowBoard };

QPoint spotIn(TForm1& f, int column, Spot spot, int lowestRow) {
  const BoardGeometry g = BoardGeometry::For(f.PaintBox1->width(), f.PaintBox1->height());
  const int middle = (g.Left(column) + g.Right(column)) / 2;
  switch (spot) {
    case Spot::HigherCell: return {middle, (g.Top(BoardRows) + g.Bottom(BoardRows)) / 2};
    case Spot::LowestHole: return {middle, (g.Top(lowestRow) + g.Bottom(lowestRow)) / 2};
    case Spot::AboveLowest: return {middle, (g.Top(lowestRow + 1) + g.Bottom(lowestRow + 1)) / 2};
    case Spot::StripLeft: return {g.Left(column) - 2, g.Top(3) + 10};
    case Spot::TopEdge: return {middle, 1};
    case Spot::RightOfBoard: return {g.Right(BoardColumns) + 2, g.Top(2)};
    case Spot::BelowBoard: return {middle, g.Bottom(1) + 2};
  }
  return {};
}

// The real pointer to `at` on the board, and the program has seen it go there.
bool pointTo(TForm1& f, QPoint at) {
  const QPoint screen = f.PaintBox1->mapToGlobal(at);
  return Xdotool({"mousemove", QString::number(screen.x()), QString::number(screen.y())}) &&
         HandleWhatTheServerSaid();
}

// The pointer away from the window.
bool pointAway() { return Xdotool({"mousemove", "1270", "1010"}) && HandleWhatTheServerSaid(); }

// Plays the columns named by `moves` as presses on their lowest holes (keys
// would bring the keyboard's marker, and its landing mark, to the board).
void play(TForm1& f, const QString& moves) {
  for (QChar m : moves) f.PaintBox1->Press(m.digitValue(), f.BoardAccess->LowestEmptyRow(m.digitValue()));
}

// A window at the top left of the screen, in front and with the keys.
std::unique_ptr<TForm1> shownForm(ModalAnswerer& modal) {
  auto f = MakeForm(modal);
  f->move(0, 0);
  f->activateWindow();
  if (!QTest::qWaitForWindowActive(f.get())) return nullptr;
  return f;
}

QColor blend(QColor under, QColor over, double alpha) {
  return QColor::fromRgbF(under.redF() * (1 - alpha) + over.redF() * alpha,
                          under.greenF() * (1 - alpha) + over.greenF() * alpha,
                          under.blueF() * (1 - alpha) + over.blueF() * alpha);
}

}  // namespace

Q_DECLARE_METATYPE(Spot)

class TestBoardPointer : public QObject {
  Q_OBJECT

 private slots:
  void theLandingHoleShowsUnderThePointer_data() {
    QTest::addColumn<bool>("twoPlayers");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("column");
    QTest::addColumn<Spot>("spot");
    QTest::addColumn<int>("landingRow");  // 0: no mark anywhere
    QTest::addColumn<bool>("own");        // whose piece the mark shows
    QTest::newRow("no game") << false << "" << 4 << Spot::HigherCell << 0 << true;
    QTest::newRow("own turn, a higher cell") << true << "" << 4 << Spot::HigherCell << 1 << true;
    QTest::newRow("own turn, the landing hole") << true << "" << 2 << Spot::LowestHole << 1 << true;
    QTest::newRow("own turn, the strip left of a column") << true << "" << 3 << Spot::StripLeft << 1 << true;
    QTest::newRow("own turn, the board's top edge") << true << "" << 7 << Spot::TopEdge << 1 << true;
    QTest::newRow("on a piece") << true << "44" << 4 << Spot::HigherCell << 3 << true;
    QTest::newRow("the second player's turn") << true << "4" << 4 << Spot::HigherCell << 2 << false;
    QTest::newRow("a full column") << true << "111111" << 1 << Spot::HigherCell << 0 << true;
    QTest::newRow("right of the board") << true << "" << 7 << Spot::RightOfBoard << 0 << true;
    QTest::newRow("below the board") << true << "" << 5 << Spot::BelowBoard << 0 << true;
  }
  void theLandingHoleShowsUnderThePointer() {
    QFETCH(bool, twoPlayers);
    QFETCH(QString, moves);
    QFETCH(int, column);
    QFETCH(Spot, spot);
    QFETCH(int, landingRow);
    QFETCH(bool, own);
    ModalAnswerer modal;
    QVERIFY(pointAway());
    auto f = shownForm(modal);
    QVERIFY(f);
    f->BoardAccess->SetAnimation(false);
    if (twoPlayers) StartTwoPlayers(*f, QStringLiteral("Tweede"));
    play(*f, moves);
    QCOMPARE(f->Match.Moves().size(), size_t(moves.size()));
    const QImage away = Settled(*f);

    const int lowest = f->BoardAccess->LowestEmptyRow(column);
    QVERIFY(pointTo(*f, spotIn(*f, column, spot, lowest)));
    X11_AWAIT_COMPARE(f->BoardAccess->LandingColumn(), landingRow ? column : 0);
    const QImage under = Settled(*f);
    QRect changed;
    const QString difference = Differences(away, under, &changed);
    if (landingRow == 0) {
      QVERIFY2(difference.isEmpty(), qPrintable(difference));
    } else {
      QCOMPARE(lowest, landingRow);
      // Only the landing hole changed, to the mover's piece, faint.
      const BoardGeometry g = BoardGeometry::For(f->PaintBox1->width(), f->PaintBox1->height());
      const QRect hole = HoleRect(g, column, landingRow);
      QVERIFY2(!changed.isNull() && hole.adjusted(0, 0, 1, 1).contains(changed),
               qPrintable(QStringLiteral("changed: %1,%2 %3x%4").arg(changed.x()).arg(changed.y())
                              .arg(changed.width()).arg(changed.height())));
      const QColor piece = ToQColor(own ? f->PaintBox1->OwnColour : f->PaintBox1->OpponentColour);
      const QColor expected = blend(ToQColor(f->PaintBox1->HoleColour), piece, 0.5);
      const QColor seen = under.pixelColor(hole.center());
      QVERIFY2(Near(seen, expected), qPrintable(seen.name() + " where " + expected.name() + " was expected"));
    }
    // The pointer leaves: the board is as it was.
    QVERIFY(pointAway());
    const QString after = Differences(away, Settled(*f));
    QVERIFY2(after.isEmpty(), qPrintable(after));
  }

  void theMarkFollowsTheTurn() {
    // The pointer stays still while the game starts and a move is made: the
    // mark comes with the game and takes the colour of whoever is to move.
    ModalAnswerer modal;
    QVERIFY(pointAway());
    auto f = shownForm(modal);
    QVERIFY(f);
    f->BoardAccess->SetAnimation(false);
    QVERIFY(pointTo(*f, spotIn(*f, 5, Spot::HigherCell, 1)));
    QCOMPARE(f->BoardAccess->LandingColumn(), 0);
    const QImage noGame = Settled(*f);
    StartTwoPlayers(*f, QStringLiteral("Tweede"));
    QCOMPARE(f->BoardAccess->LandingColumn(), 5);
    QVERIFY(!Differences(noGame, Settled(*f)).isEmpty());
    // The keys go on from the pointer's column: the marker and the mark are one column.
    QTest::keyClick(f->PaintBox1, Qt::Key_Return);
    QCOMPARE(f->Board.at(5, 1), cellOwn);
    QCOMPARE(f->BoardAccess->LandingColumn(), 5);
    const BoardGeometry g = BoardGeometry::For(f->PaintBox1->width(), f->PaintBox1->height());
    const QColor seen = Settled(*f).pixelColor(HoleRect(g, 5, 2).center());
    const QColor red = ToQColor(f->PaintBox1->OpponentColour), white = ToQColor(f->PaintBox1->HoleColour);
    QVERIFY2(Near(seen, blend(white, red, 0.5)), qPrintable(seen.name()));
  }

  void aClickDropsWhereTheRuleSays_data() {
    QTest::addColumn<bool>("anywhere");
    QTest::addColumn<int>("column");
    QTest::addColumn<Spot>("spot");
    QTest::addColumn<int>("clicks");     // in quick succession: a double click
    QTest::addColumn<QString>("played");  // the columns that got a piece, in order
    QTest::newRow("the rule of old: the lowest hole") << false << 4 << Spot::LowestHole << 1 << "4";
    QTest::newRow("the rule of old: a higher cell") << false << 4 << Spot::HigherCell << 1 << "";
    QTest::newRow("the rule of old: the strip") << false << 3 << Spot::StripLeft << 1 << "";
    QTest::newRow("anywhere: the lowest hole") << true << 4 << Spot::LowestHole << 1 << "4";
    QTest::newRow("anywhere: a higher cell") << true << 4 << Spot::HigherCell << 1 << "4";
    // The hole the piece leaves the lowest: with two players it would take the
    // next one too, were the click also a press on the cell under it.
    QTest::newRow("anywhere: the hole above the lowest") << true << 5 << Spot::AboveLowest << 1 << "5";
    QTest::newRow("anywhere: the strip left of a column") << true << 3 << Spot::StripLeft << 1 << "3";
    QTest::newRow("anywhere: the board's top edge") << true << 7 << Spot::TopEdge << 1 << "7";
    QTest::newRow("anywhere: a double click") << true << 6 << Spot::HigherCell << 2 << "66";
    QTest::newRow("anywhere: right of the board") << true << 7 << Spot::RightOfBoard << 1 << "";
    QTest::newRow("anywhere: below the board") << true << 2 << Spot::BelowBoard << 1 << "";
  }
  void aClickDropsWhereTheRuleSays() {
    QFETCH(bool, anywhere);
    QFETCH(int, column);
    QFETCH(Spot, spot);
    QFETCH(int, clicks);
    QFETCH(QString, played);
    ModalAnswerer modal;
    QVERIFY(pointAway());
    auto f = shownForm(modal);
    QVERIFY(f);
    QVERIFY(!f->ClickAnywhere1->isChecked());  // off until chosen
    f->ClickAnywhere1->setChecked(anywhere);
    QCOMPARE(f->BoardAccess->ClickAnywhere(), anywhere);
    StartTwoPlayers(*f, QStringLiteral("Tweede"));
    QVERIFY(pointTo(*f, spotIn(*f, column, spot, 1)));
    QVERIFY(Xdotool({"click", "--repeat", QString::number(clicks), "--delay", "40", "1"}));
    QVERIFY(HandleWhatTheServerSaid());
    QString moves;
    for (const TPlayedMove& m : f->Match.Moves()) moves += QString::number(m.Column);
    QCOMPARE(moves, played);
    if (!played.isEmpty()) {
      // On the screen too, once the piece has fallen.
      QVERIFY(QTest::qWaitFor([&] { return !f->BoardAccess->Falling(); }, 3000));
      const int c = played.front().digitValue();
      QCOMPARE(f->Board.at(c, 1), cellOwn);
      const BoardGeometry g = BoardGeometry::For(f->PaintBox1->width(), f->PaintBox1->height());
      QCOMPARE(Settled(*f).pixelColor(HoleRect(g, c, 1).center()), ToQColor(f->PaintBox1->OwnColour));
    }
    QVERIFY(pointAway());
  }
};

QTEST_MAIN(TestBoardPointer)
#include "tst_boardpointer_x11.moc"
