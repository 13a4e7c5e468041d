// The status bar's panels at any width: a text longer than its panel is cut
// with "…" where it no longer fits, and the whole text is the panel's tooltip,
// so that a narrow window or a longer language loses nothing.
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

#include "platform/vclwidgets.h"

class TestStatusBar : public QObject {
  Q_OBJECT

 private slots:
  void longTextIsCutWithItsWholeAsTooltip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits") << "Status: Nicht verbunden" << 300 << false;
    QTest::newRow("too long") << "Status: Verbunden mit 127.0.0.1 auf Port 47311 - Du bist am Zug" << 200 << true;
    QTest::newRow("French, narrow") << "État : En attente d'un joueur : vm (192.0.2.1) sur le port 1024" << 120 << true;
    QTest::newRow("empty") << "" << 100 << false;
  }
  void longTextIsCutWithItsWholeAsTooltip() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, cut);
    QWidget window;
    auto* bar = new TStatusBar(&window);
    bar->Panels = {{text, width}, {QStringLiteral("Anna 0 - Bob 0"), 100}};
    bar->setGeometry(0, 0, width + 100, 19);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString shown = bar->ShownText(0);
    QCOMPARE(shown != text, cut);
    // Inside the panel's frame, as the paint draws it.
    QVERIFY2(bar->fontMetrics().horizontalAdvance(shown) <= width - 7, qPrintable(shown));
    if (cut) {
      QVERIFY(shown.endsWith(QChar(0x2026)));
      QVERIFY(text.startsWith(shown.chopped(1)));
    }
    // The panel still holds the whole text: a screen reader reads it.
    QCOMPARE(bar->Panels[0].Text, text);

    const QPoint at(width / 2, 9);
    QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
    QCoreApplication::sendEvent(bar, &help);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), cut ? text : QString());
    QToolTip::hideText();
  }
};

QTEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
