// The floating panel's cursor on a real X server, moved by the real pointer:
// Qt's own reports of the mouse coming and going, not events made up by the
// test, decide what shows.
#include "helper_panel_probe.h"
#include "helper_x11.h"

#include <QPlainTextEdit>

namespace {

// The scene's pane holding a log that fills it above an input along its
// bottom, as the chat pane does. The log takes no input, which leaves it
// the panel's cursor.
struct TMemoScene : TPanelScene {
  QPlainTextEdit* History = new QPlainTextEdit(Pane);
  QPlainTextEdit* Input = new QPlainTextEdit(Pane);

  explicit TMemoScene(TAlign align) : TPanelScene(align) {
    History->setEnabled(false);
    SetAlign(History, alClient);
    Input->resize(10, 59);
    SetAlign(Input, alBottom);
    History->show();
    Input->show();
  }

  // A point in the middle of the bar, on the screen.
  QPoint OnBar() const {
    const TRect& b = Pane->FBarRect;
    return Pane->mapToGlobal(QPoint((b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2));
  }

  QPoint Inside(QWidget* w, QPoint at) const { return w->mapToGlobal(at); }
};

int Arrows(TAlign align) { return align == alLeft || align == alRight ? Screen::crSizeWE : Screen::crSizeNS; }

// The real pointer goes there, and the server reports the move to the program.
void PointerTo(QPoint p) { QCursor::setPos(p); }

}  // namespace

class TstFloatingPanelX11 : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    // A test that failed with the button down must not leave it so for the next.
    Xdotool({"mouseup", "1"});
    Screen::SetCursor(Screen::crDefault);
    PointerTo(QPoint(5, 1000));
  }

  void fromTheBarOntoAChild_data() {
    QTest::addColumn<TAlign>("align");
    QTest::addColumn<QString>("child");
    QTest::addColumn<QPoint>("at");
    for (TAlign align : {alRight, alLeft, alTop, alBottom}) {
      const QByteArray name = QByteArray("align ") + QByteArray::number(int(align));
      QTest::newRow(name + ", log, first pixel") << align << "log" << QPoint(0, 20);
      QTest::newRow(name + ", log, far inside") << align << "log" << QPoint(60, 40);
      QTest::newRow(name + ", input, first pixel") << align << "input" << QPoint(0, 20);
      QTest::newRow(name + ", input, far inside") << align << "input" << QPoint(60, 30);
    }
  }

  // Off the bar straight onto a child the panel's own area is left: the
  // arrows give way to the child's cursor at once, however far in it is.
  void fromTheBarOntoAChild() {
    QFETCH(TAlign, align);
    QFETCH(QString, child);
    QFETCH(QPoint, at);
    TMemoScene scene(align);
    QWidget* target = child == "log" ? static_cast<QWidget*>(scene.History) : scene.Input;
    PointerTo(scene.OnBar());
    X11_AWAIT_COMPARE(Screen::CurrentCursor(), Arrows(align));
    PointerTo(scene.Inside(target, at));
    X11_AWAIT_COMPARE(Screen::CurrentCursor(), Screen::crDefault);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // Back on the bar the arrows come again.
    PointerTo(scene.OnBar());
    X11_AWAIT_COMPARE(Screen::CurrentCursor(), Arrows(align));
  }

  void resizeOntoTheBoardAndBack_data() {
    QTest::addColumn<TAlign>("align");
    QTest::addColumn<QPoint>("moveBy");
    QTest::addColumn<int>("paneSize");
    QTest::newRow("alRight, 100 left") << alRight << QPoint(-100, 0) << 265;
    QTest::newRow("alTop, 100 down") << alTop << QPoint(0, 100) << 265;
  }

  // While the panel holds the mouse Qt reports no leaving: over the board the
  // board's cursor shows all the same, and the resize goes on. Over the pane's
  // own area again the panel decides once more, and over a child the child.
  void resizeOntoTheBoardAndBack() {
    QFETCH(TAlign, align);
    QFETCH(QPoint, moveBy);
    QFETCH(int, paneSize);
    TMemoScene scene(align);
    const QPoint bar = scene.OnBar();
    PointerTo(bar);
    X11_AWAIT_COMPARE(Screen::CurrentCursor(), Arrows(align));
    QVERIFY(Xdotool({"mousedown", "1"}));
    X11_AWAIT_COMPARE(QWidget::mouseGrabber(), scene.Pane);

    PointerTo(bar + moveBy);
    X11_AWAIT_COMPARE(scene.Board->rect().contains(scene.Board->mapFromGlobal(QCursor::pos())), true);
    X11_AWAIT_COMPARE(Screen::CurrentCursor(), Screen::crDefault);
    PointerTo(bar);
    X11_AWAIT_COMPARE(Screen::CurrentCursor(), Arrows(align));
    PointerTo(scene.Inside(scene.History, QPoint(40, 40)));
    X11_AWAIT_COMPARE(Screen::CurrentCursor(), Screen::crDefault);
    PointerTo(bar + moveBy);
    X11_AWAIT_COMPARE(scene.Pane->FSizeRect.Left - scene.Pane->FBarScreenRect.Left, moveBy.x());
    X11_AWAIT_COMPARE(scene.Pane->FSizeRect.Top - scene.Pane->FBarScreenRect.Top, moveBy.y());
    QCOMPARE(Screen::CurrentCursor(), Screen::crDefault);

    QVERIFY(Xdotool({"mouseup", "1"}));
    X11_AWAIT_COMPARE(scene.Log.size(), 1);
    QCOMPARE(scene.Log, QStringList{"Split"});
    QCOMPARE(align == alRight ? scene.Pane->width() : scene.Pane->height(), paneSize);
    QVERIFY(TPanelScene::Settled());
  }
};

QTEST_MAIN(TstFloatingPanelX11)
#include "tst_floatingpanel_x11.moc"
