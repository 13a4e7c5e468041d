// The two languages: every key of the catalog has its English text, the
// desktop's languages pick one, and an English window shows no key and no
// Dutch, in the main window, its dialogs, its boxes and what it announces.
#include <QtTest>
#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <set>

#include "app/tform4.h"
#include "app/tform5.h"
#include "app/tform6.h"
#include "board/boardaccess.h"
#include "text/captions.h"
#include "text/catalog.h"
#include "pair.h"
#include "platform/msgbox.h"

Q_DECLARE_METATYPE(TLanguage)

namespace {

QString id(const CatalogEntry& e) {
  return QStringLiteral("%1 %2%3").arg(e.form, e.key, e.object ? QStringLiteral(" (%1)").arg(e.object) : QString());
}

QSet<QString> ids(std::span<const CatalogEntry> table) {
  QSet<QString> out;
  for (const CatalogEntry& e : table) out << id(e);
  return out;
}

// Dutch texts that English must not show: those that differ in English.
// Short shared ones ("OK", "Port:", names, formats) are the same in both.
QSet<QString> dutchOnly() {
  QSet<QString> english;
  for (const CatalogEntry& e : EnglishCatalog()) english << QString::fromUtf8(e.text);
  QSet<QString> out;
  for (const CatalogEntry& e : DutchCatalog()) {
    const QString t = QString::fromUtf8(e.text);
    if (!t.isEmpty() && !english.contains(t)) out << t;
  }
  return out;
}

// Every text a window shows: its title, labels, buttons, edits, menus,
// actions and the names a screen reader reads.
QStringList shownTexts(QWidget* w) {
  QStringList out{w->windowTitle()};
  for (QLabel* l : w->findChildren<QLabel*>()) out << l->text();
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) out << b->text();
  for (QLineEdit* e : w->findChildren<QLineEdit*>()) out << e->text();
  for (QMenu* m : w->findChildren<QMenu*>()) out << m->title();
  for (QAction* a : w->findChildren<QAction*>()) out << a->text();
  for (QWidget* c : w->findChildren<QWidget*>()) out << c->accessibleName() << c->accessibleDescription();
  out.removeAll(QString());
  return out;
}

// The texts that are a key or Dutch; "" when none is.
QStringList untranslated(const QStringList& texts) {
  static const QSet<QString> dutch = dutchOnly();
  QStringList bad;
  for (const QString& t : texts) {
    QString plain = t;
    plain.remove(QLatin1Char('&'));
    bool isDutch = dutch.contains(t);
    // A format filled in: the text before its first argument gives it away.
    for (const QString& d : dutch) {
      const QString head = d.section(QStringLiteral("%1"), 0, 0);
      if (d.contains(QStringLiteral("%1")) && head.size() >= 6 && t.startsWith(head)) isDutch = true;
    }
    if (t.startsWith(QLatin1Char(':')) || isDutch) bad << t;
  }
  return bad;
}

struct InEnglish {
  InEnglish() { SetLanguage(TLanguage::English); }
  ~InEnglish() { SetLanguage(TLanguage::Dutch); }
};

}  // namespace

class TestLanguage : public QObject {
  Q_OBJECT

 private slots:
  void everyKeyHasBothLanguages() {
    const QSet<QString> dutch = ids(DutchCatalog());
    const QSet<QString> english = ids(EnglishCatalog());
    QStringList lacking = QSet<QString>(dutch).subtract(english).values();
    QStringList extra = QSet<QString>(english).subtract(dutch).values();
    lacking.sort();
    extra.sort();
    QVERIFY2(lacking.isEmpty(), qPrintable("no English text for " + lacking.join(", ")));
    QVERIFY2(extra.isEmpty(), qPrintable("English text for keys the catalog does not have: " + extra.join(", ")));
    // A %n in one language is a %n in the other.
    for (const CatalogEntry& d : DutchCatalog())
      for (const CatalogEntry& e : EnglishCatalog())
        if (id(d) == id(e))
          for (int n = 1; n <= 4; ++n) {
            const QString arg = QStringLiteral("%%1").arg(n);
            QVERIFY2(QString::fromUtf8(d.text).contains(arg) == QString::fromUtf8(e.text).contains(arg),
                     qPrintable(id(d) + " " + arg));
          }
  }

  void accessLettersAreUniqueInEachMenu_data() {
    QTest::addColumn<TLanguage>("language");
    QTest::newRow("Dutch, but for Verbinding's V") << TLanguage::Dutch;
    QTest::newRow("English") << TLanguage::English;
  }
  void accessLettersAreUniqueInEachMenu() {
    QFETCH(TLanguage, language);
    SetLanguage(language);
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    SetLanguage(TLanguage::Dutch);
    QList<QList<QAction*>> menus{f->MainMenu1->actions()};
    for (QAction* top : f->MainMenu1->actions()) menus << top->menu()->actions();
    for (const QList<QAction*>& actions : menus) {
      QSet<QString> letters;
      for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        const QString letter = QKeySequence::mnemonic(a->text()).toString().toUpper();
        QVERIFY2(!letter.isEmpty(), qPrintable(a->text() + " has no access letter"));
        // The one pair the Dutch menus have always shared; see app/menukeys.h.
        if (a == f->Disconnect1 && language == TLanguage::Dutch) continue;
        QVERIFY2(!letters.contains(letter), qPrintable(a->text() + " shares its access letter"));
        letters << letter;
      }
    }
  }

  void desktopLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<TLanguage>("expected");
    QTest::newRow("Dutch") << QStringList{"nl-NL", "nl"} << TLanguage::Dutch;
    QTest::newRow("Flemish") << QStringList{"nl-BE"} << TLanguage::Dutch;
    QTest::newRow("underscore form") << QStringList{"nl_NL"} << TLanguage::Dutch;
    QTest::newRow("English") << QStringList{"en-GB", "en"} << TLanguage::English;
    QTest::newRow("German") << QStringList{"de-DE", "de"} << TLanguage::English;
    QTest::newRow("German, then Dutch") << QStringList{"de-DE", "nl"} << TLanguage::Dutch;
    QTest::newRow("French, then English, then Dutch") << QStringList{"fr", "en", "nl"} << TLanguage::English;
    QTest::newRow("C locale names no language") << QStringList{"C"} << TLanguage::Dutch;
    QTest::newRow("nothing") << QStringList{} << TLanguage::Dutch;
  }
  void desktopLanguage() {
    QFETCH(QStringList, uiLanguages);
    QTEST(LanguageFor(uiLanguages), "expected");
  }

  void languageOption_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<std::optional<TLanguage>>("expected");
    QTest::newRow("nl") << "nl" << std::optional<TLanguage>(TLanguage::Dutch);
    QTest::newRow("en") << "en" << std::optional<TLanguage>(TLanguage::English);
    QTest::newRow("de") << "de" << std::optional<TLanguage>();
    QTest::newRow("empty") << "" << std::optional<TLanguage>();
    QTest::newRow("upper case") << "EN" << std::optional<TLanguage>();
  }
  void languageOption() {
    QFETCH(QString, code);
    QTEST(LanguageNamed(code), "expected");
  }

  // Qt's standard buttons come from Qt's own translations, not the catalog.
  void questionButtonsSpeakTheLanguage_data() {
    QTest::addColumn<TLanguage>("language");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("Dutch") << TLanguage::Dutch << QStringList{"&Ja", "&Nee"};
    QTest::newRow("English") << TLanguage::English << QStringList{"&Yes", "&No"};
  }
  void questionButtonsSpeakTheLanguage() {
    QFETCH(TLanguage, language);
    SetLanguage(language);
    ModalAnswerer modal;
    QStringList shown;
    modal.Then([&shown](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      QVERIFY(box);
      shown << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
      box->button(QMessageBox::No)->click();
    });
    const bool yes = MsgBox::AskYesNo(nullptr, QStringLiteral("?"));
    SetLanguage(TLanguage::Dutch);
    QVERIFY(!yes);
    QTEST(shown, "buttons");
  }

  void englishWindowsShowNoKeyAndNoDutch() {
    InEnglish english;
    ModalAnswerer modal;
    auto f = MakeForm(modal, QStringLiteral("Ann"));
    QStringList texts = shownTexts(f.get());
    texts << StatusText(*f, 0) << StatusText(*f, 1);
    TForm2 connect(f.get());
    TForm3 listen(f.get());
    TForm4 prompt(f.get());
    TForm5 again(f.get());
    TForm6 about(f.get());
    for (QWidget* w : std::initializer_list<QWidget*>{&connect, &listen, &prompt, &again, &about})
      texts << shownTexts(w);
    QVERIFY2(untranslated(texts).isEmpty(), qPrintable(untranslated(texts).join(" | ")));
    // The check itself finds Dutch: the same windows in Dutch fail it.
    SetLanguage(TLanguage::Dutch);
    TForm2 dutch(f.get());
    QVERIFY(!untranslated(shownTexts(&dutch)).isEmpty());
    SetLanguage(TLanguage::English);
    QCOMPARE(f->Game1->title(), QStringLiteral("&Game"));
    QCOMPARE(about.Label1->text(), QStringLiteral("Vierkolom (English version)"));
  }

  void anEnglishGame() {
    InEnglish english;
    Pair p;
    QVERIFY(p.Connect());
    TForm1& anna = *p.listener;
    TForm1& bob = *p.connector;
    const QString port = anna.PortText;
    QCOMPARE(StatusText(bob), QStringLiteral("Status: Connected to 127.0.0.1 on port %1 - Your move").arg(bob.PortText));
    QCOMPARE(StatusText(anna).section(" - ", 1), QStringLiteral("Bob to move"));
    QCOMPARE(StatusText(anna, 1), QStringLiteral("Anna 0 - Bob 0"));
    QCOMPARE(NewestLogLine(anna), QStringLiteral(":: You are now connected to Bob"));
    // Bob wins in column 4; Anna plays column 2 and stops after the loss.
    p.modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());
    p.modal.ThenFor<TForm5>([](QWidget* w) {
      auto* d = qobject_cast<TForm5*>(w);
      QCOMPARE(d->Label1->text(), QStringLiteral("You have lost"));
      QCOMPARE(d->Button1->text(), QStringLiteral("Play again"));
      d->reject();
    });
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(bob.PaintBox1, Qt::Key_4);
      if (i == 3) break;
      QVERIFY(SpinUntil([&] { return anna.GameState == gsOwnTurn; }));
      QTest::keyClick(anna.PaintBox1, Qt::Key_2);
      QVERIFY(SpinUntil([&] { return bob.GameState == gsOwnTurn; }));
    }
    QVERIFY(SpinUntil([&] { return p.modal.Idle(); }, 10000));
    QVERIFY2(p.modal.Seen.contains(QStringLiteral("Vierkolom | You have won")), qPrintable(p.modal.Seen.join(", ")));
    QCOMPARE(bob.BoardAccess->LastAnnouncement(), QStringLiteral("You: column 4, row 4. You have won"));
    QCOMPARE(anna.BoardAccess->LastAnnouncement(), QStringLiteral("Bob: column 4, row 4. You have lost"));
    QCOMPARE(QAccessible::queryAccessibleInterface(bob.PaintBox1)->child(3)->child(2)->text(QAccessible::Name),
             QStringLiteral("column 4, row 4: yellow"));
    QVERIFY(SpinUntil([&] { return bob.ConnState == csNotConnected; }));
    QCOMPARE(NewestLogLine(bob), QStringLiteral(":: Anna has left"));
    QCOMPARE(StatusText(bob), QStringLiteral("Status: Not connected"));
    Q_UNUSED(port);
  }

  void chatIsNeverTranslated() {
    InEnglish english;
    Pair p;
    QVERIFY(p.Connect());
    p.connector->Memo1->setPlainText(QStringLiteral("Je hebt gewonnen"));
    QTest::keyClick(p.connector->Memo1, Qt::Key_Return);
    QVERIFY(SpinUntil([&] { return NewestLogLine(*p.listener) == QStringLiteral("Bob: Je hebt gewonnen"); }));
  }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
