// The main window: the one owner of the board, the connection, both names and
// the score. Its operations live with the subsystem they belong to (board view
// and game flow in game/, the connection in net/), the state lives here.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <vector>

#include "game/board.h"
#include "net/packet.h"
#include "platform/winsock.h"

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class TFloatingPanel;
class TPanel;
class TPaintBox;
class TStatusBar;

using TColor = uint32_t;  // $00BBGGRR

// The program's icon, in every size it carries.
QIcon ProgramIcon();

enum : int32_t { csNotConnected = 0, csConnected = 1, csListening = 2, csConnecting = 3 };
enum : int32_t { gsNoGame = 0, gsStopped = 1, gsOwnTurn = 2, gsOpponentTurn = 3 };

class TForm1 : public QMainWindow, public ws::TSocketSink {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // --- Controls ---
  QMenuBar* MainMenu1 = nullptr;
  QMenu* Game1 = nullptr;
  QAction* New1 = nullptr;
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
  QString ListenStatus;
  TBoard Board;
  TColor OwnColour = 0;
  TColor OpponentColour = 0;
  TColor BoardColour = 0;
  TColor HoleColour = 0;
  QString PortText;
  QString AddressText;
  sockaddr_in SockAddr{};
  servent* ServiceEntry = nullptr;
  hostent* HostEntry = nullptr;
  protoent* ProtocolEntry = nullptr;
  ws::SOCKET Sock = ws::INVALID_SOCKET;
  int32_t ConnState = csNotConnected;
  int32_t GameState = gsNoGame;
  ws::WSAData WinsockData;
  QString OpponentName;
  QString PlayerName;
  int32_t OpponentWins = 0;
  int32_t PlayerWins = 0;

  // --- Main window (app/) ---
  void FormCreate();
  void FormDestroy();
  void UpdateStatus();
  void SetMenuState(bool connect, bool disconnect, bool listen, bool stopListening);
  void ErrorBox(const QString& text);
  void SendChat(const QString& line);
  void FitStatusPanel();
  void Exit1Click();
  void about1Click();
  void Memo1KeyDown(int key);
  // Puts a line at the top of the chat log: newest first.
  void LogLine(const QString& line);

  // --- Board and view (game/) ---
  void ClearBoard();
  bool CheckFour(int32_t value);
  void PaintBox1Paint();
  void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  void DrawWinLine(int c1, int r1, int c2, int r2);
  // The win lines drawn since the board last changed; painted above the board.
  struct WinLine { int c1, r1, c2, r2; };
  std::vector<WinLine> WinLines;

  // --- Game flow (game/) ---
  void PlacePiece(int c, int r);
  void HandlePacket(TDataPacket Packet);
  void StartNewGame();
  void New1Click();

  // --- Connection (net/) ---
  void WMSocket(ws::SOCKET socket, int event, int error) override;
  bool IsForeignTag(const std::string& tag) const;
  void Connect1Click();
  void Listen1Click();
  void DoConnect();
  void DoListen();
  QString ResolveAddress(const QString& text);
  void AcceptConnection();
  void OnSocketConnected(int error);
  void SendName();
  void Disconnect1Click();
  void StopListening1Click();
  void CloseConnection();
  QString SocketErrorText(int32_t code) const;
  void ReportSocketError(const QString& context);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWindow();
  bool ConvertPort(uint16_t& port);
};
