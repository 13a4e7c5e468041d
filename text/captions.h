// Window designs carry only caption keys (":game", ":ok", ...). Each window's
// creation code runs ApplyCaptions so that the player only ever sees the text
// of the language in use: Dutch, the reference and the default, or English.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The text for a key of one window; an object name picks between two controls
// that share a key. Never returns the key itself: an unknown key gives "".
QString Caption(const char* form, const char* key, const char* object = nullptr);

// Replaces every key in the window's title, labels, buttons, edits, menus and
// actions. Returns the number of keys it could not find (0 in a correct build).
int ApplyCaptions(QWidget* window, const char* form);

// The language every later Caption and ApplyCaptions answers in. Dutch until
// set: the program's start picks one from the desktop or its --lang option,
// and the tests, which never pass through that start, always get Dutch. Qt's
// own texts (Yes/No of a question) follow, from the system's Qt translations,
// once the application object exists.
enum class TLanguage { Dutch, English };
void SetLanguage(TLanguage language);
TLanguage CurrentLanguage();

// The language for the desktop's list of wanted languages (as
// QLocale::uiLanguages() gives it): Dutch for Dutch or for no language named,
// English for any other.
TLanguage LanguageFor(const QStringList& uiLanguages);
// The language an option names: "nl" or "en".
std::optional<TLanguage> LanguageNamed(const QString& code);
