// The languages the program speaks. A new language is its file
// translations/vierkolom_<code>.ts and one line here.
#include <QLatin1String>

#include "text/captions.h"

namespace {

const TLanguage kLanguages[] = {
    // The reference: every key has its Dutch text first.
    {"nl", "Nederlands", "vierkolom_nl", "qtbase_nl"},
    {"en", "English", "vierkolom_en", nullptr},
    {"de", "Deutsch", "vierkolom_de", "qtbase_de"},
    {"fr", "Fran\xC3\xA7" "ais", "vierkolom_fr", "qtbase_fr"},
};

}  // namespace

std::span<const TLanguage> Languages() { return kLanguages; }

const TLanguage* LanguageNamed(const QString& code) {
  for (const TLanguage& l : kLanguages)
    if (code == QLatin1String(l.code)) return &l;
  return nullptr;
}

const TLanguage& LanguageFor(const QStringList& uiLanguages) {
  // The desktop lists the languages its user reads, most wanted first: the
  // first one the program has wins. "C" and "POSIX" name no language at all,
  // so they keep the default; a list of only other languages gets English.
  bool named = false;
  for (const QString& tag : uiLanguages) {
    const QString lang = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (lang.isEmpty() || lang == QLatin1String("c") || lang == QLatin1String("posix")) continue;
    named = true;
    if (const TLanguage* l = LanguageNamed(lang)) return *l;
  }
  return *LanguageNamed(QLatin1String(named ? "en" : "nl"));
}
