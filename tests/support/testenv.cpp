// Linked into every test and benchmark program: what the program remembers
// goes to a temporary folder of the program's own, never to the user's config.
// A second run that is to read the first one's choices is started with
// VK_KEEP_CONFIG_HOME.
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

#include "forms.h"

namespace {

struct ConfigHome {
  QTemporaryDir dir;
  ConfigHome() {
    if (qEnvironmentVariableIsSet("VK_KEEP_CONFIG_HOME")) return;
    if (!dir.isValid()) qFatal("no temporary config folder: %s", qPrintable(dir.errorString()));
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
  }
};

// Before main: Qt reads the folder once, at the first use of the settings.
const ConfigHome configHome;

}  // namespace

void ForgetSettings() {
  // Only ever the temporary folder made above.
  if (qEnvironmentVariableIsSet("VK_KEEP_CONFIG_HOME") || !configHome.dir.isValid()) return;
  QDir(configHome.dir.path()).removeRecursively();
  QDir().mkpath(configHome.dir.path());
}
