// The program bench_startup launches: it starts, shows a main window, waits
// until the window is on screen and painted, then prints the moment (the
// system-wide monotonic clock, so the launcher can subtract its own start) and
// its resident memory, and ends.
//
// One source, built twice with the same flags so both measure exactly alike:
// bench_startup_bare shows a plain QMainWindow with a menu bar and a status
// bar, the least a program of this kind shows; bench_startup_vierkolom
// (VK_STARTUP_VIERKOLOM) shows the game's window, started as app/main.cpp
// starts it, with the name prompt answered the moment it is up.
#include <time.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#ifdef VK_STARTUP_VIERKOLOM
#include <QDialog>

#include "app/tform1.h"
#endif

namespace {

long residentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // A window that never shows is a failed run, not a slow one.
  QTimer::singleShot(10000, [] {
    std::fprintf(stderr, "the window was not shown within 10 s\n");
    std::exit(1);
  });

#ifdef VK_STARTUP_VIERKOLOM
  QApplication::setApplicationName(QStringLiteral("vierkolom"));
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("nl.vierkolom.Vierkolom"));
  QTimer answer;
  answer.setInterval(0);
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* prompt = qobject_cast<QDialog*>(QApplication::activeModalWidget())) prompt->accept();
  });
  answer.start();
  TForm1 window;
  answer.stop();
#else
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Venster"));
  QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Spel"));
  menu->addAction(QStringLiteral("&Nieuw"));
  menu->addAction(QStringLiteral("&Afsluiten"));
  window.statusBar()->showMessage(QStringLiteral("Status"));
  window.resize(565, 400);
#endif

  window.show();
  while (!window.windowHandle()->isExposed()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // The first paint may still be queued behind the exposure.
  QCoreApplication::processEvents();

  timespec shown{};
  ::clock_gettime(CLOCK_MONOTONIC, &shown);
  std::printf("shown_ns=%lld rss_kib=%ld\n", (long long)shown.tv_sec * 1000000000LL + shown.tv_nsec, residentKiB());
  return 0;
}
