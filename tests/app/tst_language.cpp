// The languages: every key of the catalog has its text in every language the
// program ships, with the reference's placeholders and nothing left
// unfinished; the compiled catalog says what the files say; the desktop's
// languages pick one; and an English window shows no key and no Dutch, in the
// main window, its dialogs, its boxes and what it announces.
#include <QtTest>
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <set>

#include "app/tform4.h"
#include "app/tform5.h"
#include "app/tform6.h"
#include "board/boardaccess.h"
#include "text/captions.h"
#include "pair.h"
#include "platform/msgbox.h"

namespace {

// One message of a Qt Linguist file: the window (context), the key (source),
// the object that picks between two controls sharing a key (disambiguation).
struct TsMessage {
  QString context;
  QString key;
  QString object;
  QString text;
  bool unfinished = false;
  QString id() const { return context + ' ' + key + (object.isEmpty() ? QString() : " (" + object + ')'); }
};

QString tsPath(const QString& code) {
  return QStringLiteral(VK_TRANSLATIONS_DIR "/vierkolom_%1.ts").arg(code);
}

// The messages of a language's file, in its order; empty and a failure when
// the file cannot be read.
QList<TsMessage> readTs(const QString& code) {
  QList<TsMessage> out;
  QFile file(tsPath(code));
  if (!file.open(QIODevice::ReadOnly)) {
    qWarning("cannot read %s", qPrintable(file.fileName()));
    return out;
  }
  QXmlStreamReader xml(&file);
  QString context;
  TsMessage m;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == QLatin1String("message")) out << m;
      continue;
    }
    const auto name = xml.name();
    if (name == QLatin1String("message")) {
      m = TsMessage{context, {}, {}, {}, false};
    } else if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("source")) {
      m.key = xml.readElementText();
    } else if (name == QLatin1String("comment")) {
      m.object = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      m.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
      m.text = xml.readElementText();
    }
  }
  if (xml.hasError()) qWarning("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
  return out;
}

QMap<QString, TsMessage> byId(const QList<TsMessage>& messages) {
  QMap<QString, TsMessage> out;
  for (const TsMessage& m : messages) out.insert(m.id(), m);
  return out;
}

// The placeholders a text fills in (%1, %L2, ...), each once however often used.
std::set<QString> placeholders(const QString& text) {
  static const QRegularExpression arg(QStringLiteral("%L?[1-9][0-9]?"));
  std::set<QString> out;
  for (const QRegularExpressionMatch& m : arg.globalMatch(text)) out.insert(m.captured().remove(QLatin1Char('L')));
  return out;
}

QString reference() { return QString::fromUtf8(Languages()[0].code); }

// What is wrong with one language's file beside the reference: a key without
// its text, a text for a key the reference lacks, other placeholders, a text
// still marked unfinished. Empty when nothing is.
QStringList faults(const QList<TsMessage>& ref, const QList<TsMessage>& language) {
  QStringList out;
  const QMap<QString, TsMessage> texts = byId(language);
  const QMap<QString, TsMessage> refs = byId(ref);
  for (const TsMessage& r : ref) {
    const auto t = texts.constFind(r.id());
    if (t == texts.cend() || (t->text.isEmpty() && !r.text.isEmpty())) {
      out << "no text for " + r.id();
      continue;
    }
    if (t->unfinished) out << "unfinished: " + r.id();
    if (placeholders(t->text) != placeholders(r.text)) out << "other placeholders than the reference's: " + r.id();
  }
  for (const TsMessage& t : language)
    if (!refs.contains(t.id())) out << "a text for a key the reference lacks: " + t.id();
  return out;
}

// Dutch texts that another language must not show: those that differ in it.
// Short shared ones ("OK", "Port:", names, formats) are the same in both.
QSet<QString> dutchOnly(const QString& code) {
  QSet<QString> other;
  for (const TsMessage& m : readTs(code)) other << m.text;
  QSet<QString> out;
  for (const TsMessage& m : readTs(QStringLiteral("nl")))
    if (!m.text.isEmpty() && !other.contains(m.text)) out << m.text;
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

// The texts that are a key or Dutch where the language `code` is wanted;
// "" when none is.
QStringList untranslated(const QStringList& texts, const QString& code) {
  const QSet<QString> dutch = dutchOnly(code);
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

struct InLanguage {
  explicit InLanguage(const QString& code) { SetLanguage(code); }
  ~InLanguage() { SetLanguage(QStringLiteral("nl")); }
};
struct InEnglish : InLanguage {
  InEnglish() : InLanguage(QStringLiteral("en")) {}
};

}  // namespace

class TestLanguage : public QObject {
  Q_OBJECT

 private slots:
  // Every language the program offers has its file and every file its line
  // in the table of languages, so neither is shipped without the other.
  void everyFileIsALanguage() {
    QStringList files = QDir(QStringLiteral(VK_TRANSLATIONS_DIR)).entryList({QStringLiteral("vierkolom_*.ts")});
    QStringList codes;
    for (const TLanguage& l : Languages()) codes << QStringLiteral("vierkolom_%1.ts").arg(l.code);
    files.sort();
    codes.sort();
    QCOMPARE(files, codes);
  }

  void everyKeyHasEveryLanguage_data() {
    QTest::addColumn<QString>("code");
    for (const TLanguage& l : Languages()) QTest::newRow(l.code) << QString::fromUtf8(l.code);
  }
  void everyKeyHasEveryLanguage() {
    QFETCH(QString, code);
    const QList<TsMessage> ref = readTs(reference());
    QVERIFY(ref.size() > 100);
    const QStringList wrong = faults(ref, readTs(code));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
  }

  // The check itself: each kind of fault in a file is named.
  void faultsAreNamed_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("a key without its text") << "no text for TForm1 :won";
    QTest::newRow("a text for a key the reference lacks") << "a text for a key the reference lacks: TForm1 :nokey";
    QTest::newRow("a placeholder lost") << "other placeholders than the reference's: TForm1 :won.named";
    QTest::newRow("unfinished") << "unfinished: TForm1 :lost";
  }
  void faultsAreNamed() {
    QFETCH(QString, fault);
    const QList<TsMessage> ref = readTs(reference());
    QList<TsMessage> language = readTs(QStringLiteral("en"));
    for (TsMessage& m : language) {
      if (m.key == QLatin1String(":won")) m.text.clear();
      if (m.key == QLatin1String(":won.named")) m.text = QStringLiteral("Somebody has won");
      if (m.key == QLatin1String(":lost")) m.unfinished = true;
    }
    language << TsMessage{QStringLiteral("TForm1"), QStringLiteral(":nokey"), {}, QStringLiteral("x"), false};
    QVERIFY(faults(ref, language).contains(fault));
    QVERIFY(faults(ref, readTs(QStringLiteral("en"))).isEmpty());
  }

  // What the program shows is what the files say: lrelease compiled every
  // text, the program carries them, and an object picks its own.
  void catalogSaysWhatTheFilesSay_data() { everyKeyHasEveryLanguage_data(); }
  void catalogSaysWhatTheFilesSay() {
    QFETCH(QString, code);
    QVERIFY(SetLanguage(code));
    QStringList wrong;
    for (const TsMessage& m : readTs(code)) {
      // lrelease keeps no empty text (the play-again message, set when shown):
      // the look-up finds none, and the label shows nothing either way.
      if (m.text.isEmpty()) continue;
      const QByteArray context = m.context.toUtf8(), key = m.key.toUtf8(), object = m.object.toUtf8();
      const QString shown = Caption(context.constData(), key.constData(), m.object.isEmpty() ? nullptr : object.constData());
      if (shown != m.text) wrong << m.id() + ": " + shown;
    }
    SetLanguage(reference());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
  }

  void anUnknownKeyShowsNothing() {
    QTest::ignoreMessage(QtWarningMsg, "No text for TForm1 :nokey");
    QCOMPARE(Caption("TForm1", ":nokey"), QString());
  }

  void accessLettersAreUniqueInEachMenu_data() {
    QTest::addColumn<QString>("language");
    for (const TLanguage& l : Languages())
      QTest::newRow(l.code == reference() ? "nl, but for Verbinding's V" : l.code) << QString::fromUtf8(l.code);
  }
  void accessLettersAreUniqueInEachMenu() {
    QFETCH(QString, language);
    QVERIFY(SetLanguage(language));
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    SetLanguage(reference());
    QList<QList<QAction*>> menus{f->MainMenu1->actions()};
    for (QAction* top : f->MainMenu1->actions()) menus << top->menu()->actions();
    for (const QList<QAction*>& actions : menus) {
      QSet<QString> letters;
      for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        const QString letter = QKeySequence::mnemonic(a->text()).toString().toUpper();
        QVERIFY2(!letter.isEmpty(), qPrintable(a->text() + " has no access letter"));
        // The one pair the Dutch menus have always shared; see app/menukeys.h.
        if (a == f->Disconnect1 && language == QLatin1String("nl")) continue;
        QVERIFY2(!letters.contains(letter), qPrintable(a->text() + " shares its access letter"));
        letters << letter;
      }
    }
  }

  void desktopLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Dutch") << QStringList{"nl-NL", "nl"} << "nl";
    QTest::newRow("Flemish") << QStringList{"nl-BE"} << "nl";
    QTest::newRow("underscore form") << QStringList{"nl_NL"} << "nl";
    QTest::newRow("English") << QStringList{"en-GB", "en"} << "en";
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Swiss German") << QStringList{"de_CH"} << "de";
    QTest::newRow("French of Canada") << QStringList{"fr-CA", "fr"} << "fr";
    QTest::newRow("Italian, then French") << QStringList{"it", "fr-FR"} << "fr";
    QTest::newRow("Italian") << QStringList{"it-IT", "it"} << "en";
    QTest::newRow("Italian, then Dutch") << QStringList{"it-IT", "nl"} << "nl";
    QTest::newRow("Spanish, then English, then Dutch") << QStringList{"es", "en", "nl"} << "en";
    QTest::newRow("C locale names no language") << QStringList{"C"} << "nl";
    QTest::newRow("nothing") << QStringList{} << "nl";
  }
  void desktopLanguage() {
    QFETCH(QStringList, uiLanguages);
    QTEST(QString::fromUtf8(LanguageFor(uiLanguages).code), "expected");
  }

  void languageOption_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");  // "" for none
    QTest::newRow("nl") << "nl" << "nl";
    QTest::newRow("en") << "en" << "en";
    QTest::newRow("de") << "de" << "de";
    QTest::newRow("fr") << "fr" << "fr";
    QTest::newRow("it") << "it" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("upper case") << "EN" << "";
  }
  void languageOption() {
    QFETCH(QString, code);
    const TLanguage* l = LanguageNamed(code);
    QTEST(l ? QString::fromUtf8(l->code) : QString(), "expected");
  }

  // Qt's standard buttons come from Qt's own translations, not the catalog.
  void questionButtonsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("Dutch") << "nl" << QStringList{"&Ja", "&Nee"};
    QTest::newRow("English") << "en" << QStringList{"&Yes", "&No"};
    QTest::newRow("German") << "de" << QStringList{"&Ja", "&Nein"};
    QTest::newRow("French") << "fr" << QStringList{"&Oui", "&Non"};
  }
  void questionButtonsSpeakTheLanguage() {
    QFETCH(QString, language);
    QVERIFY(SetLanguage(language));
    ModalAnswerer modal;
    QStringList shown;
    modal.Then([&shown](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      QVERIFY(box);
      shown << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
      box->button(QMessageBox::No)->click();
    });
    const bool yes = MsgBox::AskYesNo(nullptr, QStringLiteral("?"));
    SetLanguage(reference());
    QVERIFY(!yes);
    QTEST(shown, "buttons");
  }

  void windowsShowNoKeyAndNoDutch_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("gameMenu");
    QTest::newRow("English") << "en" << "&Game";
    QTest::newRow("German") << "de" << "&Spiel";
    QTest::newRow("French") << "fr" << "&Jeu";
  }
  void windowsShowNoKeyAndNoDutch() {
    QFETCH(QString, code);
    InLanguage language(code);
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
    QVERIFY2(untranslated(texts, code).isEmpty(), qPrintable(untranslated(texts, code).join(" | ")));
    // The check itself finds Dutch: the same windows in Dutch fail it.
    SetLanguage(QStringLiteral("nl"));
    TForm2 dutch(f.get());
    QVERIFY(!untranslated(shownTexts(&dutch), code).isEmpty());
    SetLanguage(code);
    QTEST(f->Game1->title(), "gameMenu");
    if (code == QLatin1String("en")) QCOMPARE(about.Label1->text(), QStringLiteral("Vierkolom (English version)"));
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
