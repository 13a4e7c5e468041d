// What the player chooses in the Spel menu for the board (where a click
// drops), its look and its sound is what the next window starts with; a
// first run starts as the program always did, with its sound on.
#include <QtTest>
#include <QMenu>

#include "app/settings.h"
#include "board/boardaccess.h"
#include "board/theme.h"
#include "forms.h"

namespace {

// A window as the next run makes it: from the settings the last one left.
std::unique_ptr<TForm1> reopened() {
  const auto prompt = TForm1::NamePrompt;
  TForm1::NamePrompt = [](QWidget*) { return QStringLiteral("Speler"); };
  auto form = std::make_unique<TForm1>();
  TForm1::NamePrompt = prompt;
  return form;
}

// What a window shows of a choice, beside its menu item.
using Reading = std::function<bool(TForm1&)>;

}  // namespace

Q_DECLARE_METATYPE(Reading)

class TestPlayerChoices : public QObject {
  Q_OBJECT

 private slots:
  void aChoiceIsRemembered_data() {
    QTest::addColumn<QString>("item");  // the menu item's object name
    QTest::addColumn<bool>("firstRun");  // checked on a first run
    QTest::addColumn<Reading>("inEffect");
    QTest::newRow("click anywhere in a column") << "ClickAnywhere1" << false
                                                << Reading([](TForm1& f) { return f.BoardAccess->ClickAnywhere(); });
    // On until switched off, as a desktop game's sound is.
    QTest::newRow("sound") << "Sound1" << true << Reading([](TForm1&) { return Settings::Sound(); });
  }
  void aChoiceIsRemembered() {
    QFETCH(QString, item);
    QFETCH(bool, firstRun);
    QFETCH(Reading, inEffect);
    ModalAnswerer modal;
    {
      auto f = MakeForm(modal);  // a first run
      auto* a = f->findChild<QAction*>(item);
      QVERIFY(a);
      QCOMPARE(a->isChecked(), firstRun);
      QCOMPARE(inEffect(*f), firstRun);
      a->trigger();
      QCOMPARE(a->isChecked(), !firstRun);
      QCOMPARE(inEffect(*f), !firstRun);
    }
    for (bool expected : {!firstRun, firstRun}) {
      auto f = reopened();
      auto* a = f->findChild<QAction*>(item);
      QCOMPARE(a->isChecked(), expected);
      QCOMPARE(inEffect(*f), expected);
      a->trigger();  // and back, for the next window
    }
    QCOMPARE(modal.Unexpected(), 0);
  }

  void theThemeIsRemembered_data() {
    QTest::addColumn<QString>("key");
    for (const TBoardTheme& t : BoardThemes()) QTest::newRow(t.Key) << QString::fromLatin1(t.Key);
  }
  void theThemeIsRemembered() {
    QFETCH(QString, key);
    ModalAnswerer modal;
    {
      auto f = MakeForm(modal);  // a first run: the classic board
      QCOMPARE(QLatin1String(f->PaintBox1->Theme().Key), QLatin1String("classic"));
      f->Theme1->findChild<QAction*>("Theme_" + key)->trigger();
      QCOMPARE(QLatin1String(f->PaintBox1->Theme().Key), key);
    }
    auto f = reopened();
    QCOMPARE(QLatin1String(f->PaintBox1->Theme().Key), key);
    QCOMPARE(QLatin1String(ChosenBoardTheme().Key), key);
    int checked = 0;
    for (QAction* a : f->Theme1->actions()) checked += a->isChecked();
    QCOMPARE(checked, 1);
    QVERIFY(f->Theme1->findChild<QAction*>("Theme_" + key)->isChecked());
    QCOMPARE(modal.Unexpected(), 0);
  }
};

QTEST_MAIN(TestPlayerChoices)
#include "tst_playerchoices.moc"
