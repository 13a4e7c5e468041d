// The score panel on a real X server, read from the screen: both names and
// both scores in full where the window has room, the names shortened (never
// the scores) where it has not, and each player's disc in their colour.
#include <QtTest>
#include <QScreen>

#include "app/scorepanel.h"
#include "forms.h"
#include "platform/vclwidgets.h"

namespace {

// The screen as it is, not as the window would draw itself now.
QImage grabScreen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

bool isInk(QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; }

}  // namespace

class TestScorePanelX11 : public QObject {
  Q_OBJECT

 private slots:
  void readFromTheScreen_data() {
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("opponent");
    QTest::addColumn<int>("extraWidth");  // beyond the designed window
    QTest::addColumn<bool>("inFull");
    QTest::newRow("short names") << "Anna" << "Bob" << 0 << true;
    QTest::newRow("the computer") << "Marieke van Dijk" << "Computer" << 0 << true;
    QTest::newRow("long names, wider window") << "Marieke van den Berg" << "Alexander de Vries" << 200 << true;
    QTest::newRow("long names, designed window") << "Marieke van den Berg" << "Alexander de Vries" << 0 << false;
    QTest::newRow("names of 256 characters") << QString(256, 'W') << QString(256, 'M') << 0 << false;
  }
  void readFromTheScreen() {
    QFETCH(QString, own);
    QFETCH(QString, opponent);
    QFETCH(int, extraWidth);
    QFETCH(bool, inFull);
    ModalAnswerer modal;
    auto f = MakeForm(modal, own);
    f->resize(f->width() + extraWidth, f->height());
    StartTwoPlayers(*f, opponent);
    f->PlayerWins = 12;
    f->OpponentWins = 3;
    f->UpdateStatus();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QTest::qWait(300);

    // Where the panel lies on the screen, and what it is laid out to show.
    TStatusBar& bar = *f->StatusBar1;
    const int left = bar.Panels[0].Width;
    const QRect inside(left + 3, 2, bar.Panels[1].Width - 2 - 5, bar.height() - 2);
    const TScoreLayout l = LayOutScore(bar.fontMetrics(), inside.height(), f->Score(), inside.width());
    QCOMPARE(l.ownText == own + " 12 - " && l.opponentText == opponent + " 3", inFull);
    QVERIFY2(l.opponentText.endsWith(" 3") && l.ownText.endsWith(" 12 - "), qPrintable(l.ownText + l.opponentText));
    QVERIFY(left + bar.Panels[1].Width <= bar.width());
    const QPoint origin = bar.mapToGlobal(inside.topLeft());

    const QImage screen = grabScreen();
    // The last ink in the panel is the end of the opponent's score: nothing cut off at its edge.
    int lastInk = -1;
    for (int x = 0; x < inside.width(); ++x)
      for (int y = 2; y < inside.height() - 2; ++y)
        if (isInk(screen.pixel(origin + QPoint(x, y)))) lastInk = x;
    const int textEnd = l.opponentTextX + bar.fontMetrics().horizontalAdvance(l.opponentText);
    QVERIFY2(lastInk > textEnd - 8 && lastInk <= textEnd, qPrintable(QStringLiteral("ink ends at %1, text at %2, panel %3")
                                                                         .arg(lastInk).arg(textEnd).arg(inside.width())));
    QVERIFY(textEnd <= inside.width());
    // Each disc in its player's colour: yellow for the one who plays here first, red for the other.
    QCOMPARE(QColor(screen.pixel(origin + l.ownDisc.center())), QColor(255, 255, 0));
    QCOMPARE(QColor(screen.pixel(origin + l.opponentDisc.center())), QColor(255, 0, 0));
  }
};

QTEST_MAIN(TestScorePanelX11)
#include "tst_scorepanel_x11.moc"
