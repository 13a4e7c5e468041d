// The window's side of games and of the connection: the menus that start and
// end them, the boxes and dialogs that report them, and the wiring that turns
// the session's and the connection's signals into what the player sees.
#include <QApplication>
#include <QRadioButton>
#include <QTimer>

#include "app/computerdialog.h"
#include "app/demodialog.h"
#include "app/connectiontext.h"
#include "app/portdialogs.h"
#include "app/positiontext.h"
#include "app/settings.h"
#include "app/statistics.h"
#include "app/tform1.h"
#include "app/tform5.h"
#include "board/boardaccess.h"
#include "engine/levels.h"
#include "game/computeropponent.h"
#include "game/demo.h"
#include "game/localplayer.h"
#include "game/remotepeer.h"
#include "net/socketerrortext.h"
#include "platform/msgbox.h"
#include "platform/vclwidgets.h"
#include "text/visibletext.h"

namespace {

// How long the hint's column stays marked on the board.
constexpr int HintMarkMs = 2000;

}  // namespace

void TForm1::WireSession() {
  TGameSession* s = session_.get();
  connect(s, &TGameSession::MoveMade, this, &TForm1::MoveMade);
  connect(s, &TGameSession::GameEnded, this, &TForm1::GameEnded);
  connect(s, &TGameSession::GameStarted, this, [this] {
    // Only the other player can start a game while the question is open: the
    // player hears why it went.
    if (playAgain_) LogLine(Text(":log.newgame").arg(OpponentName));
    closePlayAgain();
    ClearBoard();
    UpdateStatus();
  });
  connect(s, &TGameSession::LocalGameEnded, this, [this] {
    HintColumn = 0;
    ClearBoard();
    UpdateStatus();
  });
  connect(s, &TGameSession::OpponentChanged, this, &TForm1::UpdateStatus);
  connect(s, &TGameSession::ChatReceived, this, &TForm1::LogLine);
  connect(s, &TGameSession::OpponentNamed, this, [this](const QString& name) {
    LogLine(Text(":log.named").arg(name));
    UpdateStatus();  // the score panel names the opponent from now on
  });
  connect(s, &TGameSession::MovesTakenBack, this, &TForm1::MovesTakenBack);
  connect(s, &TGameSession::OpponentLeft, this, [this] {
    partingSaid_ = true;
    LogLine(Text(":log.quit").arg(OpponentName));
  });
  // Before, the board just cleared under the player's game.
  connect(s, &TGameSession::OpponentRestarted, this, [this] { LogLine(Text(":log.newgame").arg(OpponentName)); });
}

void TForm1::WireConnection() {
  connect(connection_.get(), &TConnection::StateChanged, this, &TForm1::ConnectionChanged);
  connect(connection_.get(), &TConnection::Failed, this, &TForm1::ConnectionFailed);
  connect(connection_.get(), &TConnection::ListenAddressChanged, this, &TForm1::ListenAddressChanged);
  // The router's answer and visitors that were no game: a line in the log each.
  connect(connection_.get(), &TConnection::PortMapped, this,
          [this](const TPortMapReport& report) { LogLine(PortMapNotice(report)); });
  connect(connection_.get(), &TConnection::VisitorSentAway, this, [this] { LogLine(Text(":log.visitor")); });
  connect(connection_.get(), &TConnection::Lost, this, [this] {
    partingSaid_ = true;
    LogLine(Text(":log.lost").arg(OpponentName));
  });
}

// --- Moves ---

void TForm1::MoveMade(const TMoveOutcome& move) {
  // A piece changes the board, so the lines of the last win go; a move into a
  // full column changes nothing on it.
  if (move.Row != 0) WinLines.clear();
  HintColumn = 0;
  hintText_.clear();
  // Moves that go on are painted with the next frame, so a flood of them costs
  // one paint; a move that ends the game is on screen before its box opens.
  if (move.Result == grNone) PaintBox1->update();
  else PaintBox1->repaint();
  UpdateStatus();
  BoardAccess->MoveMade(move);
}

void TForm1::MovesTakenBack(const std::vector<TPlayedMove>& moves, TGameResult result) {
  WinLines.clear();
  HintColumn = 0;
  hintText_.clear();
  // At once: the taken-back position is on the screen before anything else happens.
  PaintBox1->repaint();
  UpdateStatus();
  BoardAccess->MovesTakenBack(int(moves.size()));
  // A game reopened is not finished: its result leaves the statistics again.
  Statistics::Record(StatisticsId(), result, -1);
}

QString TForm1::StatisticsId() const {
  if (const int level = Opponent->Level()) return Statistics::ComputerId(level);
  if (Opponent->MovesByClick()) return Statistics::TwoPlayersId();
  return Statistics::NetworkId(OpponentName);
}

void TForm1::GameEnded(const TMoveOutcome& move) {
  if (DemoRunning()) {
    // Nobody's score and no box to answer: the lines, a moment to see them,
    // and the next game.
    PaintBox1->ShowWinLines(move.Lines);
    QTimer::singleShot(DemoPaceMs * 4, this, [this] {
      if (DemoRunning() && !Match.Running()) session_->StartNextGame();
    });
    return;
  }
  Statistics::Record(StatisticsId(), move.Result);
  // A game lost or drawn here, against the computer or between two players
  // (where one of them lost), is worth a second look: the log says where.
  if (Opponent->AtThisComputer() && (move.Result != grWon || Opponent->MovesByClick()))
    LogLine(Text(":log.learn"));
  switch (move.Result) {
    case grNone:
      break;
    case grWon:
      PaintBox1->ShowWinLines(move.Lines);
      MsgBox::Plain(this, Opponent->MovesByClick() ? Text(":won.named").arg(PlayerName) : Text(":won"));
      break;
    case grLost: {
      PaintBox1->ShowWinLines(move.Lines);
      // A peer can start and lose games while the dialog waits; one dialog
      // answers for them all.
      if (playAgain_) break;
      int choice;
      {
        TForm5 dialog(this);
        playAgain_ = &dialog;
        dialog.Label1->setText(Opponent->MovesByClick() ? Text(":won.named").arg(OpponentName) : Text(":lost"));
        if (Opponent->AtThisComputer()) dialog.Button2->setText(Text(":quit.local"));
        choice = dialog.exec();
        playAgain_ = nullptr;
      }
      // The other player started the next game or left meanwhile: nothing
      // is left to answer.
      if (choice == PlayAgainOvertaken) break;
      // The choice acts on the state of the moment it is made: with the other
      // player gone meanwhile there is nobody to play again with. At this
      // computer "Stoppen" leaves the lost game on the board, its names and
      // score with it, for a look or the review, until the player starts
      // another game or another kind of game.
      if (choice == QDialog::Accepted) {
        if (ConnState == csConnected || Opponent->AtThisComputer()) session_->StartNextGame();
      } else if (!Opponent->AtThisComputer()) {
        Disconnect1Click();
      }
      break;
    }
    case grDraw:
      // The log keeps the line it always had; the box ends the game as a
      // win's does.
      LogLine(Text(":log.draw"));
      MsgBox::Plain(this, Text(":draw"));
      break;
  }
}

void TForm1::closePlayAgain() {
  if (playAgain_) playAgain_->done(PlayAgainOvertaken);
}

void TForm1::HandlePacket(const TDataPacket& packet) { DeliverPacket(packet, *session_); }

// --- Games ---

void TForm1::New1Click() {
  if (ConnState != csConnected && !Opponent->AtThisComputer()) return;
  if (!Match.Running() || MsgBox::AskYesNo(this, Text(":ask.stopgame"))) session_->StartNextGame();
}

void TForm1::Computer1Click() {
  int level;
  bool computerBegins;
  {
    TComputerDialog dialog(this, Settings::ComputerLevel(vk::engine::kDefaultLevel));
    dialog.RadioButton2->setChecked(Settings::ComputerBegins());
    if (dialog.exec() != QDialog::Accepted) return;
    level = dialog.Level();
    computerBegins = dialog.ComputerBegins();
  }
  if (!LeaveCurrentGame()) return;
  Settings::SetComputerLevel(level);
  Settings::SetComputerBegins(computerBegins);
  session_->StartLocalGame(std::make_unique<TComputerOpponent>(*session_, level), Text(":computername"));
  // Kept for every later New, as chosen here.
  session_->SetFirstMove(computerBegins ? TSide::Opponent : TSide::Own, Alternate1->isChecked());
  session_->StartNextGame();
}

void TForm1::TwoPlayers1Click() {
  if (!LeaveCurrentGame()) return;
  session_->StartLocalGame(std::make_unique<TLocalPlayer>(), AskSecondName());
  session_->SetFirstMove(TSide::Own, Alternate1->isChecked());
  session_->StartNextGame();
}

QString TForm1::AskSecondName() {
  QString second = VisibleLine(SecondNamePrompt(this, PlayerName), MaxNameLength).trimmed();
  if (second.isEmpty()) second = Text(":player2");
  // The prompt refuses the first player's name; an older setting may hold it.
  if (second.compare(PlayerName, Qt::CaseInsensitive) == 0) second = Text(":player2.same").arg(second);
  return second;
}

void TForm1::Names1Click() {
  SetPlayerName(NamePrompt(this));
  // The second player at this window, too; never the computer's name, nor
  // the other copy's, which is theirs to choose.
  if (Opponent->MovesByClick()) OpponentName = AskSecondName();
  UpdateStatus();
  // The other copy heard the name when the connection began: the wire has
  // no way to tell it a new one, so the new name goes with the next one.
  if (ConnState == csConnected || ConnState == csListening) LogLine(Text(":log.namelater"));
}

int TForm1::DemoPaceMs = 700;

namespace {

// Ends the demo at the first key or click, wherever it goes; the key or
// click itself goes on to do what it does (it finds no game to play in).
class TDemoWatch : public QObject {
 public:
  TDemoWatch(QObject* parent, std::function<void()> end) : QObject(parent), end_(std::move(end)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::TouchBegin:
        // Later: the filter goes with the demo.
        QTimer::singleShot(0, parent(), end_);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  std::function<void()> end_;
};

}  // namespace

void TForm1::Demo1Click() {
  int first, second;
  {
    TDemoDialog dialog(this, Settings::DemoLevel(0, vk::engine::kDefaultLevel),
                       Settings::DemoLevel(1, vk::engine::kDefaultLevel));
    if (dialog.exec() != QDialog::Accepted) return;
    first = dialog.FirstLevel();
    second = dialog.SecondLevel();
  }
  Settings::SetDemoLevels(first, second);
  StartDemo(first, second);
}

void TForm1::StartDemo(int firstLevel, int secondLevel) {
  if (DemoRunning() || !LeaveCurrentGame()) return;
  // The own side is the computer's now: named so, the player's name kept for after.
  nameBeforeDemo_ = PlayerName;
  PlayerName = Text(":demo.player").arg(firstLevel);
  session_->StartLocalGame(std::make_unique<TDemoOpponent>(*session_, firstLevel, secondLevel, DemoPaceMs),
                           Text(":demo.player").arg(secondLevel));
  demoWatch_ = new TDemoWatch(this, [this] { EndDemo(); });
  qApp->installEventFilter(demoWatch_);
  // Yellow, the own side, always begins, as the dialog says.
  session_->SetFirstMove(TSide::Own, false);
  session_->StartNextGame();
}

void TForm1::EndDemo() {
  if (!DemoRunning()) return;
  delete demoWatch_;  // out of the application's filters with it
  demoWatch_ = nullptr;
  EndLocalGame();
  SetPlayerName(nameBeforeDemo_);
  UpdateStatus();
}

void TForm1::EndLocalGame() { session_->EndLocalGame(Text(":nobody")); }

bool TForm1::LeaveCurrentGame() {
  if (Opponent->AtThisComputer()) {
    if (Match.Running() && !MsgBox::AskYesNo(this, Text(":ask.endlocal"))) return false;
    EndLocalGame();
    return true;
  }
  switch (ConnState) {
    case csConnected:
    case csConnecting:
      if (!MsgBox::AskYesNo(this, Text(":ask.disconnect"))) return false;
      Disconnect1Click();
      return true;
    case csListening:
      // Nobody has come yet: there is no game to lose.
      StopListening1Click();
      return true;
    case csNotConnected:
      return true;
  }
  return true;
}

void TForm1::UpdateLocalStatus() {
  SetMenuState(true, false, true, false);
  Hint1->setEnabled(Opponent->GivesHints() && GameState == gsOwnTurn);
  if (GameState != gsOwnTurn) hintText_.clear();
  StatusBar1->SetPanelText(0, hintText_.isEmpty() ? Text(":status.local").arg(LocalTitle(), GameStateText()) : hintText_);
  StatusBar1->SetPanelText(1, ScoreText());
}

QString TForm1::LocalTitle() const {
  if (DemoRunning())
    return Text(":title.demo").arg(static_cast<const TDemoOpponent&>(*Opponent).OwnLevel()).arg(Opponent->Level());
  if (const int level = Opponent->Level()) return Text(":title.computer").arg(level);
  return Text(":title.twoplayers");
}

QString TForm1::HintOutcome(const vk::engine::Hint& hint, const vk::engine::Position& p) {
  return OutcomeText(p, hint.score, hint.exact, hint.outcomeKnown);
}

void TForm1::Hint1Click() {
  session_->AskHint([this](const vk::engine::Hint& hint, const vk::engine::Position& p) {
    const int column = hint.column;
    // In the status bar, where it goes with the move: in the log it stayed
    // among the chat lines across games.
    hintText_ = Text(":status.hint").arg(QString::number(column), HintOutcome(hint, p));
    UpdateStatus();
    HintColumn = column;
    PaintBox1->update();
    QTimer::singleShot(HintMarkMs, this, [this, column] {
      if (HintColumn != column) return;
      HintColumn = 0;
      PaintBox1->update();
    });
  });
}

// --- The connection ---

void TForm1::Connect1Click() {
  if (Opponent->AtThisComputer() && !LeaveCurrentGame()) return;
  bool ok;
  {
    TForm2 dialog(this);
    // What was typed the last time, the last run's included.
    if (!Settings::Address().isEmpty()) {
      dialog.Edit1->setText(Settings::Address());
      dialog.Edit1->selectAll();  // typing replaces it
    }
    if (!Settings::Port().isEmpty()) dialog.NumberEdit1->setText(Settings::Port());
    ok = dialog.exec() == QDialog::Accepted;
    if (ok) {
      AddressText = dialog.Edit1->text();
      PortText = dialog.NumberEdit1->text();
      Settings::SetAddress(AddressText, PortText);
    }
  }
  if (ok) DoConnect();
}

void TForm1::Listen1Click() {
  if (Opponent->AtThisComputer() && !LeaveCurrentGame()) return;
  bool ok;
  {
    TForm3 dialog(this);
    if (!Settings::ListenPort().isEmpty()) dialog.NumberEdit1->setText(Settings::ListenPort());
    ok = dialog.exec() == QDialog::Accepted;
    if (ok) {
      PortText = dialog.NumberEdit1->text();
      Settings::SetListenPort(PortText);
    }
  }
  if (ok) DoListen();
}

void TForm1::Disconnect1Click() {
  // From the play-again dialog of a game at this computer: that game ends.
  if (Opponent->AtThisComputer()) return EndLocalGame();
  partingSaid_ = true;  // the player knows: they chose it
  session_->SendQuit();
  connection_->Close();
}

void TForm1::StopListening1Click() { connection_->Close(); }

void TForm1::ConnectionChanged(TConnState before) {
  switch (ConnState) {
    case csConnected:
      // A new peer is nobody until it says its name: a peer that never does
      // is not taken for the one before (whose name the review of the last
      // game still shows until now).
      OpponentName = Text(":nobody");
      partingSaid_ = false;
      // The other copy learns who plays here before anything else.
      session_->SendName();
      UpdateStatus();
      // The copy that called opens the first game.
      if (before == csConnecting) StartNewGame();
      break;
    case csNotConnected:
      // The other copy went without a word (its window was killed, its
      // machine stopped): the log says so, or the player sees only an empty
      // board.
      if (before == csConnected && !partingSaid_) LogLine(Text(":log.closed").arg(OpponentName));
      closePlayAgain();
      session_->EndGame();
      UpdateStatus();
      break;
    case csListening:
      ListenAddressChanged();
      break;
    case csConnecting:
      UpdateStatus();
      break;
  }
}

void TForm1::ListenAddressChanged() {
  ListenStatus = ListenStatusText(connection_->ListenAddress);
  UpdateStatus();
}

void TForm1::ConnectionFailed(const TConnectionError& error) {
  partingSaid_ = true;  // the box says it
  const QString text = Text(CatalogKey(error.What));
  if (error.IsSocketCall())
    MsgBox::SocketError(this, QString::fromStdString(SocketErrorMessage(error.Code, text.toStdString())));
  else if (error.What == TConnectionError::PortNotANumber) MsgBox::StandardError(this, text.arg(PortText));
  else if (error.What == TConnectionError::PortInUse) MsgBox::Plain(this, text);
  else ErrorBox(text);
}
