/*
 * Turns caption keys such as ":ok" into display text from one constant table. ApplyCaptions walks
 * a window's title and child controls and sends each text through replace, which looks it up with
 * find and hands the result to a setter; Caption does the same lookup for a single key. Text that
 * is not a key is left alone, and no text in the table looks like a key, so an immediate second
 * run changes nothing and returns 0 even if the first did not.
 */
#include "app/captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWidget>
#include <cstring>

#include "app/about.h"

namespace {

struct Entry {
  const char* form;
  const char* key;
  const char* object;  // nullptr: any control of the window
  const char* text;
};

// Texts are UTF-8 literals.
const Entry kCatalog[] = {
    {"TForm1", ":apptitle", nullptr, "Vierkolom"},
    {"TForm1", ":game", nullptr, "&Spel"},
    {"TForm1", ":new", nullptr, "&Nieuw"},
    {"TForm1", ":exit", nullptr, "S&toppen"},
    {"TForm1", ":connection", nullptr, "&Verbinding"},
    {"TForm1", ":connect", nullptr, "&Verbinden..."},
    {"TForm1", ":disconnect", nullptr, "&Verbinding verbreken"},
    {"TForm1", ":listen", nullptr, "&Zoeken..."},
    {"TForm1", ":stoplistening", nullptr, "&Stop met zoeken"},
    {"TForm1", ":help", nullptr, "&Help"},
    {"TForm1", ":about", nullptr, "&Overt..."},

    {"TForm2", ":connect", nullptr, "Verbinden..."},
    {"TForm2", ":address", nullptr, "Addres:"},
    {"TForm2", ":port", nullptr, "Port:"},
    {"TForm2", ":ok", nullptr, "OK"},
    {"TForm2", ":cancel", nullptr, "Annuleren"},

    {"TForm3", ":listen", nullptr, "Zoeken"},
    {"TForm3", ":port", nullptr, "Post:"},
    {"TForm3", ":ok", nullptr, "OK"},
    {"TForm3", ":cancel", nullptr, "Annuleren"},

    {"TForm4", ":name", nullptr, "Naam"},
    {"TForm4", ":prompt", nullptr, "Voer je naam in:"},
    {"TForm4", ":player", nullptr, "Speler"},
    {"TForm4", ":ok", nullptr, "OK"},

    {"TForm5", ":play_again", nullptr, "Nogmaals spelen"},
    // The message is set by the code that shows the dialog; until then it is empty.
    {"TForm5", ":message", nullptr, ""},
    {"TForm5", ":again", nullptr, "Nogmaals spelen"},
    {"TForm5", ":quit", nullptr, "Verbinding verbroken"},

    {"TForm6", ":about", nullptr, "Informatie Vierkolom"},
    {"TForm6", ":application", nullptr, "Vierkolom (Nederlandse versie)"},
    {"TForm6", ":copyright", nullptr, AboutCopyright},
    {"TForm6", ":byline", "Label3", AboutProgrammerByline},
    {"TForm6", ":web", "Label4", AboutProgrammerUrl},
    {"TForm6", ":byline", "Label5", AboutTranslatorByline},
    {"TForm6", ":web", "Label6", AboutTranslatorUrl},
    {"TForm6", ":ok", nullptr, "OK"},
};

// Scans the table for an entry with this form and key. An entry naming the same object wins at
// once; one without an object is kept as the fallback. For "TForm6", ":byline", "Label5" the
// Label3 entry is passed over and the translator's line returned; with a null object the result is
// nullptr, since both bylines name one.
const Entry* find(const char* form, const char* key, const char* object) {
  const Entry* any = nullptr;
  for (const Entry& e : kCatalog) {
    if (std::strcmp(e.form, form) != 0 || std::strcmp(e.key, key) != 0) continue;
    if (e.object == nullptr) any = &e;
    else if (object && std::strcmp(e.object, object) == 0) return &e;
  }
  return any;
}

// A lone ":" is not a key, nor is a label that merely ends in a colon.
bool isKey(const QString& s) { return s.size() > 1 && s.startsWith(QLatin1Char(':')); }

// Replaces s when it is a key; counts keys that the catalog lacks.
template <typename Setter>
void replace(const QString& s, const char* form, const QObject* obj, int& missing, Setter set) {
  if (!isKey(s)) return;
  // Both byte arrays are named locals because find is given pointers into them.
  const QByteArray key = s.toUtf8();
  const QByteArray name = obj->objectName().toUtf8();
  const Entry* e = find(form, key.constData(), name.isEmpty() ? nullptr : name.constData());
  // A key without an entry is counted and its control emptied, so the raw key does not stay on
  // screen.
  if (!e) ++missing;
  set(e ? QString::fromUtf8(e->text) : QString());
}

}  // namespace

// Caption("TForm6", ":web") is empty because both entries for that key name an object; with
// "Label4" it gives the programmer's page.
QString Caption(const char* form, const char* key, const char* object) {
  const Entry* e = find(form, key, object);
  return e ? QString::fromUtf8(e->text) : QString();
}

int ApplyCaptions(QWidget* window, const char* form) {
  int missing = 0;
  replace(window->windowTitle(), form, window, missing, [&](const QString& t) { window->setWindowTitle(t); });
  // findChildren searches nested children too, so controls inside panels are reached.
  for (QLabel* w : window->findChildren<QLabel*>())
    replace(w->text(), form, w, missing, [&](const QString& t) { w->setText(t); });
  for (QAbstractButton* w : window->findChildren<QAbstractButton*>())
    replace(w->text(), form, w, missing, [&](const QString& t) { w->setText(t); });
  for (QLineEdit* w : window->findChildren<QLineEdit*>())
    replace(w->text(), form, w, missing, [&](const QString& t) { w->setText(t); });
  // A menu's title is the text of its own action. Once replaced here it is no longer a key when
  // the actions are visited below, so a missing one is counted once.
  for (QMenu* w : window->findChildren<QMenu*>())
    replace(w->title(), form, w, missing, [&](const QString& t) { w->setTitle(t); });
  for (QAction* a : window->findChildren<QAction*>())
    replace(a->text(), form, a, missing, [&](const QString& t) { a->setText(t); });
  return missing;
}
