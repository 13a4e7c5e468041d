// The English texts: one entry for every key of the Dutch catalog, in the
// same order, so a new key is translated next to where its Dutch text went in.
// The catalog, not Qt's .ts files: the windows already carry keys, not source
// texts, and a key with the window and the control that share it (":byline" on
// two labels) is the catalog's own addressing; lupdate could not find texts in
// a table, and lrelease would be a second build tool for the same two columns.
// Menu access letters are unique within each menu, as in Dutch.
#include "text/about.h"
#include "text/catalog.h"

namespace {

const CatalogEntry kEnglish[] = {
    {"TForm1", ":apptitle", nullptr, "Vierkolom"},
    {"TForm1", ":game", nullptr, "&Game"},
    {"TForm1", ":new", nullptr, "&New"},
    {"TForm1", ":exit", nullptr, "E&xit"},
    {"TForm1", ":computer", nullptr, "Against the &computer..."},
    {"TForm1", ":twoplayers", nullptr, "T&wo players at this computer"},
    {"TForm1", ":hint", nullptr, "&Hint"},
    {"TForm1", ":connection", nullptr, "&Connection"},
    {"TForm1", ":connect", nullptr, "&Connect..."},
    {"TForm1", ":disconnect", nullptr, "&Disconnect"},
    {"TForm1", ":listen", nullptr, "&Listen..."},
    {"TForm1", ":stoplistening", nullptr, "&Stop listening"},
    {"TForm1", ":help", nullptr, "&Help"},
    {"TForm1", ":about", nullptr, "&About..."},
    {"TForm1", ":animation", nullptr, "&Animation"},
    {"TForm1", ":undo", nullptr, "&Undo move"},
    {"TForm1", ":redo", nullptr, "&Redo move"},
    {"TForm1", ":alternate", nullptr, "Alternate the &first move"},
    {"TForm1", ":statistics", nullptr, "&Statistics..."},

    {"TForm1", ":status.notconnected", nullptr, "Status: Not connected"},
    {"TForm1", ":status.connected", nullptr, "Status: Connected to %1 on port %2 - %3"},
    {"TForm1", ":status.connecting", nullptr, "Status: Waiting for the connection"},
    {"TForm1", ":status.local", nullptr, "Status: %1 - %2"},
    {"TForm1", ":title.computer", nullptr, "Game against the computer (level %1)"},
    {"TForm1", ":title.twoplayers", nullptr, "Two players at this computer"},
    {"TForm1", ":computername", nullptr, "Computer"},
    {"TForm1", ":player2", nullptr, "Player 2"},
    {"TForm1", ":status.listening", nullptr, "Status: Waiting for a player: %1 (%2) on port %3"},
    {"TForm1", ":game.none", nullptr, "No game"},
    {"TForm1", ":game.stopped", nullptr, "Game stopped"},
    {"TForm1", ":game.ownturn", nullptr, "Your move"},
    // Not "%1's": names ending in s read better this way.
    {"TForm1", ":game.opponentturn", nullptr, "%1 to move"},
    {"TForm1", ":score", nullptr, "%1 %2 - %3 %4"},
    {"TForm1", ":nobody", nullptr, "nobody"},

    {"TForm1", ":log.chat", nullptr, "%1: %2"},
    {"TForm1", ":log.quit", nullptr, ":: %1 has left"},
    {"TForm1", ":log.lost", nullptr, ":: The connection to %1 was lost: no answer any more"},
    {"TForm1", ":log.named", nullptr, ":: You are now connected to %1"},
    {"TForm1", ":log.draw", nullptr, ":: Draw"},

    {"TForm1", ":won", nullptr, "You have won"},
    {"TForm1", ":won.named", nullptr, "%1 has won"},
    {"TForm1", ":quit.local", nullptr, "Stop"},
    {"TForm1", ":log.hint", nullptr, ":: Hint: column %1 - %2"},
    {"TForm1", ":hint.win", nullptr, "a win in %1 moves"},
    {"TForm1", ":hint.win1", nullptr, "a win in 1 move"},
    {"TForm1", ":hint.loss", nullptr, "a loss in %1 moves"},
    {"TForm1", ":hint.loss1", nullptr, "a loss in 1 move"},
    {"TForm1", ":hint.draw", nullptr, "a draw"},
    {"TForm1", ":hint.winsome", nullptr, "a win"},
    {"TForm1", ":hint.losssome", nullptr, "a loss"},
    {"TForm1", ":hint.unclear", nullptr, "too early to tell"},
    {"TForm1", ":ask.endlocal", nullptr, "Stop the game at this computer?"},
    {"TForm1", ":ask.disconnect", nullptr, "Disconnect from your opponent?"},
    {"TForm1", ":lost", nullptr, "You have lost"},
    {"TForm1", ":ask.stopgame", nullptr, "Are you sure you want to stop the current game?"},
    {"TForm1", ":ask.quit", nullptr, "A game is under way. Quit anyway?"},
    {"TForm1", ":err.noport", nullptr, "No port given"},
    {"TForm1", ":err.noaddress", nullptr, "No address given"},
    {"TForm1", ":err.nohost", nullptr, "Cannot find the host"},
    {"TForm1", ":err.portinuse", nullptr, "That port is already in use. Try listening on another port"},
    {"TForm1", ":err.startup", nullptr, "Unable to perform WSAStartup"},
    {"TForm1", ":err.cleanup", nullptr, "Unable to perform WSACleanup"},
    {"TForm1", ":err.accept", nullptr, "Unable to accept connection"},
    {"TForm1", ":err.notinteger", nullptr, "'%1' is not a valid integer value."},
    {"TForm1", ":box.winsock", nullptr, "Winsock Error"},

    {"TForm1", ":call.connectsocket", nullptr, "Connect(Socket)"},
    {"TForm1", ":call.connectselect", nullptr, "Connect(WSAASyncSelect)"},
    {"TForm1", ":call.connect", nullptr, "Connect(Connect)"},
    {"TForm1", ":call.listensocket", nullptr, "Listen(Socket)"},
    {"TForm1", ":call.bind", nullptr, "Listen(Bind)"},
    {"TForm1", ":call.listen", nullptr, "Listen(Listen)"},
    // Kept as the Dutch edition has it: players quote the box as it reads.
    {"TForm1", ":call.listenselect", nullptr, "Liten(WSAASyncSelect)"},
    {"TForm1", ":call.close", nullptr, "Disconnect (closesocket)"},

    {"TForm1", ":a11y.board", nullptr, "Board"},
    {"TForm1", ":a11y.boardhelp", nullptr, "Digits 1 to 7, or arrows and Enter: drop a piece"},
    {"TForm1", ":a11y.column", nullptr, "column %1"},
    {"TForm1", ":a11y.cell", nullptr, "column %1, row %2: %3"},
    {"TForm1", ":a11y.empty", nullptr, "empty"},
    {"TForm1", ":a11y.own", nullptr, "yellow"},
    {"TForm1", ":a11y.opponent", nullptr, "red"},
    {"TForm1", ":a11y.full", nullptr, "full"},
    {"TForm1", ":a11y.chatlog", nullptr, "Chat messages"},
    {"TForm1", ":a11y.chatinput", nullptr, "Chat message"},
    {"TForm1", ":a11y.status", nullptr, "Status"},
    {"TForm1", ":say.ownmove", nullptr, "You: column %1, row %2"},
    {"TForm1", ":say.opponentmove", nullptr, "%1: column %2, row %3"},
    {"TForm1", ":say.draw", nullptr, "Draw"},
    {"TForm1", ":say.newgame", nullptr, "New game"},
    {"TForm1", ":say.undo1", nullptr, "Move taken back"},
    {"TForm1", ":say.undo", nullptr, "%1 moves taken back"},

    {"TForm2", ":connect", nullptr, "Connect..."},
    {"TForm2", ":address", nullptr, "Address:"},
    {"TForm2", ":port", nullptr, "Port:"},
    {"TForm2", ":ok", nullptr, "OK"},
    {"TForm2", ":cancel", nullptr, "Cancel"},
    {"TForm2", ":games.name", nullptr, "Game of"},
    {"TForm2", ":games.host", nullptr, "Computer"},
    {"TForm2", ":games.port", nullptr, "Port"},
    {"TForm2", ":games.none", nullptr, "No games found on the network"},

    {"TForm3", ":listen", nullptr, "Listen"},
    {"TForm3", ":port", nullptr, "Port:"},
    {"TForm3", ":ok", nullptr, "OK"},
    {"TForm3", ":cancel", nullptr, "Cancel"},

    {"TForm4", ":name", nullptr, "Name"},
    {"TForm4", ":prompt", nullptr, "Enter your name:"},
    {"TForm4", ":player", nullptr, "Player"},
    {"TForm4", ":ok", nullptr, "OK"},

    {"TForm5", ":play_again", nullptr, "Play again"},
    {"TForm5", ":message", nullptr, ""},
    {"TForm5", ":again", nullptr, "Play again"},
    {"TForm5", ":quit", nullptr, "Disconnect"},

    {"TForm7", ":computer", nullptr, "Against the computer"},
    {"TForm7", ":level", nullptr, "&Level:"},
    {"TForm7", ":level1", nullptr, "1 - Beginner"},
    {"TForm7", ":level2", nullptr, "2 - Easy"},
    {"TForm7", ":level3", nullptr, "3 - Medium"},
    {"TForm7", ":level4", nullptr, "4 - Advanced"},
    {"TForm7", ":level5", nullptr, "5 - Strong"},
    {"TForm7", ":level6", nullptr, "6 - Master"},
    {"TForm7", ":level7", nullptr, "7 - Perfect"},
    {"TForm7", ":youbegin", nullptr, "&You begin"},
    {"TForm7", ":computerbegins", nullptr, "The c&omputer begins"},
    {"TForm7", ":ok", nullptr, "OK"},
    {"TForm7", ":cancel", nullptr, "Cancel"},

    {"Discovery", ":log.unavailable", nullptr, "Games on the network cannot be seen: %1"},
    {"Discovery", ":log.notpublished", nullptr, "The game could not be offered on the network: %1"},
    {"Discovery", ":why.nobus", nullptr, "no system D-Bus (%1)"},
    {"Discovery", ":why.nodaemon", nullptr, "the DNS-SD service (avahi-daemon) is not running"},
    {"Discovery", ":why.noanswer", nullptr, "the DNS-SD service (avahi-daemon) does not answer (%1)"},
    {"Discovery", ":why.notbuilt", nullptr, "built without Avahi"},
    {"Discovery", ":nameless", nullptr, "Vierkolom"},

    {"TForm8", ":statistics", nullptr, "Statistics"},
    {"TForm8", ":opponent", nullptr, "Opponent"},
    {"TForm8", ":won", nullptr, "Won"},
    {"TForm8", ":drawn", nullptr, "Drawn"},
    {"TForm8", ":lost", nullptr, "Lost"},
    {"TForm8", ":computer", nullptr, "Computer (level %1)"},
    {"TForm8", ":twoplayers", nullptr, "Two players at this computer"},
    {"TForm8", ":none", nullptr, "No games played yet."},
    {"TForm8", ":reset", nullptr, "&Reset"},
    {"TForm8", ":close", nullptr, "Close"},
    {"TForm8", ":ask.reset", nullptr, "Reset all statistics?"},

    {"TForm6", ":about", nullptr, "About Vierkolom"},
    {"TForm6", ":application", nullptr, "Vierkolom (English version)"},
    {"TForm6", ":heading", nullptr, "%1 (%2)"},
    {"TForm6", ":edition", nullptr, "English version"},
    {"TForm6", ":copyright", nullptr, "\xC2\xA9 2026 Vierkolom project"},
    {"TForm6", ":byline", "Label3", "Program: Vierkolom team"},
    {"TForm6", ":web", "Label4", AboutProgrammerUrl},
    {"TForm6", ":byline", "Label5", "Translation: Vierkolom team"},
    {"TForm6", ":web", "Label6", AboutTranslatorUrl},
    {"TForm6", ":ok", nullptr, "OK"},

    {"CommandLine", ":usage", nullptr,
     "Usage: vierkolom [--lang nl|en]\n"
     "Four in a row against the computer (seven levels), two players at this\n"
     "computer, or against a player on the network, with chat.\n"
     "\n"
     "  --lang nl|en  the game's language, whatever the desktop says\n"
     "  -h, --help    show this help and exit\n"
     "  --version     show the version and exit\n"
     "\n"
     "Qt's standard options (such as -platform and -style) work too.\n"
     "Settings: ~/.config/vierkolom/vierkolom.conf. See also vierkolom(6).\n"},
    {"CommandLine", ":unknownoption", nullptr, "vierkolom: unknown option '%1'\nSee 'vierkolom --help'.\n"},
    {"CommandLine", ":unexpected", nullptr, "vierkolom: unexpected argument '%1'\nSee 'vierkolom --help'.\n"},
};

}  // namespace

// The span takes its length from the array itself, so a row added to or removed from the table
// needs no count changed here. Nothing is copied: the view points into an array with static
// storage, and it and its string literals stay valid for as long as the program runs, so a caller
// may keep the span or a text pointer from it. The array's name is local to this source file,
// which makes this function the way in for the lookup and for the tests, and the rows come out in
// the order they are written above.
std::span<const CatalogEntry> EnglishCatalog() { return kEnglish; }
