// Floating and docking back on a real X server, where a window that is not
// shown can still be told its size by the server.
#include "helper_panel_probe.h"
#include "helper_x11.h"

#include <QPointer>

class TstFloatingWindowX11 : public QObject {
  Q_OBJECT

 private slots:
  void roundTripsKeepTheSize_data() {
    QTest::addColumn<TAlign>("align");
    QTest::newRow("alRight") << alRight;
    QTest::newRow("alBottom") << alBottom;
    QTest::newRow("alNone") << alNone;
  }

  // Each float and dock, with or without the window shown, and with whatever
  // the server has to say about the window handled in between.
  void roundTripsKeepTheSize() {
    QFETCH(TAlign, align);
    TPanelScene scene(align);
    TProbePanel* pane = scene.Pane;
    if (align == alNone) pane->setGeometry(30, 40, 120, 80);
    QVERIFY(HandleWhatTheServerSaid());
    const QRect docked = pane->geometry();
    const QRect board = scene.Board->geometry();

    for (const bool shown : {true, false, false, true, false}) {
      const QString round = shown ? QStringLiteral("FloatAt") : QStringLiteral("Float");
      if (shown) pane->FloatAt({200, 150});
      else pane->Float();
      QPointer<QWidget> window = pane->parentWidget();
      QVERIFY(HandleWhatTheServerSaid());
      QVERIFY2(pane->Floating() && window && window->isWindow(), qPrintable(round));
      QCOMPARE(window->isVisible(), shown);
      QCOMPARE(window->frameGeometry().size(), docked.size());
      QCOMPARE(pane->geometry(), window->rect());

      pane->Defloat();
      QVERIFY(HandleWhatTheServerSaid());
      QVERIFY(!window);
      QCOMPARE(GetAlign(pane), align);
      QCOMPARE(pane->geometry(), docked);
      QCOMPARE(scene.Board->geometry(), board);
    }
  }
};

QTEST_MAIN(TstFloatingWindowX11)
#include "tst_floatingwindow_x11.moc"
