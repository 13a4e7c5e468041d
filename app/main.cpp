#include <QApplication>

#include "app/tform1.h"
#include "net/discovery.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vierkolom"));
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("nl.vierkolom.Vierkolom"));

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
