#include "app/settings.h"

#include <QSettings>
#include <QVariant>

namespace Settings {
namespace {

// Named explicitly rather than through the application's names, so that the
// tests and benchmarks, which name no application, share the program's file.
QSettings store() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "vierkolom", "vierkolom"); }

QString text(const char* key) { return store().value(QLatin1String(key)).toString(); }

void set(const char* key, const QVariant& value) {
  QSettings s = store();
  s.setValue(QLatin1String(key), value);
  // Written at once: a copy that is killed keeps what the player chose.
  s.sync();
}

}  // namespace

QString PlayerName() { return text("player/name"); }
void SetPlayerName(const QString& name) { set("player/name", name); }

QString Address() { return text("connect/address"); }
QString Port() { return text("connect/port"); }
void SetAddress(const QString& address, const QString& port) {
  set("connect/address", address);
  set("connect/port", port);
}
QString ListenPort() { return text("listen/port"); }
void SetListenPort(const QString& port) { set("listen/port", port); }

bool Animation() { return store().value(QStringLiteral("board/animation"), true).toBool(); }
void SetAnimation(bool on) { set("board/animation", on); }

int ComputerLevel(int fallback) {
  bool ok = false;
  const int level = store().value(QStringLiteral("computer/level")).toInt(&ok);
  return ok ? level : fallback;
}
void SetComputerLevel(int level) { set("computer/level", level); }

}  // namespace Settings
