// One copy of the game for the router test (tests/portmap/): the real window
// on the offscreen platform, with the system's gateway (UPnP, NAT-PMP) as the
// program has it, run inside a network namespace of the test's own. It says
// on standard output what a player would see, one line each:
//   STATUS <status bar>   LOG <new chat log line>   STATE <connection state>
//   OPPONENT <name>       BOARD <cells taken>       INVITE <link copied>
// and takes commands on standard input, one a line:
//   listen PORT | connect ADDRESS PORT | move COLUMN | chat TEXT | invite |
//   paste LINK (into the connect dialog, which then connects) | stop | quit
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "app/portdialogs.h"
#include "app/tform1.h"
#include "net/portmapper.h"
#include "modal.h"

namespace {

void say(const QString& what, const QString& text) {
  std::printf("%s %s\n", qPrintable(what), qPrintable(text));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: portmap_peer NAME\n");
    return 2;
  }
  const QString name = QString::fromLocal8Bit(argv[1]);
  TPortMapper::Gateway = SystemGateway;
  QApplication app(argc, argv);
  TForm1::NamePrompt = [name](QWidget*) { return name; };
  ModalAnswerer modal;
  auto form = std::make_unique<TForm1>();
  // Shown, so that on a real display (QT_QPA_PLATFORM=xcb) it can be looked at.
  form->show();

  // What the player sees, said when it changes.
  QString status, opponent;
  int state = -1, cells = -1, logLines = 0;
  QTimer watch;
  watch.setInterval(20);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!form) return;
    const QString s = form->StatusBar1->Panels[0].Text;
    if (s != status) say(QStringLiteral("STATUS"), status = s);
    if (int(form->ConnState) != state) say(QStringLiteral("STATE"), QString::number(state = int(form->ConnState)));
    if (form->OpponentName != opponent) say(QStringLiteral("OPPONENT"), opponent = form->OpponentName);
    int taken = 0;
    for (int c = 1; c <= 7; ++c)
      for (int r = 1; r <= 6; ++r) taken += form->Board.at(c, r) != 0;
    if (taken != cells) say(QStringLiteral("BOARD"), QString::number(cells = taken));
    // The log's newest line is its first; lines come one at a time here.
    const QStringList log = form->Memo2->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = int(log.size()) - logLines - 1; i >= 0; --i) say(QStringLiteral("LOG"), log.at(i));
    logLines = int(log.size());
  });
  watch.start();

  QSocketNotifier input(0, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    std::string line;
    if (!std::getline(std::cin, line)) {
      input.setEnabled(false);
      form.reset();
      app.quit();
      return;
    }
    const QString command = QString::fromStdString(line).section(QLatin1Char(' '), 0, 0);
    const QString rest = QString::fromStdString(line).section(QLatin1Char(' '), 1);
    if (command == "listen") {
      form->PortText = rest;
      form->DoListen();
    } else if (command == "connect") {
      form->AddressText = rest.section(QLatin1Char(' '), 0, 0);
      form->PortText = rest.section(QLatin1Char(' '), 1, 1);
      form->DoConnect();
    } else if (command == "move") {
      const int column = rest.toInt();
      for (int r = 1; r <= 6; ++r) {
        if (form->Board.at(column, r) != 0) continue;
        form->PlacePiece(column, r);
        break;
      }
    } else if (command == "chat") {
      // Typed and sent with Return, as a player does.
      form->Memo1->setPlainText(rest);
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(form->Memo1, &enter);
    } else if (command == "invite") {
      form->CopyInvitation1->trigger();
      say(QStringLiteral("INVITE"), QGuiApplication::clipboard()->text());
    } else if (command == "paste") {
      // As a player pastes a link from a chat program into the connect dialog.
      QGuiApplication::clipboard()->setText(rest);
      modal.Then([](QWidget* w) {
        auto* d = qobject_cast<TForm2*>(w);
        if (!d) return;
        d->Edit1->clear();
        d->Edit1->setFocus();
        d->Edit1->paste();
        say(QStringLiteral("DIALOG"), d->Edit1->text() + QLatin1Char(' ') + d->NumberEdit1->text());
        d->accept();
      });
      QTimer::singleShot(0, form.get(), [&] { form->Connect1Click(); });
    } else if (command == "stop") {
      form->StopListening1Click();
    } else if (command == "quit") {
      // As the window closes: the connection goes with it, then the program
      // ends as main does, waiting a moment for the mapping's removal.
      form.reset();
      TPortMapper::WaitForRemovals(1000);
      say(QStringLiteral("GONE"), QString());
      app.quit();
    }
  });
  return app.exec();
}
