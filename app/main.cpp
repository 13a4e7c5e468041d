#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "app/connectiontext.h"
#include "app/settings.h"
#include "app/tform1.h"
#include "engine/levels.h"
#include "net/discovery.h"
#include "net/invitation.h"
#include "net/portmapper.h"
#include "platform/msgbox.h"
#include "platform/printable.h"
#include "text/captions.h"

namespace {

// The options QApplication takes out of the arguments itself (its documented
// ones, written with one dash or two), and how each takes its value.
enum class QtValue { None, Next, NextOrEquals, Equals };
struct QtOption {
  const char* name;
  QtValue value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", QtValue::Next},           {"platformpluginpath", QtValue::Next},
    {"platformtheme", QtValue::Next},      {"plugin", QtValue::Next},
    {"qwindowgeometry", QtValue::Next},    {"qwindowicon", QtValue::Next},
    {"qwindowtitle", QtValue::Next},       {"geometry", QtValue::Next},
    {"title", QtValue::Next},              {"icon", QtValue::Next},
    {"display", QtValue::Next},            {"session", QtValue::Next},
    {"style", QtValue::NextOrEquals},      {"stylesheet", QtValue::NextOrEquals},
    {"qmljsdebugger", QtValue::Equals},    {"reverse", QtValue::None},
    {"widgetcount", QtValue::None},        {"nograb", QtValue::None},
    {"dograb", QtValue::None},
};

// How many arguments from `arg` on are one Qt option: 0 when it is none.
int qtOptionLength(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return 0;
  arg.remove_prefix(arg[1] == '-' ? 2 : 1);
  const size_t equals = arg.find('=');
  const std::string_view name = arg.substr(0, equals);
  for (const QtOption& o : kQtOptions) {
    if (name != o.name) continue;
    if (equals != std::string_view::npos) return o.value == QtValue::NextOrEquals || o.value == QtValue::Equals;
    return o.value == QtValue::None ? 1 : o.value == QtValue::Equals ? 0 : 2;
  }
  return 0;
}

// The port --connect takes when none is given: the connect dialog's own.
constexpr uint16_t DefaultPort = 1024;

// A game to join, from a link (a click in a browser or a chat program) or
// --connect; or what was wrong with the link, to be said once the window is up.
struct Invitation {
  QString address;
  QString port;
  QString error;
};

Invitation invitationFrom(std::string_view text, bool link) {
  const TInvitationRead read = ReadInvitation(text, link);
  // Said in a box or a terminal: escaped, whatever the link holds.
  const QString shown = QString::fromStdString(PrintableBytes(text));
  if (!read.Ok()) return {QString(), QString(), InvitationErrorText(shown, read.Error)};
  return {ShownInvitationAddress(read.Invitation), QString::number(read.Invitation.Port.value_or(DefaultPort)), {}};
}

void say(FILE* to, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, bytes.size(), to);
}

// The codes --lang takes ("nl|en|…") and each with its language's own name,
// from the table of languages.
QString languageCodes() {
  QStringList codes;
  for (const TLanguage& l : Languages()) codes << QString::fromUtf8(l.code);
  return codes.join(QLatin1Char('|'));
}
QString languageNames() {
  QStringList names;
  for (const TLanguage& l : Languages())
    names << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(l.code), QString::fromUtf8(l.name));
  return names.join(QLatin1String(", "));
}

// Reads the arguments before any QApplication exists, so that --help and
// --version answer in a terminal without a display. Chooses the language
// ("--lang nl", "--lang en" or "--lang=…", else the desktop's) and the game
// to join, if any. Returns the exit code when the program is to end here,
// having said what it had to.
// What else the window does once it is up: a demo, a saved game to review.
struct Start {
  bool demo = false;
  QString savedGame;
};

std::optional<int> readCommandLine(int argc, char* argv[], std::optional<Invitation>& join, Start& start) {
  SetLanguage(LanguageFor(QLocale::system().uiLanguages()));
  bool help = false;
  bool version = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else if (arg == "--lang" || arg.starts_with("--lang=")) {
      const std::string_view code = arg == "--lang" ? (i + 1 < argc ? argv[++i] : "") : arg.substr(7);
      const TLanguage* language = LanguageNamed(QString::fromLocal8Bit(code.data(), code.size()));
      if (!language) {
        say(stderr, Caption("CommandLine", ":badlanguage")
                        .arg(languageCodes(), QString::fromStdString(PrintableBytes(code))));
        return 2;
      }
      SetLanguage(*language);
    } else if (arg == "--connect" || arg.starts_with("--connect=")) {
      const std::string_view to = arg == "--connect" ? (i + 1 < argc ? argv[++i] : "") : arg.substr(10);
      join = invitationFrom(to, IsInvitationLink(to));
      // Typed in a terminal: said there, and nothing starts.
      if (!join->error.isEmpty()) {
        say(stderr, QStringLiteral("vierkolom: ") + join->error + QLatin1Char('\n'));
        return 2;
      }
    } else if (IsInvitationLink(arg)) {
      // A click on a link: the window says what is wrong with it.
      join = invitationFrom(arg, true);
    } else if (arg == "--demo") {
      start.demo = true;
    } else if (!arg.starts_with('-') && start.savedGame.isEmpty() &&
               (arg.starts_with("file://") || QFileInfo::exists(QString::fromLocal8Bit(arg.data(), arg.size())))) {
      // A saved game, as a path or as the file manager's file:// address
      // (the desktop entry passes %u); opened as the review once the name is asked.
      const QString text = QString::fromLocal8Bit(arg.data(), arg.size());
      start.savedGame = arg.starts_with("file://") ? QUrl(text).toLocalFile() : text;
    } else if (const int length = qtOptionLength(arg)) {
      i += length - 1;
    } else {
      const char* key = arg.starts_with('-') ? ":unknownoption" : ":unexpected";
      say(stderr, Caption("CommandLine", key).arg(QString::fromStdString(PrintableBytes(arg))));
      return 2;
    }
  }
  if (help) say(stdout, Caption("CommandLine", ":usage").arg(languageCodes(), languageNames()));
  else if (version) std::fputs("vierkolom " VK_VERSION "\n", stdout);
  else return std::nullopt;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fprintf(stderr, "vierkolom: %s\n", std::strerror(errno));
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::optional<Invitation> join;
  Start start;
  if (const std::optional<int> exitCode = readCommandLine(argc, argv, join, start)) return *exitCode;
  // The router opens the port of a listening game (tests run the program with
  // VK_NO_GATEWAY, so that it never asks the machine's own router).
  if (!qEnvironmentVariableIsSet("VK_NO_GATEWAY")) TPortMapper::Gateway = SystemGateway;
  QApplication app(argc, argv);
  // Again, now that Qt's own texts (Ja/Nee) can follow the language chosen above.
  SetLanguage(CurrentLanguage());
  QApplication::setApplicationName(QStringLiteral("vierkolom"));
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("nl.vierkolom.Vierkolom"));

  int code;
  {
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
    if (join) {
      // Once the window is up and the name asked, as for every start.
      QTimer::singleShot(0, &Form1, [&Form1, join = *join] {
        if (!join.error.isEmpty()) return MsgBox::Error(&Form1, join.error);
        Form1.ConnectByInvitation(join.address, join.port);
      });
    } else if (!start.savedGame.isEmpty()) {
      QTimer::singleShot(0, &Form1, [&Form1, path = start.savedGame] { Form1.OpenGameFile(path); });
    } else if (start.demo) {
      QTimer::singleShot(0, &Form1, [&Form1] {
        Form1.StartDemo(Settings::DemoLevel(0, vk::engine::kDefaultLevel),
                        Settings::DemoLevel(1, vk::engine::kDefaultLevel));
      });
    }
    code = app.exec();
  }
  // The window and its connection are gone: a normal end takes the router's
  // mapping with it, within a second; otherwise its lease runs out by itself.
  TPortMapper::WaitForRemovals(1000);
  return code;
}
