// Window designs carry only caption keys (":game", ":ok", ...). Each window's
// creation code runs ApplyCaptions so that the player only ever sees the text
// of the language in use. The texts are Qt Linguist files, one per language
// (translations/vierkolom_<code>.ts: the key is the source text, the window
// the context, an object name that picks between two controls sharing a key
// the disambiguation), compiled into the program; Dutch is the reference.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

class QWidget;

// The text for a key of one window; an object name picks between two controls
// that share a key. A key the language lacks shows its English text, else its
// Dutch one. Never returns the key itself: an unknown key gives "".
QString Caption(const char* form, const char* key, const char* object = nullptr);

// Replaces every key in the window's title, labels, buttons, edits, menus and
// actions. Returns the number of keys it found no text for: 0 in a correct
// build, but for a text meant to be empty, which the compiled catalog does
// not keep (the play-again dialog's message, set when the dialog is shown).
int ApplyCaptions(QWidget* window, const char* form);

// One language the program speaks: the code --lang takes and a desktop names,
// its own name for itself, its compiled catalog, and Qt's translation of its
// own texts (the buttons of a question), which English does without.
struct TLanguage {
  const char* code;
  const char* name;
  const char* catalog;
  const char* qtCatalog;
};

// Every language the program offers, the reference first (text/languages.cpp).
std::span<const TLanguage> Languages();
// The language a code names ("nl", "de", ...), or nullptr.
const TLanguage* LanguageNamed(const QString& code);
// The language for the desktop's list of wanted languages (as
// QLocale::uiLanguages() gives it): the first one the program speaks; Dutch
// when none is named, English when none of those named is spoken here.
const TLanguage& LanguageFor(const QStringList& uiLanguages);

// The language every later Caption and ApplyCaptions answers in. Dutch until
// set: the program's start picks one from the desktop or its --lang option,
// and the tests, which never pass through that start, always get Dutch. Qt's
// own texts (Yes/No of a question) follow, from the system's Qt translations,
// once the application object exists. False for a code that names none.
bool SetLanguage(const QString& code);
void SetLanguage(const TLanguage& language);
const TLanguage& CurrentLanguage();
