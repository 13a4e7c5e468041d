/*
 * Watches key presses in the bar's menus and takes over a letter only when at least two visible
 * items share it; other keys go on to Qt. One filter object serves the menus that exist when
 * InstallMenuKeys runs.
 */
#include "app/menukeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

class TMenuKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* menu = qobject_cast<QMenu*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!menu || key->text().isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
      return false;
    const QChar letter = key->text().at(0).toUpper();
    if (!letter.isLetterOrNumber()) return false;
    QList<QAction*> all, enabled;
    // Disabled items count towards sharing but cannot be chosen, hence the two lists.
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      const QKeySequence mnemonic = QKeySequence::mnemonic(a->text());
      if (mnemonic.isEmpty() || QChar(mnemonic[0].key()).toUpper() != letter) continue;
      all << a;
      if (a->isEnabled()) enabled << a;
    }
    // An unshared letter is Qt's own business.
    if (all.size() < 2) return false;
    if (enabled.size() == 1) {
      menu->setActiveAction(enabled.first());
      // This event passes through the same filter again and is let through because its text is
      // empty.
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(menu, &enter);
    } else if (!enabled.isEmpty()) {
      // indexOf gives -1 when the highlight is elsewhere, so stepping starts at 0; with three
      // items, 2 wraps round to 0.
      const qsizetype at = enabled.indexOf(menu->activeAction());
      menu->setActiveAction(enabled.at((at + 1) % enabled.size()));
    }
    // The key is swallowed even if no sharing item is enabled, or Qt would act on it.
    return true;
  }
};

}  // namespace

void InstallMenuKeys(QMenuBar* bar) {
  // The bar is the parent and deletes the filter.
  auto* keys = new TMenuKeys(bar);
  for (QMenu* menu : bar->findChildren<QMenu*>()) menu->installEventFilter(keys);
}
