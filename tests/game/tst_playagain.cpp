// The play-again dialog on its own: its texts, its keys, and that nothing is clipped.
#include <QtTest>

#include "app/tform5.h"

// Each test builds a fresh TForm5 without a parent and checks its captions, its layout or the
// result that a key gives when it runs modally.
class TestPlayAgain : public QObject {
  Q_OBJECT

 private slots:
  void texts() {
    TForm5 d(nullptr);
    QCOMPARE(d.windowTitle(), QStringLiteral("Nogmaals spelen"));
    QCOMPARE(d.Button1->text(), QStringLiteral("Nogmaals spelen"));
    QCOMPARE(d.Button2->text(), QStringLiteral("Verbinding verbroken"));
    QCOMPARE(d.Label1->text(), QString());  // set by whoever shows it
    QVERIFY(d.Button1->isDefault());
  }

  void nothingIsClipped() {
    TForm5 d(nullptr);
    d.Label1->setText(QStringLiteral("Je hebt verloren"));
    for (QPushButton* b : {d.Button1, d.Button2}) {
      // The size hint is the width the button needs for its caption in the current style and font,
      // so a narrower button would cut the text off.
      QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
      QVERIFY2(b->geometry().right() < d.width(), qPrintable(b->text()));
    }
    QVERIFY(d.Button1->geometry().right() < d.Button2->x());
    QVERIFY(d.width() >= 195);
    QCOMPARE(d.height(), 97);
    QCOMPARE(d.Button1->pos(), QPoint(16, 56));
  }

  void keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Return plays again") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Escape ends the connection") << int(Qt::Key_Escape) << int(QDialog::Rejected);
  }
  void keys() {
    QFETCH(int, key);
    TForm5 d(nullptr);
    // exec() blocks, so the key press is queued beforehand and delivered by the dialog's own event
    // loop; sent after exec() it would come too late to close it.
    QTimer::singleShot(0, &d, [&] { QTest::keyClick(&d, Qt::Key(key)); });
    QTEST(d.exec(), "result");
  }
};

QTEST_MAIN(TestPlayAgain)
#include "tst_playagain.moc"
