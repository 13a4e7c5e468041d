// The main window: a view of one game session and its connection. It builds
// the widgets, wires the session's and the connection's signals to them, and
// owns what a player sees and answers: status texts, the chat log, message
// boxes and every dialog. The game lives in TGameSession (game/session.h), the
// socket in TConnection (net/connection.h); the names below that tests and
// main use are that state, not copies of it.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/reviewdialog.h"
#include "app/scorepanel.h"
#include "app/sound.h"
#include "board/boardview.h"
#include "controls/chatinput.h"
#include "game/match.h"
#include "game/opponent.h"
#include "game/session.h"
#include "net/connection.h"
#include "net/connstate.h"
#include "net/packet.h"
#include "platform/winsock.h"

namespace vk::engine {
struct Hint;
class Position;
}  // namespace vk::engine

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QTimer;
class TFloatingPanel;
class TPanel;
class TStatusBar;
class TBoardAccess;
class TAnalysisRow;
class TAnalysisWorker;

// The program's icon, in every size it carries.
QIcon ProgramIcon();

// The main window: board, chat, status bar and menus.
class TForm1 : public QMainWindow {
  Q_OBJECT

  // First, so that the state's names below can refer to them.
  std::unique_ptr<TConnection> connection_;
  std::unique_ptr<TGameSession> session_;

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Asks the player's name at start-up, and the second player's at this
  // computer (who may not take the name `taken`, the first player's); each
  // proposes and keeps its own last name. Replaceable by tests.
  static std::function<QString(QWidget* owner)> NamePrompt;
  static std::function<QString(QWidget* owner, const QString& taken)> SecondNamePrompt;
  // How long the computer's turn lasts before the window says that it is
  // thinking: a quick answer should not flash the notice.
  static int ThinkingShownAfterMs;
  // Makes what plays the game's sounds for the window `owner`, at its first
  // sound while Spel > Geluid is on (MakeSoundOutput). Replaceable by tests,
  // which count them.
  static std::function<std::unique_ptr<TSoundOutput>(QWidget* owner)> SoundOutput;

  // --- Controls (object names as designed; tests find them by these) ---
  QMenuBar* MainMenu1 = nullptr;       // the menu bar
  QMenu* Game1 = nullptr;              // Spel
  QAction* New1 = nullptr;             // Spel > Nieuw
  QAction* Undo1 = nullptr;            // Spel > Zet terug (Ctrl+Z)
  QAction* Redo1 = nullptr;            // Spel > Zet opnieuw (Ctrl+Shift+Z)
  QAction* Computer1 = nullptr;        // Spel > Tegen de computer...
  QAction* TwoPlayers1 = nullptr;      // Spel > Twee spelers op deze computer
  QAction* Names1 = nullptr;           // Spel > Namen wijzigen...
  QAction* Demo1 = nullptr;            // Spel > Demo...
  QAction* Alternate1 = nullptr;       // Spel > Om de beurt beginnen (checkable)
  QAction* Hint1 = nullptr;            // Spel > Tip
  QAction* Animation1 = nullptr;       // Spel > Animatie (checkable)
  QAction* ClickAnywhere1 = nullptr;   // Spel > Klik in de hele kolom (checkable)
  QMenu* Theme1 = nullptr;             // Spel > Uiterlijk: one radio item per board theme
  QAction* Sound1 = nullptr;           // Spel > Geluid (checkable)
  QAction* Statistics1 = nullptr;      // Spel > Statistieken...
  QAction* Analysis1 = nullptr;        // Spel > Analyse (checkable; greyed in a network game)
  QAction* Review1 = nullptr;          // Spel > Partij bekijken...
  QMenu* Practice1 = nullptr;          // Oefenen
  QAction* Learn1 = nullptr;           // Oefenen > Leer van je fouten...
  QAction* Puzzles1 = nullptr;         // Oefenen > Puzzels...
  QAction* Line1 = nullptr;            // Oefenen > Winnende lijn tonen (checkable; greyed in a network game)
  QAction* SaveGame1 = nullptr;        // Spel > Partij opslaan...
  QAction* OpenGame1 = nullptr;        // Spel > Partij openen...
  QAction* Rules1 = nullptr;           // Help > Spelregels, F1
  QAction* CopyPosition1 = nullptr;    // Spel > Kopieer stelling
  QAction* PastePosition1 = nullptr;   // Spel > Plak stelling
  QAction* Exit1 = nullptr;            // Spel > Stoppen
  QMenu* Connection1 = nullptr;        // Verbinding
  QAction* Connect1 = nullptr;         // Verbinding > Verbinden...
  QAction* Disconnect1 = nullptr;      // Verbinding > Verbinding verbreken
  QAction* Listen1 = nullptr;          // Verbinding > Zoeken...
  QAction* StopListening1 = nullptr;   // Verbinding > Stop met zoeken
  QAction* CopyInvitation1 = nullptr;  // Verbinding > Uitnodiging kopiëren (while listening)
  TStatusBar* StatusBar1 = nullptr;    // status and score panels
  TFloatingPanel* FloatingPanel2 = nullptr;  // the chat pane
  QPlainTextEdit* Memo2 = nullptr;     // the chat log, newest line first
  TChatInput* Memo1 = nullptr;         // the chat input, at most a line the log shows
  TPanel* Panel1 = nullptr;            // the board's frame
  TBoardView* PaintBox1;               // the board
  TAnalysisRow* AnalysisRow = nullptr; // what each column is worth, under the board
  TAnalysisWorker* AnalysisWorker = nullptr;  // searches for AnalysisRow
  TAnalysisWorker* LineWorker = nullptr;      // the line of best play shown on the board

  // Set when start-up failed and the program is to end once its loop runs (main).
  bool QuitRequested = false;

  // --- The session's state ---
  TMatch& Match = session_->Match;                        // board, turn, score
  TBoard& Board = Match.Board;                            // the board
  TGameState& GameState = Match.State;                    // whose turn, or no game
  int32_t& PlayerWins = Match.OwnWins;                    // the player's score
  int32_t& OpponentWins = Match.OpponentWins;             // the opponent's score
  QString& PlayerName = session_->PlayerName;             // as given at start-up
  QString& OpponentName = session_->OpponentName;         // as shown
  std::unique_ptr<TOpponent>& Opponent = session_->Opponent;  // who plays against the player now

  // --- The connection's state ---
  TConnState& ConnState = connection_->State;             // not connected, listening, ...
  ws::SOCKET& Sock = connection_->Sock;                   // the one game socket
  QString& AddressText = connection_->AddressText;        // the peer's address as shown
  QString& PortText = connection_->PortText;              // the port as typed
  QString ListenStatus;                                   // the status line while listening
  sockaddr_in& SockAddr = connection_->SockAddr;          // the peer's or the listening address

  // --- The board's state ---
  TColor& OwnColour = PaintBox1->OwnColour;               // the player's pieces
  TColor& OpponentColour = PaintBox1->OpponentColour;     // the opponent's pieces
  TColor& BoardColour = PaintBox1->BoardColour;           // the board
  TColor& HoleColour = PaintBox1->HoleColour;             // an empty hole
  std::vector<TWinLine>& WinLines = PaintBox1->WinLines;  // the win lines shown
  int& HintColumn = PaintBox1->HintColumn;                // the hint's marked column; 0: none
  // Keys, the column marker, falling pieces and the screen reader's board.
  std::unique_ptr<TBoardAccess> BoardAccess;

  // The smallest window's inside (below the menu): a board of 7 by 6 holes
  // that can be hit, and the chat pane with its input line.
  static constexpr int MinimumClientWidth = 400;
  static constexpr int MinimumClientHeight = 280;
  // The score panel's width as designed, which it never goes below.
  static constexpr int DesignedScoreWidth = 100;
  // The chat log keeps this many of the newest lines, and of them no more
  // than this many bytes of text (two a character).
  static constexpr int MaxLogLines = 5000;
  static constexpr qint64 MaxLogBytes = 2 << 20;
  // The catalog's text for one of the main window's keys.
  static QString Text(const char* key);
  // What a hint in position p leads to, in words: "winst in 7 zetten", "gelijkspel", ...
  static QString HintOutcome(const vk::engine::Hint& hint, const vk::engine::Position& p);

  // Fills the status bar and the connection menu from the state; a network score ends with its connection.
  void UpdateStatus();
  // Enables the four connection menu items.
  void SetMenuState(bool connect, bool disconnect, bool listen, bool stopListening);
  // Sends a chat line to the opponent, only while connected.
  void SendChat(const QString& line);
  // The player's move into cell (c, r), when it is theirs to make.
  void PlacePiece(int c, int r) { session_->PlayAt(c, r); }
  // Starts a game that the player opens, and tells the opponent.
  void StartNewGame() { session_->StartNewGame(); }
  // The score panel's contents: both names, scores and colours.
  TScore Score() const;
  // The session, for tests that drive undo, redo and who begins.
  TGameSession& Session() { return *session_; }
  // The opponent's move into `column`, as if it had arrived.
  void OnOpponentMove(int column) { session_->OnOpponentMove(column); }
  // One packet from the other copy, as if it had arrived.
  void HandlePacket(const TDataPacket& packet);
  // Verbinding > Verbinden...: asks address and port, then connects.
  void Connect1Click();
  // Verbinding > Zoeken...: asks a port, then listens on it.
  void Listen1Click();
  // Connects to AddressText:PortText without the dialog.
  void DoConnect() { connection_->Connect(); }
  // Listens on PortText without the dialog.
  void DoListen() { connection_->Listen(PlayerName); }
  // The dotted address for a typed address or host name; the text itself when none.
  static QString ResolveAddress(const QString& text) { return TConnection::ResolveAddress(text); }
  // Verbinding > Verbinding verbreken: tells the peer, then closes.
  void Disconnect1Click();
  // Verbinding > Stop met zoeken.
  void StopListening1Click();
  // Verbinding > Uitnodiging kopiëren: the link to this game on the clipboard
  // (app/tform1invite.cpp).
  void CopyInvitation1Click();
  // The link to this listening game, with the best address known (the one
  // the world sees, once the router has opened the port); empty when none.
  QString Invitation() const;
  // An invitation from the command line: asks whether to connect to it,
  // since a link can come from anyone, then connects.
  void ConnectByInvitation(const QString& address, const QString& port);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Closing during a game asks first; over the network the other copy is told.
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The board's themes and the sounds (app/tform1sound.cpp): their menu
  // items, in the Spel menu as BuildWindow makes it; then their settings and
  // what plays when, before WireSession, so that a game's end sounds before
  // its box holds the window.
  void BuildLookAndSound();
  void WireLookAndSound();
  void PlaySound(TSound sound);
  std::unique_ptr<TSoundOutput> soundOutput_;

  // Window (app/tform1.cpp)
  void BuildWindow();
  void WireSession();
  void WireConnection();
  void FormCreate();
  void FormDestroy();
  void UpdateLocalStatus();
  void UpdateNetworkStatus();
  QString GameStateText() const;
  // The computer's turn: once it lasts, the status says that the computer
  // thinks and the board shows a busy pointer; both go with the turn.
  void UpdateThinking();
  QTimer* thinkingTimer_ = nullptr;
  bool thinkingShown_ = false;
  QString ScoreText() const;
  void ErrorBox(const QString& text);
  void FitStatusPanel();
  void Memo1KeyDown(int key);
  void LogLine(const QString& line);
  // Whether the end of the connection has been told (the peer's quit, a
  // lost link, a box, the player's own choice); reset by each connection.
  bool partingSaid_ = false;
  // The last hint in words, shown in the status bar until the position changes.
  QString hintText_;
  // Help > Spelregels while it is open.
  QPointer<QDialog> rules_;
  void ClearBoard();
  void SetPlayerName(const QString& name);

  // Games and the connection, as the player drives them (app/tform1play.cpp)
  void MoveMade(const TMoveOutcome& move);
  void GameEnded(const TMoveOutcome& move);
  void MovesTakenBack(const std::vector<TPlayedMove>& moves, TGameResult result);
  // Who the statistics count the current game against.
  QString StatisticsId() const;
  void New1Click();
  void Computer1Click();
  void TwoPlayers1Click();
  void Hint1Click();
  void EndLocalGame();
  bool LeaveCurrentGame();
  QString LocalTitle() const;
  void ConnectionChanged(TConnState before);
  // The analysis board, the review and positions in and out (app/tform1analysis.cpp)
  void BuildAnalysis();
  // After every change of the game: the menu's enabling, and the row's values
  // for the position on the board when a person here is to move.
  void RefreshAnalysis();
  void Review1Click();
 public:
  // Leer van je fouten on the game on the board, for `side` (0 the first
  // player, 1 the second; -1: the player here, or at one computer the side
  // of the first mistake).
  void LearnFromMistakes(int side = -1);
  // How many moves of the line of best play the board shows.
  static constexpr int LineShown = 8;
  void Puzzles1Click();

 private:
  // The moves the line on the board was asked for; empty with `lining_` false: none.
  std::string linedMoves_;
  bool lining_ = false;
  void Names1Click();
  void Demo1Click();
 public:
  // The computer plays both sides at these levels, a move every DemoPaceMs,
  // game after game, until a key or a click anywhere ends it (EndDemo).
  void StartDemo(int firstLevel, int secondLevel);
  void EndDemo();
  bool DemoRunning() const { return demoWatch_ != nullptr; }
  static int DemoPaceMs;

 private:
  // Sees every key and click of the application while the demo runs.
  QObject* demoWatch_ = nullptr;
  QString nameBeforeDemo_;
  // The second player's name at this window, asked; never the first's.
  QString AskSecondName();
  // The review of `moves`, `first` and `second` by name; `ownFirst`: the
  // first player in this window's own colour.
  void ShowReview(const std::string& moves, const QString& first, const QString& second, bool ownFirst);
  // The names and this window's colours for a dialog that shows the game
  // (the review, Leer van je fouten), the first player's stones first.
  TReviewDialog::Players ReviewPlayers(const QString& first, const QString& second, bool ownFirst) const;

  void SaveGame1Click();
  void OpenGame1Click();
 public:
  // The review of the game in the file at `path`, or a box saying why the
  // file is no game; for Partij openen and a file the desktop opens with us.
  void OpenGameFile(const QString& path);
  // Where Partij opslaan writes (empty: cancelled), proposing `proposed`,
  // and which file Partij openen reads; the desktop's file dialogs, replaced
  // by tests.
  static std::function<QString(QWidget* owner, const QString& proposed)> SaveFileChooser;
  static std::function<QString(QWidget* owner)> OpenFileChooser;

 private:
  void CopyPosition1Click();
  void PastePosition1Click();
  // The game's moves as column digits, up to a move into a full column (which
  // only a peer can make, and no position can show).
  std::string MovesPlayed() const;
  // The moves the row shows values for; empty with `analysing_` false: none.
  std::string analysedMoves_;
  bool analysing_ = false;
  void ConnectionFailed(const TConnectionError& error);
  // The listening address, put into words for the status bar.
  void ListenAddressChanged();

  QMenu* Help1 = nullptr;
  QAction* about1 = nullptr;
  QAction* N1 = nullptr;
  // The play-again dialog while it is open (a further loss meanwhile opens no
  // second one). The other player may start the next game
  // (or leave) before it is answered: it then closes by itself, with this
  // result, and its answer can no longer undo what the other side did.
  QPointer<QDialog> playAgain_;
  static constexpr int PlayAgainOvertaken = 2;
  void closePlayAgain();
};
