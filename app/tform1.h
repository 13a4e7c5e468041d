// The main window: the one owner of the board, the connection, both names and
// the score. Its operations live with the subsystem they belong to (board view
// and game flow in game/, the connection in net/), the state lives here.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/match.h"
#include "game/opponent.h"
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
class TFloatingPanel;
class TPanel;
class TPaintBox;
class TStatusBar;
class TBoardAccess;

using TColor = uint32_t;  // $00BBGGRR

// The program's icon, in every size it carries.
QIcon ProgramIcon();

class TForm1 : public QMainWindow, public ws::TSocketSink, public TOpponentEvents {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Asks the player's name at start-up; returns it. Replaceable so that tests
  // and a second local player need not answer the real prompt.
  static std::function<QString(QWidget* owner)> NamePrompt;

  // --- Controls ---
  QMenuBar* MainMenu1 = nullptr;
  QMenu* Game1 = nullptr;
  QAction* New1 = nullptr;
  QAction* Computer1 = nullptr;
  QAction* TwoPlayers1 = nullptr;
  QAction* Hint1 = nullptr;
  QAction* Animation1 = nullptr;
  QAction* N1 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Connection1 = nullptr;
  QAction* Connect1 = nullptr;
  QAction* Disconnect1 = nullptr;
  QAction* Listen1 = nullptr;
  QAction* StopListening1 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* about1 = nullptr;
  TStatusBar* StatusBar1 = nullptr;
  TFloatingPanel* FloatingPanel2 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  TPanel* Panel1 = nullptr;
  TPaintBox* PaintBox1 = nullptr;

  // Set when start-up failed and the program is to end once its loop runs.
  bool QuitRequested = false;

  // --- State, in its declared order ---
  // The board, the turn and the score belong to the match; the window's own
  // names for them below are that state, not copies of it.
  TMatch Match;
  QString ListenStatus;
  TBoard& Board = Match.Board;
  TColor OwnColour = 0;
  TColor OpponentColour = 0;
  TColor BoardColour = 0;
  TColor HoleColour = 0;
  QString PortText;
  QString AddressText;
  sockaddr_in SockAddr{};
  // The peer or the listening address when it is IPv6; SockAddr then keeps
  // only the family and the port.
  sockaddr_in6 SockAddr6{};
  servent* ServiceEntry = nullptr;
  hostent* HostEntry = nullptr;
  protoent* ProtocolEntry = nullptr;
  ws::SOCKET Sock = ws::INVALID_SOCKET;
  TConnState ConnState = csNotConnected;
  TGameState& GameState = Match.State;
  ws::WSAData WinsockData;
  QString OpponentName;
  QString PlayerName;
  int32_t& OpponentWins = Match.OpponentWins;
  int32_t& PlayerWins = Match.OwnWins;
  // Who the player plays against; today always the other copy over Sock.
  std::unique_ptr<TOpponent> Opponent;
  // The play-again dialog is open: a further loss meanwhile opens no second one.
  bool PlayAgainOpen = false;
  // The column the last hint named, marked on the board for a moment; 0: none.
  int HintColumn = 0;
  // Keys, the column marker, falling pieces and the screen reader's board
  // (game/boardaccess.h).
  std::unique_ptr<TBoardAccess> BoardAccess;

  // --- Main window (app/) ---
  // Start-up, once, from the constructor: cursor, socket library, colours, name prompt, captions.
  void FormCreate();
  // The window's end, from the destructor: drops the socket silently, closes the socket library.
  void FormDestroy();
  // Fills the status bar and the connection menu from ConnState and GameState; after every change.
  void UpdateStatus();
  // The status bar in a game at this computer; from UpdateStatus.
  void UpdateLocalStatus();
  // The game's state for the status bar: no game, stopped, whose turn.
  QString GameStateText() const;
  // The score panel: both names and wins.
  QString ScoreText() const;
  // Enables the four connection menu items; from UpdateStatus.
  void SetMenuState(bool connect, bool disconnect, bool listen, bool stopListening);
  // Shows an input or look-up failure in the error box.
  void ErrorBox(const QString& text);
  // Sends a chat line to the opponent, only while connected; from Memo1KeyDown.
  void SendChat(const QString& line);
  // Keeps the status panel as wide as the board; on every resize of the window or Panel1.
  void FitStatusPanel();
  // Spel > Stoppen: closes the window.
  void Exit1Click();
  // Help > Overt...: the About dialog.
  void about1Click();
  // A key in the chat input: Return logs and sends the typed line.
  void Memo1KeyDown(int key);
  // Puts a line at the top of the chat log, newest first, as one visible line;
  // the log keeps the newest MaxLogLines.
  void LogLine(const QString& line);
  static constexpr int MaxLogLines = 5000;
  // The catalog's text for one of the main window's keys.
  static QString Text(const char* key);

  // --- Board and view (game/) ---
  // Empties the board and repaints it; from a new game.
  void ClearBoard();
  // Four-test for one kind of cell; draws every run found as a win line.
  bool CheckFour(int32_t value);
  // Paints the board, its pieces and the win lines; from the paint box's paint event.
  void PaintBox1Paint();
  // A press on the board: the cell under it is the player's move, if it may be.
  void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  // Adds a win line above the board and repaints; from CheckFour.
  void DrawWinLine(int c1, int r1, int c2, int r2);
  // The win lines drawn since the board last changed; painted above the board.
  struct WinLine { int c1, r1, c2, r2; };
  std::vector<WinLine> WinLines;

  // --- Game flow (game/) ---
  // The player's move into cell (c, r), when it is their turn and the cell may take it.
  void PlacePiece(int c, int r);
  // The one path of every move, whoever made it: repaint, tell the opponent
  // (own moves), status, win lines, score and the closing box or dialog.
  void MoveMade(const TMoveOutcome& move);
  // Starts a game that the player opens, and tells the opponent.
  void StartNewGame();
  // Spel > Nieuw: a new game, after asking when one is under way.
  void New1Click();
  // What the opponent did, whoever the opponent is.
  void OnOpponentMove(int column) override;
  void OnOpponentNewGame() override;
  void OnOpponentQuit() override;
  void OnOpponentChat(const QString& line) override;
  void OnOpponentName(const QString& name) override;

  // --- Games at this computer (game/localgame.cpp) ---
  // Spel > Tegen de computer...: asks level and who begins, then plays the engine.
  void Computer1Click();
  // Spel > Twee spelers op deze computer: asks the second name, then both play here.
  void TwoPlayers1Click();
  // Spel > Tip: in a game against the computer, the best column and what it leads to.
  void Hint1Click();
  // Starts a game at this computer against `opponent`, named `name`.
  void StartLocalGame(std::unique_ptr<TOpponent> opponent, const QString& name);
  // Ends a game at this computer: back to waiting for a network game.
  void EndLocalGame();
  // Before another kind of game starts: asks to end the current one; false to keep it.
  bool LeaveCurrentGame();
  // The status bar's description of a game at this computer.
  QString LocalTitle() const;
  // What a hint in position p leads to, in words: "winst in 7 zetten", "gelijkspel", ...
  static QString HintOutcome(const vk::engine::Hint& hint, const vk::engine::Position& p);

  // --- Connection (net/) ---
  // A notification for one of the window's sockets: data, a caller, a finished connect, the end.
  void WMSocket(ws::SOCKET socket, int event, int error) override;
  // One packet from the other copy, turned into what the opponent did.
  void HandlePacket(TDataPacket Packet);
  // Whether a packet tag belongs to another program; from the packet stream.
  bool IsForeignTag(const std::string& tag) const;
  // Verbinding > Verbinden...: asks address and port, then connects.
  void Connect1Click();
  // Verbinding > Zoeken...: asks a port, then listens on it.
  void Listen1Click();
  // Starts a non-blocking connect to AddressText:PortText.
  void DoConnect();
  // Listens on PortText on every address.
  void DoListen();
  // The dotted address for a typed address or host name; the text itself when none.
  QString ResolveAddress(const QString& text);
  // A caller arrived at the listening socket: it becomes the connection.
  void AcceptConnection();
  // The connect finished (error 0) or failed.
  void OnSocketConnected(int error);
  // Tells the opponent the player's name; once connected.
  void SendName();
  // Verbinding > Verbinding verbreken: tells the peer, then closes.
  void Disconnect1Click();
  // Verbinding > Stop met zoeken.
  void StopListening1Click();
  // Closes the socket and returns to csNotConnected, without a word to the peer.
  void CloseConnection();
  // The English text for a socket error number.
  QString SocketErrorText(int32_t code) const;
  // The socket error box for the last failed call, named by context.
  void ReportSocketError(const QString& context);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWindow();
  bool ConvertPort(uint16_t& port);
  // Puts the listening game on the local network's list of games.
  void PublishGame();
  // Keeps an accepted peer's address in SockAddr (IPv4) or SockAddr6.
  void StorePeerAddress(const sockaddr* peer);
};
