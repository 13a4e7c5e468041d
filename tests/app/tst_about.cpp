// The About dialog and the pictures the program carries.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <functional>

#include "app/tform6.h"
#include "platform/screencursor.h"
#include "text/about.h"
#include "text/captions.h"

namespace {

// Brings a picture to one pixel format, because QImage's == also compares the format: two pictures
// with equal colours but different storage would otherwise count as different.
QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// Gives a null image until initTestCase has registered the resources.
QImage handPicture() { return argb(QImage(QStringLiteral(":/cursors/hand.png"))); }

// Runs the dialog modally, does `steps` while it is open and returns exec's
// result. A dialog that the steps leave open is ended with -1, so a failing
// step cannot hang the test.
int runModal(TForm6& dialog, const std::function<void()>& steps) {
  // Queued before exec, which blocks: the zero timer fires once the dialog's own event loop runs.
  // Capturing by reference is fine because exec returns before the locals go out of scope. If the
  // window never becomes active, the steps are skipped and the result is -1.
  QTimer::singleShot(0, &dialog, [&] {
    if (QTest::qWaitForWindowActive(&dialog)) steps();
    // Steps that closed the dialog have already set its result, so -1 goes only to a dialog that
    // is still open.
    if (dialog.isVisible()) dialog.done(-1);
  });
  return dialog.exec();
}

}  // namespace

// Each test builds its own TForm6, so dialogs share no state. What the tests do share is the
// registered cursor, the current language and `opened`, which the stub opener fills in place of a
// browser.
class TestAbout : public QObject {
  Q_OBJECT

  QList<QUrl> opened;

 private slots:
  void initTestCase() {
    // The resources live in a static library: nothing else pulls them in.
    Q_INIT_RESOURCE(resources);
    // The main window registers the hand at start-up; here the test does.
    Screen::RegisterCursor(Screen::crHand, QCursor(QPixmap(QStringLiteral(":/cursors/hand.png")), 0, 0));
    TForm6::UrlOpener = [this](const QUrl& url) {
      opened.append(url);
      return true;
    };
  }

  // Qt Test calls this before every test function and again before each data row, so the addresses
  // counted in a row come from that row alone.
  void init() { opened.clear(); }

  void iconSizes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256})
      QTest::addRow("%d", size) << QStringLiteral(":/icons/vierkolom-%1.png").arg(size) << size;
  }

  void iconSizes() {
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage icon(path);
    // A missing resource loads as a null image of size 0x0, so this check also catches a wrong
    // path.
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    QVERIFY(QFile::exists(QStringLiteral(":/icons/vierkolom.svg")));
  }

  void handIsTwoColoursWithTheTipAtTheHotSpot() {
    const QImage hand = handPicture();
    QCOMPARE(hand.size(), QSize(32, 32));
    // The tip must be an opaque pixel at (0, 0), since that is the hot spot the cursor is
    // registered with.
    QCOMPARE(hand.pixel(0, 0), qRgba(0, 0, 0, 255));
    int black = 0, white = 0;
    for (int y = 0; y < hand.height(); ++y)
      for (int x = 0; x < hand.width(); ++x) {
        const QRgb p = hand.pixel(x, y);
        // Sorts each pixel into opaque black, opaque white or fully transparent. A smoothed edge
        // fails: qRgba(0, 0, 0, 128) matches neither colour, and its alpha of 128 is not 0.
        if (p == qRgba(0, 0, 0, 255)) ++black;
        else if (p == qRgba(255, 255, 255, 255)) ++white;
        else QCOMPARE(qAlpha(p), 0);
      }
    QVERIFY(black > 0);
    QVERIFY(white > 0);
  }

  void texts_data() {
    QTest::addColumn<QString>("object");
    // The text is read by property name, so one test body serves both the window title and the
    // texts of labels and buttons.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("expected");
    QTest::newRow("caption") << "TForm6" << QByteArray("windowTitle") << "Informatie Vierkolom";
    QTest::newRow("version") << "VersionLabel" << QByteArray("text") << VK_VERSION;
    QTest::newRow("Label1") << "Label1" << QByteArray("text") << "Vierkolom (Nederlandse versie)";
    QTest::newRow("Label2") << "Label2" << QByteArray("text") << QString::fromUtf8(AboutCopyright);
    QTest::newRow("Label3") << "Label3" << QByteArray("text") << QString::fromUtf8(AboutProgrammerByline);
    QTest::newRow("Label4") << "Label4" << QByteArray("text") << QString::fromUtf8(AboutProgrammerUrl);
    QTest::newRow("Label5") << "Label5" << QByteArray("text") << QString::fromUtf8(AboutTranslatorByline);
    QTest::newRow("Label6") << "Label6" << QByteArray("text") << QString::fromUtf8(AboutTranslatorUrl);
    QTest::newRow("Button1") << "Button1" << QByteArray("text") << "OK";
  }

  void texts() {
    QFETCH(QString, object);
    QFETCH(QByteArray, property);
    QFETCH(QString, expected);
    TForm6 dialog;
    // findChild looks only at descendants, so the dialog itself has to be matched by its own
    // object name.
    QObject* target = object == dialog.objectName() ? &dialog : dialog.findChild<QObject*>(object);
    QVERIFY(target);
    QCOMPARE(target->property(property.constData()).toString(), expected);
  }

  void noKeyShows() {
    TForm6 dialog;
    QStringList shown{dialog.windowTitle()};
    // Image1 is a label too, but it holds a picture; its empty text would fail the check below.
    for (QLabel* label : dialog.findChildren<QLabel*>())
      if (label != dialog.Image1) shown << label->text();
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) shown << button->text();
    // The fixed count keeps the loop from passing merely because too few controls were found.
    QCOMPARE(shown.size(), 9);  // the title, six labels of the design, the version, the button
    for (const QString& text : shown) {
      QVERIFY2(!text.isEmpty(), "a text is empty");
      QVERIFY2(!text.startsWith(QLatin1Char(':')), qPrintable(text));
    }
  }

  void everyTextFitsInTheDialog() {
    TForm6 dialog;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
      const int needed = label->fontMetrics().horizontalAdvance(label->text());
      // Two separate limits: the text must end inside the dialog, and the label must not clip it.
      // In a dialog 241 wide, a label at x 64 has 177 pixels for its text.
      QVERIFY2(label->x() + needed <= dialog.width(), qPrintable(label->text()));
      QVERIFY2(label->width() >= needed, qPrintable(label->text()));
    }
  }

  void geometry_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");  // invalid: sized to its text
    QTest::newRow("Image1") << "Image1" << QPoint(16, 16) << QSize(32, 32);
    QTest::newRow("Label1") << "Label1" << QPoint(64, 16) << QSize();
    QTest::newRow("Label2") << "Label2" << QPoint(64, 32) << QSize();
    QTest::newRow("Label3") << "Label3" << QPoint(64, 56) << QSize();
    QTest::newRow("Label4") << "Label4" << QPoint(64, 72) << QSize();
    QTest::newRow("Label5") << "Label5" << QPoint(64, 96) << QSize();
    QTest::newRow("Label6") << "Label6" << QPoint(64, 112) << QSize();
    // Centred across the dialog's width of 241: 83 + 75 + 83.
    QTest::newRow("Button1") << "Button1" << QPoint(83, 144) << QSize(75, 25);
  }

  void geometry() {
    QFETCH(QString, object);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    TForm6 dialog;
    auto* control = dialog.findChild<QWidget*>(object);
    QVERIFY(control);
    QCOMPARE(control->pos(), position);
    // A default QSize is -1 by -1 and so invalid, which selects the size hint, the size the
    // label's text asks for in the current font.
    QCOMPARE(control->size(), size.isValid() ? size : control->sizeHint());
  }

  void windowLook() {
    // An owner away from the middle, where a dialog would otherwise centre itself.
    QWidget owner;
    owner.setGeometry(10, 10, 200, 100);
    owner.show();
    TForm6 dialog(&owner);
    QCOMPARE(dialog.size(), QSize(241, 177));
    // Equal minimum and maximum sizes are what stop the user from resizing the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // QFont reports the family that was asked for, not the one substituted for it, so this holds
    // on a system without that font.
    QCOMPARE(dialog.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(dialog.font().pointSize(), 8);
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(dialog.Image1->pixmap().size(), QSize(32, 32));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Placed before the window manager adds its frame, so a pixel or two off.
    const QPoint offCentre = dialog.frameGeometry().center() - dialog.screen()->geometry().center();
    // The Manhattan length adds both distances: 2 pixels off each way gives 4 and passes, 3 and 2
    // gives 5 and fails.
    QVERIFY2(offCentre.manhattanLength() <= 4, "not in the middle of the screen");
  }

  void onlyOkTakesFocus() {
    TForm6 dialog;
    QList<QWidget*> focusable;
    for (QWidget* child : dialog.findChildren<QWidget*>())
      if (child->focusPolicy() != Qt::NoFocus) focusable << child;
    // Comparing the whole list fails both when a label starts taking focus and when the button
    // stops doing so.
    QCOMPARE(focusable, QList<QWidget*>{dialog.Button1});
    QVERIFY(!dialog.Button1->isDefault());
  }

  void cursors_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<bool>("link");
    QTest::newRow("Label1") << "Label1" << false;
    QTest::newRow("Label2") << "Label2" << false;
    QTest::newRow("Label3") << "Label3" << false;
    QTest::newRow("Label4") << "Label4" << true;
    QTest::newRow("Label5") << "Label5" << false;
    QTest::newRow("Label6") << "Label6" << true;
  }

  void cursors() {
    QFETCH(QString, object);
    QFETCH(bool, link);
    TForm6 dialog;
    auto* label = dialog.findChild<QLabel*>(object);
    QVERIFY(label);
    QCOMPARE(label->font().underline(), link);
    // Comparing the outcome with `link` tests both ways: a plain label in link blue fails just as
    // a link in another colour does.
    QCOMPARE(label->palette().color(QPalette::WindowText) == QColor(0, 0, 255), link);
    if (!link) {
      QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
      return;
    }
    QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(label->cursor().hotSpot(), QPoint(0, 0));
    // Compares the pixels with the resource, so it relies on the hand registered in initTestCase.
    QCOMPARE(argb(label->cursor().pixmap().toImage()), handPicture());
  }

  // Each language's box names the version and links to its own pages.
  void eachLanguageLinksToItsOwnPages_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("translation");
    QTest::newRow("Dutch") << "nl" << "Informatie Vierkolom" << "https://vierkolom.nl/nl/";
    QTest::newRow("English") << "en" << "About Vierkolom" << "https://vierkolom.nl/en/";
  }
  void eachLanguageLinksToItsOwnPages() {
    QFETCH(QString, language);
    SetLanguage(language);
    TForm6 dialog;
    // Dutch is restored before the first check, because a failing check returns at once and would
    // leave the other tests in English. The dialog must keep the language it was built in for the
    // checks below to hold.
    SetLanguage(QStringLiteral("nl"));
    QTEST(dialog.windowTitle(), "title");
    QTest::mouseClick(dialog.Label6, Qt::LeftButton, Qt::NoModifier, dialog.Label6->rect().center());
    QTest::mouseClick(dialog.Label4, Qt::LeftButton, Qt::NoModifier, dialog.Label4->rect().center());
    QFETCH(QString, translation);
    // The order matters: Label6 was clicked first, so the translation's address comes first.
    QCOMPARE(opened, (QList<QUrl>{QUrl(translation), QUrl(QString::fromUtf8(AboutProgrammerUrl))}));
  }

  void clicks_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("address");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releasedOutside");
    QTest::addColumn<int>("opens");
    QTest::newRow("Label4") << "Label4" << QString::fromUtf8(AboutProgrammerUrl) << Qt::LeftButton << false << 2;
    QTest::newRow("Label6") << "Label6" << QString::fromUtf8(AboutTranslatorUrl) << Qt::LeftButton << false << 2;
    QTest::newRow("right button") << "Label4" << QString() << Qt::RightButton << false << 0;
    QTest::newRow("let go outside") << "Label6" << QString() << Qt::LeftButton << true << 0;
    QTest::newRow("plain label") << "Label3" << QString() << Qt::LeftButton << false << 0;
  }

  // Two clicks open the address twice; the dialog stays open and modal throughout.
  void clicks() {
    QFETCH(QString, object);
    QFETCH(QString, address);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releasedOutside);
    QFETCH(int, opens);
    TForm6 dialog;
    auto* label = dialog.findChild<QLabel*>(object);
    QVERIFY(label);
    const QPoint inside = label->rect().center();
    // Five pixels past the right edge: for a label 100 wide, whose last column is 99, the release
    // lands at x 105.
    const QPoint release = releasedOutside ? QPoint(label->width() + 5, inside.y()) : inside;
    bool stayedModal = false;
    const int result = runModal(dialog, [&] {
      for (int i = 0; i < 2; ++i) {
        QTest::mousePress(label, button, {}, inside);
        QTest::mouseRelease(label, button, {}, release);
      }
      // Stored and checked after exec, since a failing QVERIFY in here would leave only the lambda
      // and the test would run on.
      stayedModal = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
    });
    QVERIFY(stayedModal);
    // Here -1 shows that runModal ended the dialog and no click did. It would also result if the
    // steps had never run, which the check of stayedModal rules out.
    QCOMPARE(result, -1);
    // With opens 0 the expected list is empty, so the address in those rows plays no part.
    QCOMPARE(opened, QList<QUrl>(opens, QUrl(address)));
  }

  void escapeDoesNotCloseReturnOnOkDoes() {
    TForm6 dialog;
    bool okHasFocus = false, openAfterEscape = false;
    const int result = runModal(dialog, [&] {
      // Read before any key is sent: keyClick delivers straight to Button1, so the keys would work
      // even if the focus were elsewhere.
      okHasFocus = QApplication::focusWidget() == dialog.Button1;
      // A plain QDialog rejects itself on Escape, so staying open is behaviour of this dialog that
      // must be kept.
      QTest::keyClick(dialog.Button1, Qt::Key_Escape);
      openAfterEscape = dialog.isVisible();
      QTest::keyClick(dialog.Button1, Qt::Key_Return);
    });
    QVERIFY(okHasFocus);
    QVERIFY(openAfterEscape);
    QCOMPARE(result, int(QDialog::Accepted));
  }

  void closeBoxCloses() {
    TForm6 dialog;
    const int result = runModal(dialog, [&] { dialog.close(); });
    // Rejected is 0, not runModal's -1, so it was close that ended the dialog.
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
  }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
