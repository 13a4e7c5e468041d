// The floating panel's handle drag, floating window, docking back, close box,
// show and hide, with the events each of them fires.
#include "helper_panel_probe.h"
#include "platform/screencursor.h"

#include <QPointer>

namespace {

// The pane of the scene with a handle along its top and a close box.
struct THandleScene : TPanelScene {
  // Ends with PaintedEdges called for its effect, its result dropped, so the tests start from a
  // pane that has already been through it with handle, close box and name in place.
  THandleScene() {
    Pane->SetHandleType(TFloatingPanel::htSingle);
    Pane->SetCloseButton(true);
    Pane->SetBarName("Chat");
    Pane->PaintedEdges();
  }
  // Null while docked. Closing the window leaves the pane floating, so this still finds the window
  // afterwards.
  QWidget* Window() const { return Pane->Floating() ? Pane->parentWidget() : nullptr; }
};

// In the pane's own coordinates: inside the handle's 7 to 163 by 2 to 14, and left of the close
// box, which starts at 152.
const QPoint kOnHandle(60, 8);

}  // namespace

// Each test builds its own scene. The log keeps the events in the order they fire, so comparing it
// checks the order as well as the set.
class TstFloatingWindow : public QObject {
  Q_OBJECT

 private slots:
  // Runs after failed tests too, so a cursor set by one does not leak into the next.
  void cleanup() { Screen::SetCursor(Screen::crDefault); }

  void handleZones() {
    THandleScene scene;
    // The handle moves off the bar that the right-aligned pane has along its left edge.
    QCOMPARE(scene.Pane->FHandleRect, (TRect{7, 2, 163, 14}));
    // The close box lies within the handle's right end, so a press at (157, 8) is in both zones,
    // and the box has to win.
    QCOMPARE(scene.Pane->FCloseRect, (TRect{152, 2, 163, 14}));
  }

  // The operation's text also picks the setup and the branch in events(), so renaming a row's
  // operation can change what it runs. The last two columns are the state afterwards.
  void events_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("floating");
    QTest::addColumn<bool>("visible");
    QTest::newRow("Float") << "Float" << QStringList{"Show", "Float"} << true << true;
    QTest::newRow("FloatAt when floating") << "FloatAt when floating" << QStringList{} << true << true;
    QTest::newRow("Defloat") << "Defloat" << QStringList{"Show", "Defloat"} << false << true;
    QTest::newRow("Defloat when docked") << "Defloat when docked" << QStringList{} << false << true;
    QTest::newRow("close box") << "close box" << QStringList{"Hide"} << false << false;
    QTest::newRow("Hide docked") << "Hide docked" << QStringList{"Hide"} << false << false;
    // A floating pane is docked before it is hidden, hence three events and floating false.
    QTest::newRow("Hide floating") << "Hide floating" << QStringList{"Show", "Defloat", "Hide"} << false << false;
    QTest::newRow("Show") << "Show" << QStringList{"Show"} << false << true;
    // Closing hides the window, not the pane itself: the pane still counts as floating and is not
    // marked hidden.
    QTest::newRow("user closes the window") << "user closes the window" << QStringList{"Hide"} << true << true;
    QTest::newRow("handle click") << "handle click" << QStringList{"Show", "Float"} << true << true;
    QTest::newRow("handle double-click") << "handle double-click" << QStringList{"Show", "Float"} << true << true;
  }

  void events() {
    QFETCH(QString, operation);
    QFETCH(QStringList, events);
    QFETCH(bool, floating);
    QFETCH(bool, visible);
    THandleScene scene;
    TProbePanel* pane = scene.Pane;
    // The starting state each operation needs.
    if (operation.endsWith("when floating") || operation == "Defloat" || operation == "Hide floating" ||
        operation.startsWith("user"))
      pane->FloatAt({300, 200});
    if (operation == "Show") pane->setVisible(false);
    // Drops what the setup fired, such as Show and Float from FloatAt, so only the operation's own
    // events are compared.
    scene.Log.clear();

    if (operation == "Float") {
      pane->Float();
    } else if (operation.startsWith("FloatAt")) {
      pane->FloatAt({20, 30});
    } else if (operation.startsWith("Defloat")) {
      pane->Defloat();
    } else if (operation == "close box") {
      Press(pane, QPoint(157, 8));
      // The release is far outside the box and still hides the pane: the press alone decides.
      Release(pane, QPoint(-300, 500));
    } else if (operation.startsWith("Hide")) {
      pane->Hide();
    } else if (operation == "Show") {
      pane->Show();
    } else if (operation.startsWith("user")) {
      scene.Window()->close();
      QVERIFY(!scene.Window()->isVisible());
    } else if (operation == "handle click") {
      Press(pane, kOnHandle);
      Release(pane, kOnHandle);
    } else if (operation == "handle double-click") {
      // No ordinary press comes first, so the double-click event itself has to start the drag that
      // the release ends.
      SendMouse(pane, QEvent::MouseButtonDblClick, kOnHandle, Qt::LeftButton, Qt::LeftButton);
      Release(pane, kOnHandle);
    }

    QCOMPARE(scene.Log, events);
    QCOMPARE(pane->Floating(), floating);
    // isHidden rather than isVisible, which would be false for a pane whose window is closed.
    QCOMPARE(!pane->isHidden(), visible);
    QVERIFY(TPanelScene::Settled());
  }

  // With no parent to leave, FloatAt only shows the panel: Show fires, Float does not.
  void floatWithoutParent() {
    TProbePanel panel;
    QStringList log;
    panel.OnShow = [&log](TFloatingPanel*) { log << "Show"; };
    panel.OnFloat = [&log](TFloatingPanel*) { log << "Float"; };
    panel.FloatAt({10, 10});
    QCOMPARE(log, QStringList{"Show"});
    QVERIFY(!panel.Floating());
    QVERIFY(panel.isVisible());
    QVERIFY(!panel.parentWidget());
  }

  void floatAndDefloat_data() {
    QTest::addColumn<TAlign>("align");
    QTest::newRow("alRight") << alRight;
    QTest::newRow("alBottom") << alBottom;
    QTest::newRow("alNone") << alNone;
  }

  void floatAndDefloat() {
    QFETCH(TAlign, align);
    THandleScene scene;
    TProbePanel* pane = scene.Pane;
    SetAlign(pane, align);
    if (align == alNone) pane->setGeometry(30, 40, 120, 80);
    const QRect docked = pane->geometry();
    const QRect board = scene.Board->geometry();

    pane->Float();
    QPointer<QWidget> window = scene.Window();
    QVERIFY(window);
    QVERIFY(window->isWindow());
    // Float makes the window but leaves it unshown, unlike FloatAt.
    QVERIFY(!window->isVisible());
    QCOMPARE(window->windowFlags() & (Qt::Tool | Qt::WindowStaysOnTopHint), Qt::Tool | Qt::WindowStaysOnTopHint);
    QCOMPARE(window->windowTitle(), QString("Chat"));
    // The frame, not the client area, takes the docked size, so window decorations come off the
    // pane's room.
    QCOMPARE(window->frameGeometry().size(), docked.size());
    QCOMPARE(pane->geometry(), window->rect());
    QCOMPARE(GetAlign(pane), alClient);
    QCOMPARE(ToTRect(scene.Board->geometry()), (TRect{0, 0, 565, 355}));

    pane->Defloat();
    // The window is gone by the time Defloat returns, not at some later turn of the event loop.
    QVERIFY(!window);
    QCOMPARE(pane->parentWidget(), scene.Host.get());
    QCOMPARE(GetAlign(pane), align);
    QCOMPARE(pane->geometry(), docked);
    QCOMPARE(scene.Board->geometry(), board);
    QVERIFY(pane->isVisible());
  }

  void defloatTakesTheWindowsSize() {
    THandleScene scene;
    TProbePanel* pane = scene.Pane;
    pane->FloatAt({50, 60});
    QWidget* window = scene.Window();
    const int frame = window->frameGeometry().width() - window->width();
    // resize sets the client width, so the frame is taken off first: with 8 pixels of frame, 292
    // gives 300 outside. Docked, the pane is 300 wide, the host's full height of 355 replaces the
    // 100, and the board keeps 565 - 300 = 265.
    window->resize(300 - frame, 100);
    pane->Defloat();
    QCOMPARE(ToTRect(pane->geometry()), (TRect{265, 0, 565, 355}));
    QCOMPARE(scene.Board->width(), 265);
  }

  void barName() {
    THandleScene scene;
    TProbePanel* pane = scene.Pane;
    pane->SetBarName("Gesprek");
    pane->Float();
    QCOMPARE(scene.Window()->windowTitle(), QString("Gesprek"));
    // A name set before floating becomes the title at once; a later one must reach the window
    // already open.
    pane->SetBarName("Chat 2");
    QCOMPARE(scene.Window()->windowTitle(), QString("Chat 2"));
  }

  void handleDrag_data() {
    QTest::addColumn<QPoint>("moveBy");
    QTest::newRow("click") << QPoint();
    QTest::newRow("50 right, 20 down") << QPoint(50, 20);
    QTest::newRow("off the window") << QPoint(-700, 900);
  }

  void handleDrag() {
    QFETCH(QPoint, moveBy);
    THandleScene scene;
    TProbePanel* pane = scene.Pane;
    const QRect former(pane->mapToGlobal(QPoint(0, 0)), pane->size());
    const QRect board = scene.Board->geometry();

    Press(pane, kOnHandle);
    QCOMPARE(QWidget::mouseGrabber(), pane);
    // The click row sends no move, so the drag frame must already be there from the press.
    if (!moveBy.isNull()) Move(pane, kOnHandle + moveBy);
    QCOMPARE(ToQRect(pane->FDragRect), former.translated(moveBy));
    QWidget* frame = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "dragFrame") frame = w;
    QVERIFY(frame && frame->isVisible());
    QCOMPARE(frame->geometry(), former.translated(moveBy));
    QCOMPARE(scene.Board->geometry(), board);
    QVERIFY(scene.Log.isEmpty());

    // The extra (3, 4) shows that the window lands where the last move put the frame, not where
    // the button came up.
    Release(pane, kOnHandle + moveBy + QPoint(3, 4));
    QCOMPARE(scene.Log, (QStringList{"Show", "Float"}));
    QWidget* window = scene.Window();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->frameGeometry(), former.translated(moveBy));
    QCOMPARE(pane->geometry(), window->rect());
    QVERIFY(TPanelScene::Settled());
  }

  void closeBox() {
    THandleScene scene;
    TProbePanel* pane = scene.Pane;
    pane->Edges.clear();
    // The box's top left pixel, which must still count as inside.
    Press(pane, QPoint(152, 2));
    const QList<TProbePanel::TEdge> pressed = pane->Edges;
    QVERIFY(!pressed.isEmpty());
    QCOMPARE(pressed.last().R, (TRect{152, 2, 163, 14}));
    QCOMPARE(pressed.last().Kind, ekSunkenOuter);
    QVERIFY(scene.Log.isEmpty());
    Move(pane, QPoint(-100, 40));
    Release(pane, QPoint(-100, 40));
    QCOMPARE(scene.Log, QStringList{"Hide"});
    QVERIFY(pane->isHidden());
    QCOMPARE(scene.Board->width(), 565);
    QVERIFY(TPanelScene::Settled());

    pane->Show();
    // The sunken look of the press must not survive hiding and showing.
    QCOMPARE(pane->PaintedEdges().last().Kind, ekRaisedInner);
  }

  void floatingPanelIgnoresTheMouse() {
    THandleScene scene;
    TProbePanel* pane = scene.Pane;
    pane->SetBevel(true);
    pane->FloatAt({100, 100});
    scene.Log.clear();
    // A cursor other than the default, so that the panel setting either arrows or the default
    // would be noticed.
    Screen::SetCursor(Screen::crHand);
    Move(pane, QPoint(1, 100), Qt::NoButton);
    QCOMPARE(Screen::CurrentCursor(), Screen::crHand);
    // One point each where the docked pane has its bar, its handle and its close box.
    for (QPoint p : {QPoint(1, 100), kOnHandle, QPoint(157, 8)}) {
      Press(pane, p);
      Release(pane, p);
    }
    QVERIFY(scene.Log.isEmpty());
    QVERIFY(pane->Floating());
    Screen::SetCursor(Screen::crDefault);
    QVERIFY(TPanelScene::Settled());

    const QList<TProbePanel::TEdge> edges = pane->PaintedEdges();
    // Only the bevel around the whole pane is left; handle and close box draw no edges while
    // floating.
    QCOMPARE(edges.size(), 1);
    QCOMPARE(edges.first().R, ToTRect(pane->rect()));
  }

  void closedWindowComesBackWithFloatAt() {
    THandleScene scene;
    TProbePanel* pane = scene.Pane;
    pane->FloatAt({100, 100});
    scene.Window()->close();
    QVERIFY(!scene.Window()->isVisible());
    pane->FloatAt({250, 150});
    QVERIFY(scene.Window()->isVisible());
    QCOMPARE(scene.Window()->frameGeometry().topLeft(), QPoint(250, 150));
    // The second FloatAt shows and moves the closed window without firing Show or Float again.
    QCOMPARE(scene.Log, (QStringList{"Show", "Float", "Hide"}));
  }

  void destroyedWhileFloating() {
    THandleScene scene;
    scene.Pane->Float();
    QPointer<QWidget> window = scene.Window();
    // Deleting the pane takes its parent window along. scene.Pane dangles from here on, so only
    // the board and the QPointer are read.
    delete scene.Pane;
    QVERIFY(!window);
    QCOMPARE(scene.Board->width(), 565);
  }

  void ownerDestroyedWhileFloating() {
    THandleScene scene;
    scene.Pane->FloatAt({100, 100});
    QPointer<QWidget> window = scene.Window();
    QPointer<TProbePanel> pane = scene.Pane;
    // While floating the pane is the window's child, not the host's, yet both must go with the
    // host.
    scene.Host.reset();
    QVERIFY(!window);
    QVERIFY(!pane);
  }

  void destroyedDuringDrag() {
    THandleScene scene;
    Press(scene.Pane, kOnHandle);
    Move(scene.Pane, kOnHandle + QPoint(30, 30));
    delete scene.Pane;
    // Settled is static, so it can still be asked once the pane is gone in the middle of its drag.
    QVERIFY(TPanelScene::Settled());
  }
};

QTEST_MAIN(TstFloatingWindow)
#include "tst_floatingwindow.moc"
