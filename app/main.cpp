#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "app/captions.h"
#include "app/tform1.h"
#include "net/discovery.h"

namespace {

// "--lang nl", "--lang en" or "--lang=…": the language whatever the desktop
// says. Returns false, having said why, for anything else after --lang.
bool chooseLanguage(const QStringList& arguments) {
  SetLanguage(LanguageFor(QLocale::system().uiLanguages()));
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    QString code;
    if (arguments[i] == QLatin1String("--lang")) code = i + 1 < arguments.size() ? arguments[++i] : QString();
    else if (arguments[i].startsWith(QLatin1String("--lang="))) code = arguments[i].mid(7);
    else continue;
    const std::optional<TLanguage> language = LanguageNamed(code);
    if (!language) {
      std::fprintf(stderr, "vierkolom: --lang takes nl or en, not '%s'\n", qPrintable(code));
      return false;
    }
    SetLanguage(*language);
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vierkolom"));
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("nl.vierkolom.Vierkolom"));
  if (!chooseLanguage(QApplication::arguments())) return 2;

  TForm1 Form1;
  Form1.show();
  if (Form1.QuitRequested) {
    // The socket library could not start: the window is shown for a moment only.
    QApplication::processEvents();
    return 1;
  }
  // Games on the network are looked for from the start, so the connect dialog
  // lists them when it opens; nothing here waits for the daemon.
  TDiscovery::Instance();
  return app.exec();
}
