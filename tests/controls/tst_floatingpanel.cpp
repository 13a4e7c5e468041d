// The child alignment, the plain panel and the docked floating panel: layout,
// painting, setters, cursor feedback and the resize bar.
#include "helper_panel_probe.h"
#include "platform/screencursor.h"

#include <QMetaEnum>

using TType = TFloatingPanel::THandleType;
using TOrientation = TFloatingPanel::THandleOrientation;

// Tests the layout of aligned children, the plain panel, and the floating panel while it is
// docked. Layout and painting tests work on bare panels that are never shown, through TProbePanel,
// which exposes the rectangles and counts layouts and paints. Mouse tests build a TPanelScene, a
// real window with a board beside the pane, and send events straight to the pane in its own
// coordinates. A resize runs as press, moves that shift only an outline, then a release that lays
// out the window and logs Split. The screen cursor is shared by all tests.
class TstFloatingPanel : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this after each test function and each data row, so arrows left by one row cannot
  // make the next one pass or fail.
  void cleanup() { Screen::SetCursor(Screen::crDefault); }

  // The children are made in a mixed order, with the client first, to show that the kind of
  // alignment decides who is placed first: tops, then bottoms, then left and right, and the client
  // last. Creation order counts only between children of one kind, so top1 gets y 0 to 20 and top2
  // gets 20 to 35.
  void alignControlsOrder() {
    QWidget host;
    host.resize(300, 200);
    auto child = [&host](TAlign a, QRect geometry) {
      auto* w = new QWidget(&host);
      w->setGeometry(geometry);
      SetAlign(w, a);
      return w;
    };
    QWidget* client = child(alClient, QRect(0, 0, 1, 1));
    QWidget* top1 = child(alTop, QRect(0, 0, 1, 20));
    QWidget* left = child(alLeft, QRect(0, 0, 30, 1));
    QWidget* bottom = child(alBottom, QRect(0, 0, 1, 10));
    QWidget* top2 = child(alTop, QRect(0, 0, 1, 15));
    QWidget* right = child(alRight, QRect(0, 0, 40, 1));
    QWidget* none = child(alNone, QRect(5, 6, 7, 8));
    // The other children were never shown either, yet they are laid out. What takes this one out
    // is the explicit hide(), so a test for visibility in the layout code would skip them all.
    auto* hidden = new QWidget(&host);
    hidden->setGeometry(1, 2, 3, 50);
    hidden->hide();
    SetAlign(hidden, alTop);
    // Qt::Tool makes this a window of its own although it has a parent, so it must neither be
    // moved nor take up room in the host.
    auto* window = new QWidget(&host, Qt::Tool);
    window->setGeometry(400, 400, 10, 10);
    SetAlign(window, alClient);
    // The host is a plain QWidget, which does not follow its children, so the layout has to be
    // asked for.
    AlignControls(&host, QRect(0, 0, 300, 200));

    QCOMPARE(ToTRect(top1->geometry()), (TRect{0, 0, 300, 20}));
    QCOMPARE(ToTRect(top2->geometry()), (TRect{0, 20, 300, 35}));
    QCOMPARE(ToTRect(bottom->geometry()), (TRect{0, 190, 300, 200}));
    // The sides get only the height between the tops and the bottom: 20 + 15 = 35 down to 200 - 10
    // = 190.
    QCOMPARE(ToTRect(left->geometry()), (TRect{0, 35, 30, 190}));
    QCOMPARE(ToTRect(right->geometry()), (TRect{260, 35, 300, 190}));
    QCOMPARE(ToTRect(client->geometry()), (TRect{30, 35, 260, 190}));
    QCOMPARE(none->geometry(), QRect(5, 6, 7, 8));
    QCOMPARE(hidden->geometry(), QRect(1, 2, 3, 50));
    QCOMPARE(window->geometry(), QRect(400, 400, 10, 10));
  }

  void alignControlsInsideGivenRect() {
    QWidget parent;
    auto* top = new QWidget(&parent);
    top->resize(10, 30);
    SetAlign(top, alTop);
    auto* client = new QWidget(&parent);
    SetAlign(client, alClient);
    // The QRect is given as x, y, width and height, so the area runs from (5, 10) to (105, 30).
    // The top child takes the full width but keeps its height of 30, and so ends at 40, below the
    // area.
    AlignControls(&parent, QRect(5, 10, 100, 20));
    QCOMPARE(ToTRect(top->geometry()), (TRect{5, 10, 105, 40}));
    // Nothing is left for the client, which gets no size rather than a negative one.
    QCOMPARE(client->geometry().size(), QSize(100, 0));
  }

  // Nothing here calls AlignControls: the host has to notice each change itself. The comparisons
  // follow with no event loop in between, so the new layout must be in place when resize, show,
  // hide, SetAlign or delete returns.
  void alignHostFollowsItsChildren() {
    TAlignHost host;
    host.resize(300, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto* left = new QWidget(&host);
    left->resize(50, 10);
    SetAlign(left, alLeft);
    auto* client = new QWidget(&host);
    SetAlign(client, alClient);
    client->show();
    left->show();
    QCOMPARE(ToTRect(client->geometry()), (TRect{50, 0, 300, 200}));

    left->resize(80, left->height());
    QCOMPARE(ToTRect(client->geometry()), (TRect{80, 0, 300, 200}));
    // A hidden child gives its room back but keeps its width, so showing it again restores the 80
    // pixels.
    left->hide();
    QCOMPARE(ToTRect(client->geometry()), (TRect{0, 0, 300, 200}));
    left->show();
    QCOMPARE(ToTRect(client->geometry()), (TRect{80, 0, 300, 200}));
    SetAlign(left, alRight);
    QCOMPARE(ToTRect(left->geometry()), (TRect{220, 0, 300, 200}));
    QCOMPARE(ToTRect(client->geometry()), (TRect{0, 0, 220, 200}));
    host.resize(400, 100);
    QCOMPARE(ToTRect(left->geometry()), (TRect{320, 0, 400, 100}));
    QCOMPARE(ToTRect(client->geometry()), (TRect{0, 0, 320, 100}));
    // The host must drop the child from the layout during its destruction, without reading its
    // geometry or alignment afterwards.
    delete left;
    QCOMPARE(ToTRect(client->geometry()), (TRect{0, 0, 400, 100}));

    // The alignment is set under another parent and has to survive the move to the host. Qt hides
    // a widget when its parent changes, hence the show() before the check.
    QWidget elsewhere;
    auto* top = new QWidget(&elsewhere);
    top->resize(10, 25);
    SetAlign(top, alTop);
    top->setParent(&host);
    top->show();
    QCOMPARE(ToTRect(top->geometry()), (TRect{0, 0, 400, 25}));
    QCOMPARE(ToTRect(client->geometry()), (TRect{0, 25, 400, 100}));
  }

  void plainPanel() {
    TPanel panel;
    panel.resize(40, 30);
    auto* client = new QWidget(&panel);
    SetAlign(client, alClient);
    // The plain panel keeps one pixel on each side for its edge, so a 40 by 30 panel leaves 1 to
    // 39 and 1 to 29.
    QCOMPARE(ToTRect(client->geometry()), (TRect{1, 1, 39, 29}));

    const QImage image = panel.grab().toImage();
    const QPalette& palette = panel.palette();
    const QRgb light = palette.color(QPalette::Light).rgb();
    const QRgb dark = palette.color(QPalette::Dark).rgb();
    QCOMPARE(image.pixel(0, 10), light);
    QCOMPARE(image.pixel(10, 0), light);
    QCOMPARE(image.pixel(39, 10), dark);
    QCOMPARE(image.pixel(10, 29), dark);
    // The top right corner belongs to both the light top and the dark right side; dark wins, so
    // the order in which the sides are drawn matters.
    QCOMPARE(image.pixel(39, 0), dark);
    QCOMPARE(image.pixel(20, 15), palette.color(QPalette::Button).rgb());
  }

  void edgesPaintOnlyTheirRing() {
    QImage image(10, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    QPalette palette;
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, Qt::gray);
    {
      // The block ends this painter before the pixels are read and before the second painter
      // starts, since an image takes one active painter at a time.
      QPainter canvas(&image);
      // Right and bottom are exclusive, so the ring covers x 1 to 8 and y 1 to 6. The green pixels
      // checked below show that neither the inside nor the surroundings are filled.
      PaintEdge(canvas, {1, 1, 9, 7}, ekRaisedInner, palette);
    }
    QCOMPARE(image.pixelColor(1, 3), QColor(Qt::white));
    QCOMPARE(image.pixelColor(4, 1), QColor(Qt::white));
    QCOMPARE(image.pixelColor(8, 3), QColor(Qt::gray));
    QCOMPARE(image.pixelColor(4, 6), QColor(Qt::gray));
    QCOMPARE(image.pixelColor(4, 3), QColor(Qt::green));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(image.pixelColor(9, 7), QColor(Qt::green));
    {
      QPainter canvas(&image);
      // Drawn over the first ring without clearing, the sunken edge must replace it fully, with
      // light and dark changing sides.
      PaintEdge(canvas, {1, 1, 9, 7}, ekSunkenOuter, palette);
    }
    QCOMPARE(image.pixelColor(1, 3), QColor(Qt::gray));
    QCOMPARE(image.pixelColor(8, 3), QColor(Qt::white));
  }

  void construction() {
    TFloatingPanel panel;
    QCOMPARE(panel.size(), QSize(185, 41));
    QCOMPARE(panel.BarName(), QString());
    QCOMPARE(panel.HandleType(), TFloatingPanel::htNone);
    QCOMPARE(panel.HandleOrientation(), TFloatingPanel::hoTop);
    QCOMPARE(panel.CloseButton(), false);
    QCOMPARE(panel.ResizeBar(), false);
    QCOMPARE(panel.BarWidth(), 5);
    // The bevel is on from the start, so a test that wants the one pixel inset of a panel without
    // bevel has to turn it off.
    QCOMPARE(panel.Bevel(), true);
    QCOMPARE(panel.Floating(), false);
    QCOMPARE(GetAlign(&panel), alNone);
    QVERIFY(!panel.OnFloat && !panel.OnDefloat && !panel.OnShow && !panel.OnHide && !panel.OnSplit);
  }

  // The enumerations must be known to Qt's meta-object system under their own names, or valueToKey
  // returns null. Floating is a read-only property: it can be read by name, but not set.
  void enumerationNamesReadBack() {
    TFloatingPanel panel;
    panel.setProperty("HandleType", QVariant::fromValue(TFloatingPanel::htDoubleBig));
    panel.setProperty("HandleOrientation", QVariant::fromValue(TFloatingPanel::hoRight));
    const QMetaObject* meta = panel.metaObject();
    const QMetaProperty type = meta->property(meta->indexOfProperty("HandleType"));
    const QMetaProperty orientation = meta->property(meta->indexOfProperty("HandleOrientation"));
    QCOMPARE(type.enumerator().valueToKey(type.read(&panel).toInt()), "htDoubleBig");
    QCOMPARE(orientation.enumerator().valueToKey(orientation.read(&panel).toInt()), "hoRight");
    QCOMPARE(QMetaEnum::fromType<TType>().keyToValue("htBig"), int(TFloatingPanel::htBig));
    QVERIFY(!meta->property(meta->indexOfProperty("Floating")).isWritable());
  }

  // One table serves both layout() and painting(). Rectangles are left, top, right, bottom, the
  // last two exclusive. The bar lies on the side away from the window's edge, for example at the
  // left for alRight. The bevel rectangle is what the bar leaves, the handle lies 2 pixels inside
  // it, and the client is inset by 1 pixel, or by 2 with a bevel, plus the thickness of the
  // handle.
  void layout_data() {
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<TAlign>("align");
    QTest::addColumn<int>("handleType");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<bool>("resizeBar");
    QTest::addColumn<bool>("bevel");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<TRect>("barRect");
    QTest::addColumn<TRect>("handleRect");
    QTest::addColumn<TRect>("bevelRect");
    QTest::addColumn<TRect>("clientRect");
    // The raised edges of one paint, in order.
    QTest::addColumn<QList<TRect>>("edges");

    using P = TFloatingPanel;
    QTest::newRow("program's pane") << 165 << 355 << alRight << int(P::htNone) << int(P::hoTop) << false << true
                                    << false << 5 << TRect{0, 0, 5, 355} << TRect{} << TRect{5, 0, 165, 355}
                                    << TRect{6, 1, 164, 354} << QList<TRect>{{0, 0, 5, 355}};
    // A double handle is 8 thick, so the client starts at 1 + 8 = 9. Three edges are drawn: two
    // strips 3 thick with a pixel between them, then one around both, which ends a pixel short of
    // the handle rectangle.
    QTest::newRow("hoTop htDouble") << 100 << 50 << alNone << int(P::htDouble) << int(P::hoTop) << false << false
                                    << false << 5 << TRect{} << TRect{2, 2, 98, 10} << TRect{0, 0, 100, 50}
                                    << TRect{1, 9, 99, 49}
                                    << QList<TRect>{{2, 2, 98, 5}, {2, 6, 98, 9}, {2, 2, 98, 9}};
    // The close box raises the handle from 4 to 12 thick, and the client starts at 1 + 12 = 13.
    // The strip ends at 85, two pixels before the box, which is drawn last.
    QTest::newRow("hoTop htSingle close") << 100 << 50 << alNone << int(P::htSingle) << int(P::hoTop) << true
                                          << false << false << 5 << TRect{} << TRect{2, 2, 98, 14}
                                          << TRect{0, 0, 100, 50} << TRect{1, 13, 99, 49}
                                          << QList<TRect>{{2, 6, 85, 9}, {87, 2, 98, 14}};
    // With the handle on the left the close box sits at its top, from 2 to 13, and the strips
    // begin below it at 15.
    QTest::newRow("hoLeft htDoubleBig close") << 60 << 200 << alNone << int(P::htDoubleBig) << int(P::hoLeft)
                                              << true << false << false << 5 << TRect{} << TRect{2, 2, 14, 198}
                                              << TRect{0, 0, 60, 200} << TRect{13, 1, 59, 199}
                                              << QList<TRect>{{4, 15, 8, 198}, {9, 15, 13, 198},
                                                              {4, 15, 13, 198}, {2, 2, 14, 13}};
    // Even without a handle style the close box claims a strip 12 thick, and the client ends at 49
    // - 12 = 37.
    QTest::newRow("hoBottom htNone close") << 100 << 50 << alNone << int(P::htNone) << int(P::hoBottom) << true
                                           << false << false << 5 << TRect{} << TRect{2, 36, 98, 48}
                                           << TRect{0, 0, 100, 50} << TRect{1, 1, 99, 37}
                                           << QList<TRect>{{87, 36, 98, 48}};
    QTest::newRow("hoBottom htBig") << 100 << 50 << alNone << int(P::htBig) << int(P::hoBottom) << false << false
                                    << false << 5 << TRect{} << TRect{2, 43, 98, 48} << TRect{0, 0, 100, 50}
                                    << TRect{1, 1, 99, 44} << QList<TRect>{{2, 43, 98, 47}};
    QTest::newRow("bevel only") << 100 << 50 << alNone << int(P::htNone) << int(P::hoTop) << false << false << true
                                << 5 << TRect{} << TRect{} << TRect{0, 0, 100, 50} << TRect{2, 2, 98, 48}
                                << QList<TRect>{{0, 0, 100, 50}};
    QTest::newRow("alRight bar bevel") << 100 << 50 << alRight << int(P::htNone) << int(P::hoTop) << false << true
                                       << true << 5 << TRect{0, 0, 5, 50} << TRect{} << TRect{5, 0, 100, 50}
                                       << TRect{7, 2, 98, 48} << QList<TRect>{{0, 0, 5, 50}, {5, 0, 100, 50}};
    // Everything at once shows the drawing order: bar, bevel, handle. With a bevel the client
    // begins where the handle ends: 5 for the bar, 2 for the bevel and 5 for the handle make 12.
    QTest::newRow("alRight bar hoLeft htBig bevel")
        << 100 << 50 << alRight << int(P::htBig) << int(P::hoLeft) << false << true << true << 5 << TRect{0, 0, 5, 50}
        << TRect{7, 2, 12, 48} << TRect{5, 0, 100, 50} << TRect{12, 2, 98, 48}
        << QList<TRect>{{0, 0, 5, 50}, {5, 0, 100, 50}, {7, 2, 11, 48}};
    QTest::newRow("alBottom bar hoTop htSingle") << 100 << 60 << alBottom << int(P::htSingle) << int(P::hoTop)
                                                 << false << true << false << 5 << TRect{0, 0, 100, 5}
                                                 << TRect{2, 7, 98, 11} << TRect{0, 5, 100, 60}
                                                 << TRect{1, 10, 99, 59}
                                                 << QList<TRect>{{0, 0, 100, 5}, {2, 7, 98, 10}};
    QTest::newRow("alTop bar hoLeft htSingle") << 100 << 60 << alTop << int(P::htSingle) << int(P::hoLeft)
                                               << false << true << false << 5 << TRect{0, 55, 100, 60}
                                               << TRect{2, 2, 6, 53} << TRect{0, 0, 100, 55}
                                               << TRect{5, 1, 99, 54}
                                               << QList<TRect>{{0, 55, 100, 60}, {2, 2, 5, 53}};
    QTest::newRow("alLeft bar hoRight htDouble") << 100 << 50 << alLeft << int(P::htDouble) << int(P::hoRight)
                                                 << false << true << false << 5 << TRect{95, 0, 100, 50}
                                                 << TRect{85, 2, 93, 48} << TRect{0, 0, 95, 50}
                                                 << TRect{1, 1, 86, 49}
                                                 << QList<TRect>{{95, 0, 100, 50}, {85, 2, 88, 48},
                                                                 {89, 2, 92, 48}, {85, 2, 92, 48}};
    // A client panel has no free side for a bar, so the rectangle stays empty and no room is lost.
    // The bar's edge is still drawn, with that empty rectangle, and so it counts in the list.
    QTest::newRow("alClient bar") << 100 << 50 << alClient << int(P::htNone) << int(P::hoTop) << false << true
                                  << false << 5 << TRect{} << TRect{} << TRect{0, 0, 100, 50} << TRect{1, 1, 99, 49}
                                  << QList<TRect>{{0, 0, 0, 0}};
    // A width of 0 differs from having no bar: the rectangle has no width but still lies at the
    // right side, from 100 to 100.
    QTest::newRow("bar width 0") << 100 << 50 << alLeft << int(P::htNone) << int(P::hoTop) << false << true << false
                                 << 0 << TRect{100, 0, 100, 50} << TRect{} << TRect{0, 0, 100, 50}
                                 << TRect{1, 1, 99, 49} << QList<TRect>{{100, 0, 100, 50}};
  }

  void layout() {
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(TRect, barRect);
    QFETCH(TRect, handleRect);
    QFETCH(TRect, bevelRect);
    QFETCH(TRect, clientRect);
    TProbePanel panel;
    // The client must exist before Configure, whose closing Realign gives it its place.
    auto* client = new QWidget(&panel);
    SetAlign(client, alClient);
    Configure(panel);

    QCOMPARE(panel.FBarRect, barRect);
    QCOMPARE(panel.FHandleRect, handleRect);
    QCOMPARE(panel.FBevelRect, bevelRect);
    QCOMPARE(ToTRect(client->geometry()), clientRect);
    // Laying out the inside may not change the panel's own size.
    QCOMPARE(panel.size(), QSize(W, H));
  }

  void painting_data() { layout_data(); }

  void painting() {
    QFETCH(QList<TRect>, edges);
    TProbePanel panel;
    Configure(panel);
    QList<TRect> painted;
    // PaintedEdges renders the panel without showing it and returns the DrawEdge calls in order,
    // so an extra, missing or swapped edge fails the comparison.
    for (const TProbePanel::TEdge& edge : panel.PaintedEdges()) {
      QCOMPARE(edge.Kind, ekRaisedInner);
      painted << edge.R;
    }
    QCOMPARE(painted, edges);
  }

  // The close box's rectangle is worked out while painting, not in the layout. Until the first
  // paint it is empty, even with the button turned on.
  void closeBoxPaintedWhereDrawn() {
    TProbePanel panel;
    panel.resize(100, 50);
    panel.SetCloseButton(true);
    QCOMPARE(panel.FCloseRect, TRect{});
    panel.PaintedEdges();
    QCOMPARE(panel.FCloseRect, (TRect{87, 2, 98, 14}));
  }

  // Each value must differ from what the scene starts with, or the setter would have nothing to
  // do. That is why ResizeBar goes to false and Bevel to true. The -3 must read back unchanged, so
  // the setter does not clamp.
  void setters_data() {
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("changed");
    QTest::newRow("HandleType") << QByteArray("HandleType") << QVariant::fromValue(TFloatingPanel::htDouble);
    QTest::newRow("HandleOrientation") << QByteArray("HandleOrientation")
                                       << QVariant::fromValue(TFloatingPanel::hoLeft);
    QTest::newRow("CloseButton") << QByteArray("CloseButton") << QVariant(true);
    QTest::newRow("ResizeBar") << QByteArray("ResizeBar") << QVariant(false);
    QTest::newRow("BarWidth") << QByteArray("BarWidth") << QVariant(-3);
    QTest::newRow("Bevel") << QByteArray("Bevel") << QVariant(true);
  }

  void setters() {
    QFETCH(QByteArray, property);
    QFETCH(QVariant, changed);
    TPanelScene scene;
    TProbePanel* pane = scene.Pane;
    auto* child = new QWidget(pane);
    SetAlign(child, alClient);
    child->show();
    // Without a handle, a new orientation would leave all rectangles as they were, and the check
    // that the layout changed would fail for that row.
    pane->SetHandleType(TFloatingPanel::htSingle);
    // Paints still pending from the setup are handled before the counters go to zero, so that they
    // are not taken for the setter's.
    QCoreApplication::processEvents();
    auto layout = [pane, child] {
      return QList<TRect>{pane->FHandleRect, pane->FBarRect, pane->FBevelRect, ToTRect(child->geometry())};
    };
    const QList<TRect> before = layout();
    const QVariant old = pane->property(property);
    pane->Layouts = 0;
    pane->Paints = 0;

    // Setting the present value again must cost neither a layout nor a paint. setProperty returns
    // false for a name that is not a declared property, so a misspelt row fails here.
    QVERIFY(pane->setProperty(property, old));
    QCoreApplication::processEvents();
    QCOMPARE(pane->Layouts, 0);
    QCOMPARE(pane->Paints, 0);

    QVERIFY(pane->setProperty(property, changed));
    QCOMPARE(pane->property(property), changed);
    // Exactly one layout, done before the setter returns; the paint may wait for the event loop.
    QCOMPARE(pane->Layouts, 1);
    QVERIFY(layout() != before);
    QCoreApplication::processEvents();
    QVERIFY(pane->Paints > 0);
  }

  // The name has no part in any rectangle, so changing it must not trigger a layout.
  void barNameNeedsNoLayout() {
    TProbePanel panel;
    panel.Layouts = 0;
    panel.SetBarName("Chat");
    QCOMPARE(panel.BarName(), QString("Chat"));
    QCOMPARE(panel.Layouts, 0);
  }

  void cursor_data() {
    QTest::addColumn<TAlign>("align");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("expected");
    QTest::newRow("bar left column") << alRight << QPoint(0, 100) << Screen::crSizeWE;
    QTest::newRow("bar middle") << alRight << QPoint(3, 0) << Screen::crSizeWE;
    // The bar spans 0 to 5, and x 5 still counts although the rectangle is painted only up to 4.
    // The next row, x 6, is the first point outside.
    QTest::newRow("bar right edge counts") << alRight << QPoint(5, 354) << Screen::crSizeWE;
    QTest::newRow("past the bar") << alRight << QPoint(6, 100) << Screen::crDefault;
    // An alLeft pane has its bar at the right, from 160 to 165, so its left edge in the next row
    // gives no arrows.
    QTest::newRow("alLeft bar") << alLeft << QPoint(161, 100) << Screen::crSizeWE;
    QTest::newRow("alLeft left edge") << alLeft << QPoint(3, 100) << Screen::crDefault;
    QTest::newRow("alTop bar") << alTop << QPoint(100, 162) << Screen::crSizeNS;
    QTest::newRow("alBottom bar") << alBottom << QPoint(100, 2) << Screen::crSizeNS;
    QTest::newRow("alClient keeps no bar") << alClient << QPoint(2, 2) << Screen::crDefault;
  }

  void cursor() {
    QFETCH(TAlign, align);
    QFETCH(QPoint, point);
    QFETCH(int, expected);
    TPanelScene scene(align);
    // Starting from another cursor shows that a move off the bar really sets the default, and does
    // not just leave the cursor alone.
    Screen::SetCursor(Screen::crHand);
    Move(scene.Pane, point, Qt::NoButton);
    QCOMPARE(Screen::CurrentCursor(), expected);
  }

  void cursorOnEnterAndLeave() {
    TPanelScene scene;
    TProbePanel* pane = scene.Pane;
    const QPoint local(2, 50);
    // The real pointer goes to the same spot as the event, so the panel finds the bar whether it
    // reads the event or the pointer's position.
    QCursor::setPos(pane->mapToGlobal(local));
    QEnterEvent enter(local, local, pane->mapToGlobal(local));
    QApplication::sendEvent(pane, &enter);
    QCOMPARE(Screen::CurrentCursor(), Screen::crSizeWE);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pane, &leave);
    QCOMPARE(Screen::CurrentCursor(), Screen::crDefault);
  }

  // The outline is the bar's rectangle in screen coordinates. For alRight it starts at 100 + 400 =
  // 500; a move of -100 puts it at 400, or 300 inside the window, and the pane becomes 565 - 300 =
  // 265. Movement along the bar, like the 7 in the first row, has no effect.
  void resize_data() {
    QTest::addColumn<TAlign>("align");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("moveBy");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("paneSize");
    QTest::addColumn<TRect>("outline");

    // The scene's client area lies at (100, 100) on the screen; the pane is 165 across.
    QTest::newRow("100 left") << alRight << Qt::LeftButton << QPoint(2, 50) << QPoint(-100, 7) << Screen::crSizeWE
                              << 265 << TRect{400, 100, 405, 455};
    // The outline stops at the window's client area, so the pane can take all 565 pixels but no
    // more. At the other end, in the next row, the bar's own 5 pixels remain.
    QTest::newRow("far past the left edge") << alRight << Qt::LeftButton << QPoint(2, 50) << QPoint(-1000, 0)
                                            << Screen::crSizeWE << 565 << TRect{100, 100, 105, 455};
    QTest::newRow("far to the right") << alRight << Qt::LeftButton << QPoint(2, 50) << QPoint(1000, 0)
                                      << Screen::crSizeWE << 5 << TRect{660, 100, 665, 455};
    QTest::newRow("no move") << alRight << Qt::LeftButton << QPoint(2, 50) << QPoint() << Screen::crSizeWE << 165
                             << TRect{500, 100, 505, 455};
    // Pressing at 4 instead of 2 gives the same outline as the first row: the drag counts from the
    // pressed point, so the bar does not jump to the pointer.
    QTest::newRow("right button") << alRight << Qt::RightButton << QPoint(4, 50) << QPoint(-100, 0)
                                  << Screen::crSizeWE << 265 << TRect{400, 100, 405, 455};
    QTest::newRow("middle button") << alRight << Qt::MiddleButton << QPoint(4, 50) << QPoint(-100, 0)
                                   << Screen::crSizeWE << 265 << TRect{400, 100, 405, 455};
    QTest::newRow("alLeft widens to the right") << alLeft << Qt::LeftButton << QPoint(162, 50) << QPoint(50, 0)
                                                << Screen::crSizeWE << 215 << TRect{310, 100, 315, 455};
    QTest::newRow("alTop down") << alTop << Qt::LeftButton << QPoint(50, 162) << QPoint(30, 40) << Screen::crSizeNS
                                << 205 << TRect{100, 300, 665, 305};
    QTest::newRow("alTop past the bottom") << alTop << Qt::LeftButton << QPoint(50, 162) << QPoint(0, 1000)
                                           << Screen::crSizeNS << 355 << TRect{100, 450, 665, 455};
    // The bottom pane starts at 355 - 165 = 190, on the screen at 290. Thirty up makes 260, and
    // the pane becomes 355 - 160 = 195.
    QTest::newRow("alBottom up") << alBottom << Qt::LeftButton << QPoint(50, 2) << QPoint(0, -30)
                                 << Screen::crSizeNS << 195 << TRect{100, 260, 665, 265};
  }

  void resize() {
    QFETCH(TAlign, align);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, press);
    QFETCH(QPoint, moveBy);
    QFETCH(int, cursor);
    QFETCH(int, paneSize);
    QFETCH(TRect, outline);
    TPanelScene scene(align);
    TProbePanel* pane = scene.Pane;
    // Left and right panes change in width, top and bottom ones in height; extent() measures the
    // side that the drag changes.
    const bool across = align == alLeft || align == alRight;
    auto extent = [across](QWidget* w) { return across ? w->width() : w->height(); };
    const QRect board = scene.Board->geometry();

    Press(pane, press, button);
    // The pane must hold the mouse from the press on, or it would lose the moves once the pointer
    // is past its narrow bar.
    QCOMPARE(QWidget::mouseGrabber(), pane);
    QCOMPARE(Screen::CurrentCursor(), cursor);
    auto* drawn = scene.Host->findChild<QWidget*>("sizeOutline");
    QVERIFY(drawn && drawn->isVisible());
    if (!moveBy.isNull()) Move(pane, press + moveBy, button);
    QCOMPARE(pane->FSizeRect, outline);
    // Nothing is laid out before the release.
    QCOMPARE(scene.Board->geometry(), board);
    QCOMPARE(extent(pane), 165);
    QVERIFY(scene.Log.isEmpty());

    // The release is sent 17 and 19 pixels away from the last move, and the expected size ignores
    // that: the outline of the last move decides, not the point of release.
    Release(pane, press + moveBy + QPoint(17, 19), button);
    QCOMPARE(extent(pane), paneSize);
    QCOMPARE(extent(scene.Board), (across ? 565 : 355) - paneSize);
    // Note adds a question mark when the sender is wrong or the cursor is not yet reset, so a bare
    // Split also proves that the cursor was restored before the event fired.
    QCOMPARE(scene.Log, QStringList{"Split"});
    QCOMPARE(Screen::CurrentCursor(), Screen::crDefault);
    QVERIFY(TPanelScene::Settled());

    // The bar's rectangle is read afresh, as the new size may have moved it within the pane.
    // Hovering there must bring the arrows back.
    Move(pane, QPoint(pane->FBarRect.Left + 1, pane->FBarRect.Top + 1), {});
    QCOMPARE(Screen::CurrentCursor(), cursor);
  }

  // Leaving the pane in the middle of a drag resets the cursor but does not end the drag: the move
  // of -50 afterwards still makes the pane 165 + 50 = 215 wide.
  void resizeLeavesTheArrowsOnLeave() {
    TPanelScene scene;
    Press(scene.Pane, QPoint(2, 50));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(scene.Pane, &leave);
    QCOMPARE(Screen::CurrentCursor(), Screen::crDefault);
    Move(scene.Pane, QPoint(-48, 50));
    Release(scene.Pane, QPoint(-48, 50));
    QCOMPARE(scene.Pane->width(), 215);
    QVERIFY(TPanelScene::Settled());
  }

  void secondPressDuringResizeIsIgnored() {
    TPanelScene scene;
    TProbePanel* pane = scene.Pane;
    Press(pane, QPoint(2, 50));
    Move(pane, QPoint(-48, 50));
    Press(pane, QPoint(3, 60), Qt::RightButton);
    // The outline is still 500 - 50 = 450. Had the second press begun a new drag, it would be back
    // at 500.
    QCOMPARE(pane->FSizeRect, (TRect{450, 100, 455, 455}));
    Move(pane, QPoint(-98, 50), Qt::LeftButton | Qt::RightButton);
    // The right button's release ends the drag that the left one began, at 165 + 100 = 265. The
    // left button's own release then finds no drag and must not log a second Split.
    Release(pane, QPoint(-98, 50), Qt::RightButton);
    QCOMPARE(pane->width(), 265);
    QCOMPARE(scene.Log, QStringList{"Split"});
    QVERIFY(TPanelScene::Settled());
    Release(pane, QPoint(-98, 50));
    QCOMPARE(scene.Log, QStringList{"Split"});
  }

  void destroyedDuringResize() {
    TPanelScene scene;
    Press(scene.Pane, QPoint(2, 50));
    Move(scene.Pane, QPoint(-20, 50));
    // Deleting the pane during a drag must take the outline, the mouse grab and the arrows with
    // it. The scene's pointer dangles from here on, so the checks below use only the board and
    // shared state.
    delete scene.Pane;
    QCOMPARE(scene.Board->width(), 565);
    QCOMPARE(Screen::CurrentCursor(), Screen::crDefault);
    QVERIFY(TPanelScene::Settled());
  }

  void pressOutsideZonesDoesNothing_data() {
    QTest::addColumn<QPoint>("point");
    // An unset rectangle is all zeros, and the bar's hit test counts the right edge as inside. The
    // origin is thus the one point that an empty zone could wrongly claim.
    QTest::newRow("origin without handle") << QPoint(0, 0);
    QTest::newRow("inside") << QPoint(80, 80);
  }

  void pressOutsideZonesDoesNothing() {
    QFETCH(QPoint, point);
    TPanelScene scene(alNone);
    scene.Pane->SetResizeBar(false);
    Press(scene.Pane, point);
    QVERIFY(TPanelScene::Settled());
    Release(scene.Pane, point);
    QVERIFY(scene.Log.isEmpty());
    QVERIFY(!scene.Pane->Floating());
  }

 private:
  // Sets the panel up from the current row of the layout table.
  static void Configure(TProbePanel& panel) {
    // QFETCH reads the row of the test now running, so this helper works only in tests whose table
    // has these columns.
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(TAlign, align);
    QFETCH(int, handleType);
    QFETCH(int, orientation);
    QFETCH(bool, closeButton);
    QFETCH(bool, resizeBar);
    QFETCH(bool, bevel);
    QFETCH(int, barWidth);
    panel.resize(W, H);
    SetAlign(&panel, align);
    panel.SetHandleType(static_cast<TType>(handleType));
    panel.SetHandleOrientation(static_cast<TOrientation>(orientation));
    panel.SetCloseButton(closeButton);
    panel.SetResizeBar(resizeBar);
    panel.SetBevel(bevel);
    panel.SetBarWidth(barWidth);
    // A setter given the present value does no layout, and Qt holds back the resize event of a
    // widget that is not shown. A row made of defaults, such as "bevel only", therefore depends on
    // this call.
    panel.Realign();
  }
};

// Widgets need a QApplication, which QTEST_MAIN creates before the first test.
QTEST_MAIN(TstFloatingPanel)
#include "tst_floatingpanel.moc"
