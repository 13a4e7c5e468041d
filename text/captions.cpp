#include "text/captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWidget>
#include <QtGlobal>
#include <cstring>
#include <span>

#include "text/about.h"
#include "text/catalog.h"

namespace {

// The Dutch texts are the reference: every key is here first, and the English
// table (captions_en.cpp) follows it key by key. Texts are UTF-8 literals.
const CatalogEntry kCatalog[] = {
    {"TForm1", ":apptitle", nullptr, "Vierkolom"},
    {"TForm1", ":game", nullptr, "&Spel"},
    {"TForm1", ":new", nullptr, "&Nieuw"},
    {"TForm1", ":exit", nullptr, "S&toppen"},
    {"TForm1", ":computer", nullptr, "Tegen de &computer..."},
    {"TForm1", ":twoplayers", nullptr, "T&wee spelers op deze computer"},
    {"TForm1", ":hint", nullptr, "T&ip"},
    {"TForm1", ":connection", nullptr, "&Verbinding"},
    {"TForm1", ":connect", nullptr, "&Verbinden..."},
    {"TForm1", ":disconnect", nullptr, "&Verbinding verbreken"},
    {"TForm1", ":listen", nullptr, "&Zoeken..."},
    {"TForm1", ":stoplistening", nullptr, "&Stop met zoeken"},
    {"TForm1", ":help", nullptr, "&Help"},
    {"TForm1", ":about", nullptr, "&Overt..."},
    // A check item: pieces fall into place, or appear at once.
    {"TForm1", ":animation", nullptr, "&Animatie"},
    // Undo and redo of moves at this computer; the keys are Ctrl+Z and Ctrl+Shift+Z.
    {"TForm1", ":undo", nullptr, "&Zet terug"},
    {"TForm1", ":redo", nullptr, "Zet &opnieuw"},
    // A check item: the first move alternates between games at this computer.
    {"TForm1", ":alternate", nullptr, "Om de &beurt beginnen"},
    {"TForm1", ":statistics", nullptr, "&Statistieken..."},

    // Status bar: %1 address, %2 port, %3 the game's state.
    {"TForm1", ":status.notconnected", nullptr, "Status: Niet verbonden"},
    {"TForm1", ":status.connected", nullptr, "Status: Verbonden met %1 op Port %2 - %3"},
    {"TForm1", ":status.connecting", nullptr, "Status: Wachten op connectie"},
    // A game at this computer: %1 which one, %2 the game's state.
    {"TForm1", ":status.local", nullptr, "Status: %1 - %2"},
    {"TForm1", ":title.computer", nullptr, "Spel tegen de computer (niveau %1)"},
    {"TForm1", ":title.twoplayers", nullptr, "Twee spelers op deze computer"},
    {"TForm1", ":computername", nullptr, "Computer"},
    // The second player at this computer when they give no name.
    {"TForm1", ":player2", nullptr, "Speler 2"},
    // %1 host name, %2 its first address, %3 port.
    {"TForm1", ":status.listening", nullptr, "Status: Zoeken naar een connectie: %1 (%2) op port %3"},
    {"TForm1", ":game.none", nullptr, "Geen spel"},
    {"TForm1", ":game.stopped", nullptr, "Spel gestopt"},
    {"TForm1", ":game.ownturn", nullptr, "Jouw zet"},
    {"TForm1", ":game.opponentturn", nullptr, "%1's zet"},
    // The computer's turn once it has lasted a moment.
    {"TForm1", ":game.thinking", nullptr, "%1 denkt na…"},
    // Own name, own wins, opponent's name, opponent's wins.
    {"TForm1", ":score", nullptr, "%1 %2 - %3 %4"},
    // The opponent's name until the opponent gives one.
    {"TForm1", ":nobody", nullptr, "geen"},

    // The chat log: a line typed here, and the notices about the opponent.
    {"TForm1", ":log.chat", nullptr, "%1: %2"},
    {"TForm1", ":log.quit", nullptr, ":: %1 heeft opgehouden"},
    {"TForm1", ":log.lost", nullptr, ":: De verbinding met %1 is verbroken: geen antwoord meer"},
    {"TForm1", ":log.named", nullptr, ":: Je bent nu verbonden met %1"},
    {"TForm1", ":log.draw", nullptr, ":: Gelijkspel"},
    // A paste into the chat input was longer than a line of the log: %1 the
    // characters kept.
    {"TForm1", ":log.pastecut", nullptr, ":: Het geplakte bericht is ingekort tot %1 tekens"},
    // The peer takes nothing in and much already waits for it: %1 its name.
    {"TForm1", ":log.notreading", nullptr, ":: %1 leest niet mee: je bericht is niet verstuurd en staat nog in het invoerveld"},

    {"TForm1", ":won", nullptr, "Je hebt gewonnen"},
    // Two players at one window: whoever won, by name.
    {"TForm1", ":won.named", nullptr, "%1 heeft gewonnen"},
    {"TForm1", ":quit.local", nullptr, "Stoppen"},
    // The hint: %1 the column, %2 what it leads to.
    {"TForm1", ":log.hint", nullptr, ":: Tip: kolom %1 - %2"},
    {"TForm1", ":hint.win", nullptr, "winst in %1 zetten"},
    {"TForm1", ":hint.win1", nullptr, "winst in 1 zet"},
    {"TForm1", ":hint.loss", nullptr, "verlies in %1 zetten"},
    {"TForm1", ":hint.loss1", nullptr, "verlies in 1 zet"},
    {"TForm1", ":hint.draw", nullptr, "gelijkspel"},
    // Early in the game the outcome may be known before the number of moves.
    {"TForm1", ":hint.winsome", nullptr, "winst"},
    {"TForm1", ":hint.losssome", nullptr, "verlies"},
    // An opening the computer cannot see through yet: the column is its best guess.
    {"TForm1", ":hint.unclear", nullptr, "nog niet te overzien"},
    // The analysis board, the review of a game, positions in and out.
    {"TForm1", ":analysis", nullptr, "Anal&yse"},
    {"TForm1", ":review", nullptr, "&Partij bekijken..."},
    {"TForm1", ":copyposition", nullptr, "&Kopieer stelling"},
    {"TForm1", ":pasteposition", nullptr, "P&lak stelling"},
    {"TForm1", ":analysis.tip", nullptr,
     "Wat elke kolom waard is voor wie aan zet is: winst of verlies na zoveel eigen zetten, of remise"},
    // Under a column: %1 the own moves until four is made, this one included.
    {"TForm1", ":analysis.win", nullptr, "winst %1"},
    // %1 the own moves, this one included, before the other side makes four.
    {"TForm1", ":analysis.loss", nullptr, "verlies %1"},
    {"TForm1", ":analysis.draw", nullptr, "remise"},
    // Beyond the time the board allows: the outcome without its number of moves.
    {"TForm1", ":analysis.winsome", nullptr, "winst"},
    {"TForm1", ":analysis.losssome", nullptr, "verlies"},
    {"TForm1", ":analysis.pending", nullptr, "…"},
    {"TForm1", ":analysis.unknown", nullptr, "?"},
    // A pasted text that is no position: %1 the reason.
    {"TForm1", ":paste.invalid", nullptr,
     "Dit is geen stelling: %1.\n\nEen stelling is de reeks kolommen (1 tot en met 7) waarin vanaf het lege bord "
     "is gespeeld, bijvoorbeeld 4453."},
    {"TForm1", ":paste.empty", nullptr, "het klembord bevat geen tekst"},
    {"TForm1", ":paste.toolong", nullptr, "de tekst is te lang voor een stelling (%1 tekens; een partij heeft hoogstens 42 zetten)"},
    // %1 the number of the move, %2 the character.
    {"TForm1", ":paste.notacolumn", nullptr, "zet %1 ('%2') is geen kolom 1-7"},
    {"TForm1", ":paste.gamewon", nullptr, "zet %1 ('%2') komt na de winst: het spel was al uit"},
    {"TForm1", ":paste.columnfull", nullptr, "zet %1 ('%2'): kolom %2 is vol"},
    {"TForm1", ":paste.over", nullptr, "het spel is al uit: er is geen zet meer te spelen"},
    {"TForm1", ":ask.endlocal", nullptr, "Het spel op deze computer stoppen?"},
    {"TForm1", ":ask.disconnect", nullptr, "De verbinding met je tegenstander verbreken?"},
    {"TForm1", ":lost", nullptr, "Je hebt verloren"},
    {"TForm1", ":ask.stopgame", nullptr, "Weet je zeker dat je wilt stoppen met het huidige spel?"},
    // Closing the window or Spel > Stoppen while a game runs.
    {"TForm1", ":ask.quit", nullptr, "Er is een spel bezig. Wil je toch stoppen?"},
    {"TForm1", ":err.noport", nullptr, "Geen port opgegeven"},
    {"TForm1", ":err.noaddress", nullptr, "geen adres opgegeven"},
    {"TForm1", ":err.nohost", nullptr, "Kan host niet vinden"},
    {"TForm1", ":err.portinuse", nullptr, "Die port is al in gebruik. Probeer te zoeken op een andere port"},
    // The socket library's own words, in English as its users always saw them.
    {"TForm1", ":err.startup", nullptr, "Unable to perform WSAStartup"},
    {"TForm1", ":err.cleanup", nullptr, "Unable to perform WSACleanup"},
    {"TForm1", ":err.accept", nullptr, "Unable to accept connection"},
    {"TForm1", ":err.notinteger", nullptr, "'%1' is not a valid integer value."},
    {"TForm1", ":box.winsock", nullptr, "Winsock Error"},

    // The call a socket error box names after "in function".
    {"TForm1", ":call.connectsocket", nullptr, "Connect(Socket)"},
    {"TForm1", ":call.connectselect", nullptr, "Connect(WSAASyncSelect)"},
    {"TForm1", ":call.connect", nullptr, "Connect(Connect)"},
    {"TForm1", ":call.listensocket", nullptr, "Listen(Socket)"},
    {"TForm1", ":call.bind", nullptr, "Listen(Bind)"},
    {"TForm1", ":call.listen", nullptr, "Listen(Listen)"},
    // "Liten" is deliberate: the box has always read so, and players quote it.
    {"TForm1", ":call.listenselect", nullptr, "Liten(WSAASyncSelect)"},
    {"TForm1", ":call.close", nullptr, "Disconnect (closesocket)"},

    // What a screen reader says of the board and the chat pane. %1 column,
    // %2 row (1 at the bottom), %3 what the cell holds.
    {"TForm1", ":a11y.board", nullptr, "Speelbord"},
    {"TForm1", ":a11y.boardhelp", nullptr, "Cijfers 1 tot 7 of pijltjes en Enter: een stuk laten vallen"},
    {"TForm1", ":a11y.column", nullptr, "kolom %1"},
    {"TForm1", ":a11y.cell", nullptr, "kolom %1, rij %2: %3"},
    {"TForm1", ":a11y.empty", nullptr, "leeg"},
    {"TForm1", ":a11y.own", nullptr, "geel"},
    {"TForm1", ":a11y.opponent", nullptr, "rood"},
    {"TForm1", ":a11y.full", nullptr, "vol"},
    {"TForm1", ":a11y.chatlog", nullptr, "Chatberichten"},
    {"TForm1", ":a11y.chatinput", nullptr, "Chatbericht"},
    {"TForm1", ":a11y.status", nullptr, "Status"},
    // Announced after a move: %1 column, %2 row; for the opponent's, %1 is the
    // opponent's name. The turn or the result follows after a full stop.
    {"TForm1", ":say.ownmove", nullptr, "Jij: kolom %1, rij %2"},
    {"TForm1", ":say.opponentmove", nullptr, "%1: kolom %2, rij %3"},
    {"TForm1", ":say.draw", nullptr, "Gelijkspel"},
    {"TForm1", ":say.newgame", nullptr, "Nieuw spel"},
    // After an undo: one move, or %1 moves, taken back.
    {"TForm1", ":say.undo1", nullptr, "Zet teruggenomen"},
    {"TForm1", ":say.undo", nullptr, "%1 zetten teruggenomen"},

    {"TForm2", ":connect", nullptr, "Verbinden..."},
    // "Addres:" and "Post:" (below) are deliberate: the dialogs have always read so.
    {"TForm2", ":address", nullptr, "Addres:"},
    {"TForm2", ":port", nullptr, "Port:"},
    {"TForm2", ":ok", nullptr, "OK"},
    {"TForm2", ":cancel", nullptr, "Annuleren"},

    // The games that others publish on the local network, beside the address.
    {"TForm2", ":games.name", nullptr, "Spel van"},
    {"TForm2", ":games.host", nullptr, "Computer"},
    {"TForm2", ":games.port", nullptr, "Port"},
    {"TForm2", ":games.none", nullptr, "Geen spellen gevonden op het netwerk"},

    {"TForm3", ":listen", nullptr, "Zoeken"},
    {"TForm3", ":port", nullptr, "Post:"},
    {"TForm3", ":ok", nullptr, "OK"},
    {"TForm3", ":cancel", nullptr, "Annuleren"},

    // The log of finding games on the network (standard error); %1 the reason,
    // in the words of the system's libraries.
    {"Discovery", ":log.unavailable", nullptr, "Spellen op het netwerk zijn niet te zien: %1"},
    {"Discovery", ":log.notpublished", nullptr, "Het spel kon niet op het netwerk worden aangeboden: %1"},
    {"Discovery", ":why.nobus", nullptr, "geen systeem-D-Bus (%1)"},
    {"Discovery", ":why.nodaemon", nullptr, "de DNS-SD-dienst (avahi-daemon) draait niet"},
    {"Discovery", ":why.noanswer", nullptr, "de DNS-SD-dienst (avahi-daemon) antwoordt niet (%1)"},
    {"Discovery", ":why.notbuilt", nullptr, "gebouwd zonder Avahi"},
    // The instance name of a game whose player gave no name.
    {"Discovery", ":nameless", nullptr, "Vierkolom"},

    {"TForm4", ":name", nullptr, "Naam"},
    {"TForm4", ":prompt", nullptr, "Voer je naam in:"},
    {"TForm4", ":player", nullptr, "Speler"},
    {"TForm4", ":ok", nullptr, "OK"},

    {"TForm5", ":play_again", nullptr, "Nogmaals spelen"},
    // The message is set by the code that shows the dialog; until then it is empty.
    {"TForm5", ":message", nullptr, ""},
    {"TForm5", ":again", nullptr, "Nogmaals spelen"},
    {"TForm5", ":quit", nullptr, "Verbinding verbroken"},

    {"TComputerDialog", ":computer", nullptr, "Tegen de computer"},
    {"TComputerDialog", ":level", nullptr, "&Niveau:"},
    {"TComputerDialog", ":level1", nullptr, "1 - Beginner"},
    {"TComputerDialog", ":level2", nullptr, "2 - Makkelijk"},
    {"TComputerDialog", ":level3", nullptr, "3 - Gemiddeld"},
    {"TComputerDialog", ":level4", nullptr, "4 - Gevorderd"},
    {"TComputerDialog", ":level5", nullptr, "5 - Sterk"},
    {"TComputerDialog", ":level6", nullptr, "6 - Meester"},
    {"TComputerDialog", ":level7", nullptr, "7 - Perfect"},
    {"TComputerDialog", ":youbegin", nullptr, "&Jij begint"},
    {"TComputerDialog", ":computerbegins", nullptr, "De c&omputer begint"},
    {"TComputerDialog", ":ok", nullptr, "OK"},
    {"TComputerDialog", ":cancel", nullptr, "Annuleren"},

    // Spel > Statistieken...: the games over every run, per opponent.
    {"TStatisticsDialog", ":statistics", nullptr, "Statistieken"},
    {"TStatisticsDialog", ":opponent", nullptr, "Tegenstander"},
    {"TStatisticsDialog", ":won", nullptr, "Gewonnen"},
    {"TStatisticsDialog", ":drawn", nullptr, "Gelijk"},
    {"TStatisticsDialog", ":lost", nullptr, "Verloren"},
    // %1 the level.
    {"TStatisticsDialog", ":computer", nullptr, "Computer (niveau %1)"},
    {"TStatisticsDialog", ":twoplayers", nullptr, "Twee spelers op deze computer"},
    {"TStatisticsDialog", ":none", nullptr, "Nog geen spellen gespeeld."},
    {"TStatisticsDialog", ":reset", nullptr, "&Wissen"},
    {"TStatisticsDialog", ":close", nullptr, "Sluiten"},
    {"TStatisticsDialog", ":ask.reset", nullptr, "Alle statistieken wissen?"},

    // The review of a game.
    {"TReviewDialog", ":title", nullptr, "Partij bekijken"},
    {"TReviewDialog", ":moves", nullptr, "&Zetten:"},
    {"TReviewDialog", ":start", nullptr, "Beginstelling"},
    // %1 the number of the move, %2 who played it, %3 the column.
    {"TReviewDialog", ":move", nullptr, "%1. %2: kolom %3"},
    {"TReviewDialog", ":first", nullptr, "&Begin"},
    {"TReviewDialog", ":back", nullptr, "&Terug"},
    {"TReviewDialog", ":forward", nullptr, "&Verder"},
    {"TReviewDialog", ":last", nullptr, "&Einde"},
    {"TReviewDialog", ":close", nullptr, "Sluiten"},
    // %1 the number of moves in the game.
    {"TReviewDialog", ":atstart", nullptr, "Beginstelling (%1 zetten)"},
    {"TReviewDialog", ":atmove", nullptr, "Na zet %1 van %2"},
    // %1 the number of the move, %2 its column.
    {"TReviewDialog", ":winaway", nullptr, "zet %1 (kolom %2) gaf de winst weg"},
    {"TReviewDialog", ":drawaway", nullptr, "zet %1 (kolom %2) gaf de remise weg"},
    // Behind a move in the list.
    {"TReviewDialog", ":mark.winaway", nullptr, "gaf de winst weg"},
    {"TReviewDialog", ":mark.drawaway", nullptr, "gaf de remise weg"},
    {"TReviewDialog", ":judging", nullptr, "De partij wordt doorgerekend…"},
    {"TReviewDialog", ":nochange", nullptr, "Geen zet veranderde de uitkomst."},
    {"TReviewDialog", ":nochangeknown", nullptr,
     "Geen zet veranderde de uitkomst, voor zover na te gaan: de vroegste stellingen zijn te diep om door te rekenen."},

    {"TForm6", ":about", nullptr, "Informatie Vierkolom"},
    {"TForm6", ":application", nullptr, "Vierkolom (Nederlandse versie)"},
    // The heading as the dialog builds it: %1 program, %2 edition.
    {"TForm6", ":heading", nullptr, "%1 (%2)"},
    {"TForm6", ":edition", nullptr, "Nederlandse versie"},
    {"TForm6", ":copyright", nullptr, AboutCopyright},
    {"TForm6", ":byline", "Label3", AboutProgrammerByline},
    {"TForm6", ":web", "Label4", AboutProgrammerUrl},
    {"TForm6", ":byline", "Label5", AboutTranslatorByline},
    {"TForm6", ":web", "Label6", AboutTranslatorUrl},
    {"TForm6", ":ok", nullptr, "OK"},

    // Printed in the terminal, before any window: `vierkolom --help`, and an
    // argument the program does not know (%1, escaped).
    {"CommandLine", ":usage", nullptr,
     "Gebruik: vierkolom [--lang nl|en]\n"
     "Vier op een rij tegen de computer (zeven niveaus), met z'n tweeën aan deze\n"
     "computer of tegen een speler op het netwerk, met chat.\n"
     "\n"
     "  --lang nl|en  de taal van het spel, wat de desktop ook zegt\n"
     "  -h, --help    deze hulp tonen en stoppen\n"
     "  --version     de versie tonen en stoppen\n"
     "\n"
     "De standaardopties van Qt (zoals -platform en -style) werken ook.\n"
     "Instellingen: ~/.config/vierkolom/vierkolom.conf. Zie ook vierkolom(6).\n"},
    {"CommandLine", ":unknownoption", nullptr, "vierkolom: onbekende optie '%1'\nZie 'vierkolom --help'.\n"},
    {"CommandLine", ":unexpected", nullptr, "vierkolom: onverwacht argument '%1'\nZie 'vierkolom --help'.\n"},
};

TLanguage& language() {
  static TLanguage current = TLanguage::Dutch;
  return current;
}

const CatalogEntry* findIn(std::span<const CatalogEntry> table, const char* form, const char* key,
                           const char* object) {
  const CatalogEntry* any = nullptr;
  for (const CatalogEntry& e : table) {
    if (std::strcmp(e.form, form) != 0 || std::strcmp(e.key, key) != 0) continue;
    if (e.object == nullptr) any = &e;
    else if (object && std::strcmp(e.object, object) == 0) return &e;
  }
  return any;
}

// A key the English table lacks shows its Dutch text rather than nothing; the
// catalog's tests name every such key.
const CatalogEntry* find(const char* form, const char* key, const char* object) {
  const CatalogEntry* dutch = findIn(DutchCatalog(), form, key, object);
  if (language() == TLanguage::English && dutch) {
    const CatalogEntry* english = findIn(EnglishCatalog(), form, key, object);
    if (english) return english;
  }
  return dutch;
}

bool isKey(const QString& s) { return s.size() > 1 && s.startsWith(QLatin1Char(':')); }

// Replaces s when it is a key; counts keys that the catalog lacks.
template <typename Setter>
void replace(const QString& s, const char* form, const QObject* obj, int& missing, Setter set) {
  if (!isKey(s)) return;
  const QByteArray key = s.toUtf8();
  const QByteArray name = obj->objectName().toUtf8();
  const CatalogEntry* e = find(form, key.constData(), name.isEmpty() ? nullptr : name.constData());
  if (!e) ++missing;
  set(e ? QString::fromUtf8(e->text) : QString());
}

}  // namespace

std::span<const CatalogEntry> DutchCatalog() { return kCatalog; }

namespace {

// Qt's own texts (the buttons of a question, an edit's context menu) in the
// same language, from the system's Qt translations; without those installed
// they stay English. English needs none: it is Qt's own language.
void useQtTranslations(TLanguage language) {
  static QPointer<QTranslator> installed;
  if (!QCoreApplication::instance()) return;
  delete installed;  // also takes it out of the application
  if (language != TLanguage::Dutch) return;
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (qt->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
    installed = qt;
  } else {
    delete qt;
  }
}

}  // namespace

void SetLanguage(TLanguage language_) {
  language() = language_;
  useQtTranslations(language_);
}
TLanguage CurrentLanguage() { return language(); }

TLanguage LanguageFor(const QStringList& uiLanguages) {
  // The desktop lists the languages its user reads, most wanted first: the
  // first one the program has wins. "C" and "POSIX" name no language at all,
  // so they keep the default; a list of only other languages gets English.
  bool named = false;
  for (const QString& tag : uiLanguages) {
    const QString lang = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (lang.isEmpty() || lang == QLatin1String("c") || lang == QLatin1String("posix")) continue;
    named = true;
    if (lang == QLatin1String("nl")) return TLanguage::Dutch;
    if (lang == QLatin1String("en")) return TLanguage::English;
  }
  return named ? TLanguage::English : TLanguage::Dutch;
}

std::optional<TLanguage> LanguageNamed(const QString& code) {
  if (code == QLatin1String("nl")) return TLanguage::Dutch;
  if (code == QLatin1String("en")) return TLanguage::English;
  return std::nullopt;
}

QString Caption(const char* form, const char* key, const char* object) {
  const CatalogEntry* e = find(form, key, object);
  if (!e) qWarning("No text for %s %s", form, key);
  return e ? QString::fromUtf8(e->text) : QString();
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
