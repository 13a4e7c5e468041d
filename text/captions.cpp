#include "text/captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTranslator>
#include <QWidget>
#include <QtGlobal>
#include <atomic>
#include <memory>
#include <vector>

namespace {

// Every language's catalog, read once from the program's resources (where the
// build puts what lrelease made of translations/*.ts) on first use, from
// whichever thread asks first; after that they are only read.
const QTranslator& catalogOf(const TLanguage& language) {
  static const std::vector<std::unique_ptr<QTranslator>> catalogs = [] {
    std::vector<std::unique_ptr<QTranslator>> out;
    for (const TLanguage& l : Languages()) {
      auto t = std::make_unique<QTranslator>();
      if (!t->load(QLatin1String(l.catalog), QStringLiteral(":/i18n")))
        qWarning("No catalog for the language %s (%s.qm)", l.code, l.catalog);
      out.push_back(std::move(t));
    }
    return out;
  }();
  return *catalogs[&language - Languages().data()];
}

std::atomic<const TLanguage*>& language() {
  static std::atomic<const TLanguage*> current{&Languages()[0]};
  return current;
}

// The text in the language in use; a key it lacks (a new one, not yet
// translated) in English, which more players read than Dutch, and else in
// Dutch, the reference; null for a key the catalog does not have. Qt's own
// look-up tries the plain key when no text is marked for this object.
QString lookUp(const char* form, const char* key, const char* object) {
  for (const char* code : {static_cast<const char*>(nullptr), "en", "nl"}) {
    const TLanguage& l = code ? *LanguageNamed(QLatin1String(code)) : *language().load();
    const QString text = catalogOf(l).translate(form, key, object);
    if (!text.isNull()) return text;
  }
  return QString();
}

bool isKey(const QString& s) { return s.size() > 1 && s.startsWith(QLatin1Char(':')); }

// Replaces s when it is a key; counts keys that the catalog lacks.
template <typename Setter>
void replace(const QString& s, const char* form, const QObject* obj, int& missing, Setter set) {
  if (!isKey(s)) return;
  const QByteArray key = s.toUtf8();
  const QByteArray name = obj->objectName().toUtf8();
  const QString text = lookUp(form, key.constData(), name.isEmpty() ? nullptr : name.constData());
  if (text.isNull()) ++missing;
  set(text);
}

// Qt's own texts (the buttons of a question, an edit's context menu) in the
// same language, from the system's Qt translations; without those installed
// they stay English, Qt's own language.
void useQtTranslations(const TLanguage& language) {
  static QPointer<QTranslator> installed;
  if (!QCoreApplication::instance()) return;
  delete installed;  // also takes it out of the application
  if (!language.qtCatalog) return;
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (qt->load(QLatin1String(language.qtCatalog), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
    installed = qt;
  } else {
    delete qt;
  }
}

}  // namespace

void SetLanguage(const TLanguage& language_) {
  language() = &language_;
  useQtTranslations(language_);
}

bool SetLanguage(const QString& code) {
  const TLanguage* l = LanguageNamed(code);
  if (l) SetLanguage(*l);
  return l != nullptr;
}

const TLanguage& CurrentLanguage() { return *language().load(); }

QString Caption(const char* form, const char* key, const char* object) {
  const QString text = lookUp(form, key, object);
  if (text.isNull()) qWarning("No text for %s %s", form, key);
  return text;
}

int ApplyCaptions(QWidget* window, const char* form) {
  int missing = 0;
  replace(window->windowTitle(), form, window, missing, [&](const QString& t) { window->setWindowTitle(t); });
  for (QLabel* w : window->findChildren<QLabel*>())
    replace(w->text(), form, w, missing, [&](const QString& t) { w->setText(t); });
  for (QAbstractButton* w : window->findChildren<QAbstractButton*>())
    replace(w->text(), form, w, missing, [&](const QString& t) { w->setText(t); });
  for (QLineEdit* w : window->findChildren<QLineEdit*>())
    replace(w->text(), form, w, missing, [&](const QString& t) { w->setText(t); });
  for (QMenu* w : window->findChildren<QMenu*>())
    replace(w->title(), form, w, missing, [&](const QString& t) { w->setTitle(t); });
  for (QAction* a : window->findChildren<QAction*>())
    replace(a->text(), form, a, missing, [&](const QString& t) { a->setText(t); });
  return missing;
}
