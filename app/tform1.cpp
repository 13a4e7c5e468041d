#include "app/tform1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include "app/menukeys.h"
#include "app/rulesdialog.h"
#include "app/scorepanel.h"
#include "app/settings.h"
#include "app/statisticsdialog.h"
#include "app/tform4.h"
#include "app/tform6.h"
#include "board/boardaccess.h"
#include "controls/chatinput.h"
#include "controls/floatingpanel.h"
#include "game/remotepeer.h"
#include "platform/msgbox.h"
#include "platform/screencursor.h"
#include "platform/vclalign.h"
#include "platform/vclwidgets.h"
#include "text/captions.h"
#include "text/visibletext.h"

// The pictures live in a static library, so the resource table is registered by hand.
static void initResources() { Q_INIT_RESOURCE(resources); }

QIcon ProgramIcon() {
  initResources();
  QIcon icon;
  // PNG renderings: drawing the SVG would need Qt's SVG module at run time.
  for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/vierkolom-%1.png").arg(size));
  return icon;
}

namespace {

// The name prompt with `proposed` in it, selected: Return takes it, typing
// replaces it. A name is one line of at most MaxNameLength characters, as the
// other player's is; never empty and never `taken`. The close box takes what
// the edit holds, or, where OK would refuse that, the proposal, or `fallback`.
QString askName(QWidget* owner, const QString& proposed, const QString& fallback, const QString& taken = {}) {
  TForm4 prompt(owner);
  prompt.SetTakenName(taken);
  if (!proposed.isEmpty()) prompt.Edit1->setText(proposed);
  prompt.Edit1->selectAll();
  prompt.exec();
  QString name = prompt.Edit1->text();
  if (!prompt.Acceptable(name)) name = prompt.Acceptable(proposed) ? proposed : fallback;
  return VisibleLine(name.trimmed(), MaxNameLength);
}

}  // namespace

std::function<QString(QWidget*)> TForm1::NamePrompt = [](QWidget* owner) {
  const QString name = askName(owner, Settings::PlayerName(), Caption("TForm4", ":player"));
  Settings::SetPlayerName(name);
  return name;
};

std::function<QString(QWidget*, const QString&)> TForm1::SecondNamePrompt = [](QWidget* owner,
                                                                               const QString& taken) {
  const QString last = Settings::SecondPlayerName();
  const QString name = askName(owner, last.isEmpty() ? Text(":player2") : last, Text(":player2"), taken);
  Settings::SetSecondPlayerName(name);
  return name;
};

int TForm1::ThinkingShownAfterMs = 1000;

QString TForm1::Text(const char* key) { return Caption("TForm1", key); }

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      // A child, so that tests can find it; FormDestroy deletes it before the window.
      connection_(std::make_unique<TConnection>(this)),
      session_(std::make_unique<TGameSession>(
          [this](TOpponentEvents& events) { return std::make_unique<TRemotePeer>(*connection_, events); })),
      PaintBox1(new TBoardView(session_->Match.Board)) {
  initResources();
  thinkingTimer_ = new QTimer(this);
  thinkingTimer_->setSingleShot(true);
  connect(thinkingTimer_, &QTimer::timeout, this, [this] {
    thinkingShown_ = true;
    PaintBox1->setCursor(Qt::BusyCursor);
    UpdateStatus();
  });
  BuildWindow();
  BoardAccess = std::make_unique<TBoardAccess>(*PaintBox1, *session_);
  WireLookAndSound();
  WireSession();
  WireConnection();
  FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

// The window as designed: every caption a key, replaced in FormCreate.
void TForm1::BuildWindow() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral(":apptitle"));
  setFont(FormFont());
  setWindowIcon(ProgramIcon());

  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  auto item = [this](QMenu* menu, const char* name, const char* key) {
    QAction* a = menu->addAction(QString::fromLatin1(key));
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  auto menu = [this](const char* name, const char* key) {
    QMenu* m = MainMenu1->addMenu(QString::fromLatin1(key));
    m->setObjectName(QString::fromLatin1(name));
    return m;
  };
  Game1 = menu("Game1", ":game");
  New1 = item(Game1, "New1", ":new");
  Undo1 = item(Game1, "Undo1", ":undo");
  Redo1 = item(Game1, "Redo1", ":redo");
  Computer1 = item(Game1, "Computer1", ":computer");
  TwoPlayers1 = item(Game1, "TwoPlayers1", ":twoplayers");
  Names1 = item(Game1, "Names1", ":names");
  Demo1 = item(Game1, "Demo1", ":demo");
  Alternate1 = item(Game1, "Alternate1", ":alternate");
  Hint1 = item(Game1, "Hint1", ":hint");
  Animation1 = item(Game1, "Animation1", ":animation");
  ClickAnywhere1 = item(Game1, "ClickAnywhere1", ":clickanywhere");
  BuildLookAndSound();
  Statistics1 = item(Game1, "Statistics1", ":statistics");
  Analysis1 = item(Game1, "Analysis1", ":analysis");
  Review1 = item(Game1, "Review1", ":review");
  SaveGame1 = item(Game1, "SaveGame1", ":savegame");
  OpenGame1 = item(Game1, "OpenGame1", ":opengame");
  CopyPosition1 = item(Game1, "CopyPosition1", ":copyposition");
  PastePosition1 = item(Game1, "PastePosition1", ":pasteposition");
  N1 = Game1->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  Exit1 = item(Game1, "Exit1", ":exit");
  // The coach has a menu of its own: Spel has no access letter left to give.
  Practice1 = menu("Practice1", ":practice");
  Learn1 = item(Practice1, "Learn1", ":learn");
  Puzzles1 = item(Practice1, "Puzzles1", ":puzzles");
  Line1 = item(Practice1, "Line1", ":line");
  Connection1 = menu("Connection1", ":connection");
  Connect1 = item(Connection1, "Connect1", ":connect");
  Disconnect1 = item(Connection1, "Disconnect1", ":disconnect");
  Listen1 = item(Connection1, "Listen1", ":listen");
  StopListening1 = item(Connection1, "StopListening1", ":stoplistening");
  CopyInvitation1 = item(Connection1, "CopyInvitation1", ":copyinvitation");
  Help1 = menu("Help1", ":help");
  Rules1 = item(Help1, "Rules1", ":rules");
  about1 = item(Help1, "about1", ":about");
  Disconnect1->setEnabled(false);
  StopListening1->setEnabled(false);
  CopyInvitation1->setEnabled(false);

  connect(New1, &QAction::triggered, this, [this] { New1Click(); });
  Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  Redo1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  Undo1->setEnabled(false);
  Redo1->setEnabled(false);
  connect(Undo1, &QAction::triggered, this, [this] { session_->Undo(); });
  connect(Redo1, &QAction::triggered, this, [this] { session_->Redo(); });
  connect(Statistics1, &QAction::triggered, this, [this] {
    TStatisticsDialog statistics(this);
    statistics.exec();
  });
  connect(Computer1, &QAction::triggered, this, [this] { Computer1Click(); });
  connect(TwoPlayers1, &QAction::triggered, this, [this] { TwoPlayers1Click(); });
  connect(Names1, &QAction::triggered, this, [this] { Names1Click(); });
  connect(Demo1, &QAction::triggered, this, [this] { Demo1Click(); });
  connect(Hint1, &QAction::triggered, this, [this] { Hint1Click(); });
  connect(Exit1, &QAction::triggered, this, [this] { close(); });
  connect(Connect1, &QAction::triggered, this, [this] { Connect1Click(); });
  connect(Disconnect1, &QAction::triggered, this, [this] { Disconnect1Click(); });
  connect(Listen1, &QAction::triggered, this, [this] { Listen1Click(); });
  connect(StopListening1, &QAction::triggered, this, [this] { StopListening1Click(); });
  connect(CopyInvitation1, &QAction::triggered, this, [this] { CopyInvitation1Click(); });
  // The keys players of other desktop games reach for. Ctrl+C and Ctrl+V are
  // the position's only where no text field takes them for its own text:
  // the chat input and the log claim them first.
  New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  Hint1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  CopyPosition1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  PastePosition1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  Rules1->setShortcut(QKeySequence(Qt::Key_F1));
  connect(Rules1, &QAction::triggered, this, [this] {
    // Not modal: the rules can stay open beside the game.
    if (!rules_) {
      rules_ = new TRulesDialog(this);
      rules_->setAttribute(Qt::WA_DeleteOnClose);
    }
    rules_->show();
    rules_->raise();
    rules_->activateWindow();
  });
  connect(about1, &QAction::triggered, this, [this] {
    TForm6 about(this);
    about.exec();
  });

  StatusBar1 = new TStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->Panels = {{QStringLiteral("STATUS"), 400}, {QStringLiteral("Score"), 100}};
  StatusBar1->SetPanelPainter(1, [this](QPainter& painter, const QRect& inside) {
    if (!StatusBar1->Panels[1].Text.isEmpty()) PaintScore(painter, inside, Score());
  });
  setStatusBar(StatusBar1);

  auto* client = new TAlignHost(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);

  FloatingPanel2 = new TFloatingPanel(client);
  FloatingPanel2->setObjectName(QStringLiteral("FloatingPanel2"));
  FloatingPanel2->setGeometry(400, 0, 165, 355);
  SetAlign(FloatingPanel2, alRight);
  FloatingPanel2->SetHandleType(TFloatingPanel::htNone);
  FloatingPanel2->SetHandleOrientation(TFloatingPanel::hoTop);
  FloatingPanel2->SetCloseButton(false);
  FloatingPanel2->SetResizeBar(true);
  FloatingPanel2->SetBarWidth(5);
  FloatingPanel2->SetBevel(false);

  Memo2 = new QPlainTextEdit(FloatingPanel2);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setGeometry(6, 1, 158, 294);
  Memo2->setReadOnly(true);
  // Nobody edits the log: an undo history would keep every line ever shown
  // (and every line dropped) in memory.
  Memo2->setUndoRedoEnabled(false);
  // Out of the tab order, so that Tab goes from the board to the input; but
  // enabled, so that the wheel, the scroll bar and the keys reach older lines
  // and the rest of a long one, and the mouse selects and copies them.
  Memo2->setFocusPolicy(Qt::ClickFocus);
  Memo2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  SetAlign(Memo2, alClient);

  Memo1 = new TChatInput(FloatingPanel2);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  connect(Memo1, &TChatInput::PasteCut, this, [this](int kept) { LogLine(Text(":log.pastecut").arg(kept)); });
  Memo1->setGeometry(6, 295, 158, 59);
  Memo1->setTabChangesFocus(true);
  Memo1->installEventFilter(this);
  SetAlign(Memo1, alBottom);

  Panel1 = new TPanel(client);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(0, 0, 400, 355);
  SetAlign(Panel1, alClient);
  Panel1->installEventFilter(this);

  // Made with the window's state (its colours and lines are named above); placed here.
  PaintBox1->setParent(Panel1);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->setGeometry(1, 1, 398, 353);
  SetAlign(PaintBox1, alClient);
  connect(PaintBox1, &TBoardView::CellPressed, this, [this](int c, int r) { session_->PressAt(c, r); });
  BuildAnalysis();

  setTabOrder(Memo1, Panel1);
  InstallMenuKeys(MainMenu1);
  resize(565, MainMenu1->sizeHint().height() + 374);
  // Room for a board whose holes can still be hit and a chat pane with its
  // input line; below it the board would go first.
  setMinimumSize(MinimumClientWidth, MainMenu1->sizeHint().height() + MinimumClientHeight);
  CentreOnScreen(this);
}

void TForm1::FormCreate() {
  static const QCursor hand(QPixmap(QStringLiteral(":/cursors/hand.png")), 0, 0);
  Screen::RegisterCursor(Screen::crHand, hand);

  ws::WSAData winsockData;
  if (ws::WSAStartup(0x0101, &winsockData) != 0) {
    ErrorBox(Text(":err.startup"));
    // Start-up goes on; the pending quit ends the program as soon as the main
    // loop runs, and closes the name prompt as if it were cancelled.
    QuitRequested = true;
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }

  setWindowTitle(Text(":apptitle"));
  MsgBox::SetApplicationTitle(Text(":apptitle"));
  MsgBox::SetSocketErrorTitle(Text(":box.winsock"));

  // Clicking the board gives it the keys; Tab goes board, chat input, board.
  setTabOrder(PaintBox1, Memo1);
  setTabOrder(Memo1, PaintBox1);
  // The board has the keys when the window opens, so a digit plays at once;
  // the chat input is a Tab or a click away.
  PaintBox1->setFocus();
  Memo2->setAccessibleName(Text(":a11y.chatlog"));
  Memo1->setAccessibleName(Text(":a11y.chatinput"));

  // Falling pieces as the player last chose; the menu item and the setting follow the board.
  Animation1->setCheckable(true);
  Animation1->setChecked(Settings::Animation());
  BoardAccess->SetAnimation(Animation1->isChecked());
  connect(Animation1, &QAction::toggled, this, [this](bool on) {
    BoardAccess->SetAnimation(on);
    Settings::SetAnimation(on);
  });
  connect(BoardAccess.get(), &TBoardAccess::AnimationChanged, this, [this](bool on) {
    if (Animation1->isChecked() != on) Animation1->setChecked(on);
  });
  // Where a click drops a piece, as the player last chose.
  ClickAnywhere1->setCheckable(true);
  ClickAnywhere1->setChecked(Settings::ClickAnywhere());
  BoardAccess->SetClickAnywhere(ClickAnywhere1->isChecked());
  connect(ClickAnywhere1, &QAction::toggled, this, [this](bool on) {
    BoardAccess->SetClickAnywhere(on);
    Settings::SetClickAnywhere(on);
  });
  // Whether the first move alternates, as the player last chose; from the next game on.
  Alternate1->setCheckable(true);
  Alternate1->setChecked(Settings::AlternateFirstMove());
  connect(Alternate1, &QAction::toggled, this, [this](bool on) {
    Settings::SetAlternateFirstMove(on);
    session_->SetFirstMove(session_->FirstMove(), on);
  });

  SetPlayerName(NamePrompt(this));
  OpponentName = Text(":nobody");

  ApplyCaptions(this, "TForm1");

  ConnState = csNotConnected;
  GameState = gsNoGame;
  UpdateStatus();
}

void TForm1::FormDestroy() {
  // The board's helpers first, then the game (a computer's search stops), then
  // the socket, without a word to the peer, before the library's clean-up.
  BoardAccess.reset();
  session_.reset();
  connection_.reset();
  if (ws::WSACleanup() != 0) ErrorBox(Text(":err.cleanup"));
}

void TForm1::SetMenuState(bool connect, bool disconnect, bool listen, bool stopListening) {
  Connect1->setEnabled(connect);
  Disconnect1->setEnabled(disconnect);
  Listen1->setEnabled(listen);
  StopListening1->setEnabled(stopListening);
  CopyInvitation1->setEnabled(stopListening);  // while listening
}

void TForm1::UpdateStatus() {
  UpdateThinking();
  RefreshAnalysis();
  // The landing hole under the pointer shows only while a click may move.
  if (BoardAccess) BoardAccess->Refresh();
  Hint1->setEnabled(false);
  // Greyed over the network: the wire has no undo.
  Undo1->setEnabled(session_->MayUndo());
  Redo1->setEnabled(session_->MayRedo());
  if (Opponent->AtThisComputer()) UpdateLocalStatus();
  else UpdateNetworkStatus();
  FitStatusPanel();
}

void TForm1::UpdateNetworkStatus() {
  // A network score counts the games of one connection only.
  if (ConnState != csConnected) Match.ResetScore();
  switch (ConnState) {
    case csNotConnected:
      SetMenuState(true, false, true, false);
      StatusBar1->SetPanelText(0, Text(":status.notconnected"));
      StatusBar1->SetPanelText(1, QString());
      break;
    case csConnected:
      SetMenuState(false, true, false, false);
      StatusBar1->SetPanelText(0, Text(":status.connected").arg(AddressText, PortText, GameStateText()));
      StatusBar1->SetPanelText(1, ScoreText());
      break;
    case csListening:
      SetMenuState(false, false, false, true);
      StatusBar1->SetPanelText(0, ListenStatus);
      StatusBar1->SetPanelText(1, QString());
      break;
    case csConnecting:
      SetMenuState(false, true, false, false);
      StatusBar1->SetPanelText(0, Text(":status.connecting"));
      StatusBar1->SetPanelText(1, QString());
      break;
    default:
      break;
  }
}

QString TForm1::GameStateText() const {
  switch (GameState) {
    case gsNoGame: return Text(":game.none");
    case gsStopped: return Text(":game.stopped");
    // Two players at one window are both "you": each turn is named.
    case gsOwnTurn: return Opponent->MovesByClick() ? Text(":game.opponentturn").arg(PlayerName) : Text(":game.ownturn");
    case gsOpponentTurn:
      return Text(thinkingShown_ ? ":game.thinking" : ":game.opponentturn").arg(OpponentName);
  }
  return {};
}

void TForm1::UpdateThinking() {
  const bool computersTurn = GameState == gsOpponentTurn && Opponent->AtThisComputer() && Opponent->Level() > 0;
  if (!computersTurn) {
    thinkingTimer_->stop();
    if (thinkingShown_) PaintBox1->unsetCursor();
    thinkingShown_ = false;
  } else if (!thinkingShown_ && !thinkingTimer_->isActive()) {
    thinkingTimer_->start(ThinkingShownAfterMs);
  }
}

QString TForm1::ScoreText() const {
  // One pass: a name is shown as it is, whatever it contains.
  return Text(":score").arg(PlayerName, QString::number(PlayerWins), OpponentName, QString::number(OpponentWins));
}

void TForm1::ErrorBox(const QString& text) { MsgBox::Error(this, text); }

void TForm1::SendChat(const QString& line) {
  if (ConnState != csConnected) return;
  session_->SendChat(line);
}

TScore TForm1::Score() const {
  return {Text(":score"), PlayerName,  PlayerWins, ToQColor(OwnColour), OpponentName, OpponentWins,
          ToQColor(OpponentColour)};
}

void TForm1::FitStatusPanel() {
  // The status panel is as wide as the board; the score panel as wide as its
  // text needs (its frame and margins take 7 pixels), at least as designed.
  // Where the room beside the board is too little, the status panel gives up
  // to half the bar; beyond that the score shortens its names.
  const int bar = StatusBar1->width();
  int status = Panel1->width() + 1;
  int score = DesignedScoreWidth;
  if (!StatusBar1->Panels[1].Text.isEmpty())
    score = std::max(score, ScoreWidth(StatusBar1->fontMetrics(), StatusBar1->height() - 2, Score()) + 8);
  if (status + score > bar) {
    status = std::max(bar - score, bar / 2);
    score = std::max(DesignedScoreWidth, bar - status);
  }
  StatusBar1->SetPanelWidth(0, status);
  StatusBar1->SetPanelWidth(1, score);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (Match.Running() && !MsgBox::AskYesNo(this, Text(":ask.quit"))) return event->ignore();
  // The other copy hears that the player stopped before the connection goes
  // with the window.
  if (ConnState == csConnected) Disconnect1Click();
  QMainWindow::closeEvent(event);
}


void TForm1::LogLine(const QString& line) {
  QTextDocument* log = Memo2->document();
  QTextCursor cursor(log);
  cursor.movePosition(QTextCursor::Start);
  cursor.insertText(VisibleLine(line) + QLatin1Char('\n'));
  // The log keeps the newest lines; the oldest are at the bottom. The last
  // block is the empty one after the last line break. A count of lines alone
  // would let a flood of long lines hold most of a gigabyte: their text is
  // bounded too, and whole lines go, never a part of one.
  const auto over = [log] {
    return log->blockCount() > MaxLogLines + 1 ||
           (log->blockCount() > 2 && qint64(log->characterCount()) * qint64(sizeof(QChar)) > MaxLogBytes);
  };
  while (over()) {
    QTextCursor oldest(log->findBlockByNumber(log->blockCount() - 2));
    oldest.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    oldest.removeSelectedText();
  }
}

void TForm1::Memo1KeyDown(int key) {
  if (key != 13) return;
  // A peer that does not read would have every line piled up here: the line
  // waits in the input instead, where the player can send it once the peer
  // reads again. Moves are tiny and always go.
  if (ConnState == csConnected && connection_->Backlogged()) {
    LogLine(Text(":log.notreading").arg(OpponentName));
    return;
  }
  const QString text = Memo1->toPlainText();
  Memo1->clear();
  const QString line = Text(":log.chat").arg(PlayerName, text);
  LogLine(line);
  SendChat(line);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FitStatusPanel();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Memo1KeyDown(13);
      return true;  // the chat input never takes a line break
    }
  }
  if (watched == Panel1 && event->type() == QEvent::Resize) FitStatusPanel();
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::SetPlayerName(const QString& name) {
  // Also a name that a test or an old setting gives: one line, cut as the other player's is.
  PlayerName = VisibleLine(name, MaxNameLength);
  // A line sent is the player's name and the text: the input takes no more
  // than the log shows of it, here and at the other end.
  Memo1->SetMaxLength(MaxShownLineLength - Text(":log.chat").arg(PlayerName, QString()).size());
}

void TForm1::ClearBoard() {
  WinLines.clear();
  hintText_.clear();
  PaintBox1->repaint();
  BoardAccess->BoardCleared();
}
