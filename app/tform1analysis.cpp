// The engine as a teacher, in the window: the analysis board under the board,
// the review of a game, and positions copied out and pasted in. None of it
// plays a part in a network game while it runs: that would be cheating, and
// the other copy could not follow a pasted position.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include "app/learndialog.h"
#include "app/positiontext.h"
#include "app/puzzledialog.h"
#include "app/reviewdialog.h"
#include "app/savedgame.h"
#include "app/settings.h"
#include "app/tform1.h"
#include "board/analysisrow.h"
#include "board/boardview.h"
#include "game/analysisworker.h"
#include "platform/msgbox.h"
#include "platform/vclalign.h"
#include "text/captions.h"

void TForm1::BuildAnalysis() {
  AnalysisRow = new TAnalysisRow(Panel1);
  AnalysisRow->setGeometry(1, 354 - AnalysisRow->sizeHint().height(), 398, AnalysisRow->sizeHint().height());
  SetAlign(AnalysisRow, alBottom);
  AnalysisRow->hide();
  AnalysisWorker = new TAnalysisWorker(this);
  connect(AnalysisWorker, &TAnalysisWorker::ColumnKnown, AnalysisRow, &TAnalysisRow::Show);

  Analysis1->setCheckable(true);
  // Only the player's own choice is remembered, not the greying of a network game.
  connect(Analysis1, &QAction::triggered, this, [this](bool on) {
    Settings::SetAnalysis(on);
    RefreshAnalysis();
  });
  connect(Review1, &QAction::triggered, this, [this] { Review1Click(); });
  connect(Learn1, &QAction::triggered, this, [this] { LearnFromMistakes(); });
  connect(Puzzles1, &QAction::triggered, this, [this] { Puzzles1Click(); });
  LineWorker = new TAnalysisWorker(this);
  Line1->setCheckable(true);
  connect(Line1, &QAction::triggered, this, [this](bool on) {
    Settings::SetShowLine(on);
    RefreshAnalysis();
  });
  connect(LineWorker, &TAnalysisWorker::LineKnown, this, [this](const std::string& line) {
    // Only for the position it was asked for: a move made meanwhile started another.
    if (!lining_ || linedMoves_ != MovesPlayed()) return;
    PaintBox1->Ghosts = TBoardView::GhostsOf(Board, line, GameState == gsOwnTurn ? cellOwn : cellOpponent, LineShown);
    PaintBox1->update();
  });
  connect(SaveGame1, &QAction::triggered, this, [this] { SaveGame1Click(); });
  connect(OpenGame1, &QAction::triggered, this, [this] { OpenGame1Click(); });
  connect(CopyPosition1, &QAction::triggered, this, [this] { CopyPosition1Click(); });
  connect(PastePosition1, &QAction::triggered, this, [this] { PastePosition1Click(); });
}

std::string TForm1::MovesPlayed() const {
  std::string moves;
  for (const TPlayedMove& m : Match.Moves()) {
    if (m.Row == 0) break;
    moves += char('0' + m.Column);
  }
  return moves;
}

void TForm1::RefreshAnalysis() {
  const bool atThisComputer = Opponent->AtThisComputer();
  const bool networkGame = !atThisComputer && (Match.Running() || ConnState == csConnected || ConnState == csConnecting);
  const bool allowed = atThisComputer || !Match.Running();
  Analysis1->setEnabled(allowed);
  Analysis1->setChecked(allowed && Settings::Analysis());
  Review1->setEnabled(!Match.Moves().empty() && allowed);
  Learn1->setEnabled(!Match.Moves().empty() && !Match.Running() && allowed);
  Puzzles1->setEnabled(allowed);
  // Chosen ahead of a game too; greyed only where the other copy could not
  // see it (a network game: help only one side would get).
  Line1->setEnabled(!networkGame);
  Line1->setChecked(!networkGame && Settings::ShowLine());
  // Saving tells nothing about the game; opening one shows its analysis.
  SaveGame1->setEnabled(!Match.Moves().empty());
  OpenGame1->setEnabled(allowed);
  CopyPosition1->setEnabled(GameState != gsNoGame || !Match.Moves().empty());
  PastePosition1->setEnabled(!networkGame);

  // Values only for a person at this window who is to move: not for the
  // computer's turn, nor for a finished game.
  const bool personToMove = GameState == gsOwnTurn || (GameState == gsOpponentTurn && Opponent->MovesByClick());
  // Out of games at this computer there is nothing to show (a finished
  // network game has no move left), and the board keeps its size between games.
  const bool show = atThisComputer && Settings::Analysis();
  // The panel gives the board the room the row leaves, and takes it back.
  AnalysisRow->setVisible(show);
  const std::string moves = MovesPlayed();
  const std::optional<vk::engine::Position> p = vk::engine::Position::Parse(moves);
  // The line of best play, on the board itself; it never touches the game.
  const bool line = atThisComputer && Settings::ShowLine() && personToMove && p && !p->IsOver() && !DemoRunning();
  if (!line) {
    if (lining_ || !PaintBox1->Ghosts.empty()) {
      LineWorker->Cancel();
      PaintBox1->Ghosts.clear();
      PaintBox1->update();
      lining_ = false;
    }
  } else if (!lining_ || moves != linedMoves_) {
    lining_ = true;
    linedMoves_ = moves;
    PaintBox1->Ghosts.clear();
    PaintBox1->update();
    LineWorker->Line(*p);
  }
  if (!show || !personToMove || !p || p->IsOver()) {
    if (analysing_) {
      AnalysisWorker->Cancel();
      AnalysisRow->Clear();
      analysing_ = false;
    }
    return;
  }
  // Status and menus refresh often; the search starts again only for a new position.
  if (analysing_ && moves == analysedMoves_) return;
  analysing_ = true;
  analysedMoves_ = moves;
  AnalysisRow->Expect(*p);
  AnalysisWorker->Analyze(*p);
}

void TForm1::Review1Click() {
  const std::string moves = MovesPlayed();
  if (moves.empty()) return;
  const bool ownFirst = Match.Moves().front().Side == TSide::Own;
  ShowReview(moves, ownFirst ? PlayerName : OpponentName, ownFirst ? OpponentName : PlayerName, ownFirst);
}

TReviewDialog::Players TForm1::ReviewPlayers(const QString& first, const QString& second, bool ownFirst) const {
  TReviewDialog::Players players;
  players.firstName = first;
  players.secondName = second;
  players.firstColour = ownFirst ? OwnColour : OpponentColour;
  players.secondColour = ownFirst ? OpponentColour : OwnColour;
  players.boardColour = BoardColour;
  players.holeColour = HoleColour;
  return players;
}

void TForm1::LearnFromMistakes(int side) {
  const std::string moves = MovesPlayed();
  if (moves.empty()) return;
  const bool ownFirst = Match.Moves().front().Side == TSide::Own;
  // Against the computer or over the network, the player here; two players
  // at one window: the loser of a won game (the winner's slips did not cost
  // the game), and for a draw the first to throw a win away, which the
  // dialog finds.
  if (side < 0 && !Opponent->MovesByClick()) side = ownFirst ? 0 : 1;
  else if (side < 0 && vk::engine::Position::Parse(moves)->LastMoveWon()) side = moves.size() % 2 == 1 ? 1 : 0;
  TLearnDialog dialog(this, moves, ReviewPlayers(ownFirst ? PlayerName : OpponentName,
                                                 ownFirst ? OpponentName : PlayerName, ownFirst), side);
  dialog.exec();
}

void TForm1::Puzzles1Click() {
  TPuzzleDialog dialog(this, {OwnColour, OpponentColour, BoardColour, HoleColour});
  dialog.exec();
}

void TForm1::ShowReview(const std::string& moves, const QString& first, const QString& second, bool ownFirst) {
  const TReviewDialog::Players players = ReviewPlayers(first, second, ownFirst);
  TReviewDialog review(this, moves, players);
  review.Learn = [this, &review, moves, players](int side) {
    TLearnDialog learn(&review, moves, players, side);
    learn.exec();
  };
  review.exec();
}

std::function<QString(QWidget*, const QString&)> TForm1::SaveFileChooser = [](QWidget* owner,
                                                                             const QString& proposed) {
  return QFileDialog::getSaveFileName(owner, Caption("TForm1", ":savegame.title"), proposed,
                                      Caption("TForm1", ":savegame.filter").arg(QLatin1String(SavedGameSuffix)));
};

std::function<QString(QWidget*)> TForm1::OpenFileChooser = [](QWidget* owner) {
  return QFileDialog::getOpenFileName(owner, Caption("TForm1", ":opengame.title"), QString(),
                                      Caption("TForm1", ":savegame.filter").arg(QLatin1String(SavedGameSuffix)));
};

void TForm1::SaveGame1Click() {
  const std::string moves = MovesPlayed();
  if (moves.empty()) return;
  const bool ownFirst = Match.Moves().front().Side == TSide::Own;
  TSavedGame game;
  game.first = ownFirst ? PlayerName : OpponentName;
  game.second = ownFirst ? OpponentName : PlayerName;
  game.date = QDateTime::currentDateTime();
  game.moves = moves;
  game.result = TSavedGame::ResultOf(moves);
  const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                               .filePath(QStringLiteral("%1 - %2.%3")
                                             .arg(game.first, game.second, QLatin1String(SavedGameSuffix))
                                             .replace(QLatin1Char('/'), QLatin1Char('-')));
  QString path = SaveFileChooser(this, proposed);
  if (path.isEmpty()) return;
  // The dialog of some desktops adds no extension: without it the file
  // manager would not know the file as a game.
  if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + QLatin1String(SavedGameSuffix);
  QString why;
  if (!WriteSavedGameFile(path, game, &why)) ErrorBox(Text(":savegame.failed").arg(why));
}

void TForm1::OpenGame1Click() {
  const QString path = OpenFileChooser(this);
  if (!path.isEmpty()) OpenGameFile(path);
}

void TForm1::OpenGameFile(const QString& path) {
  QString why;
  const std::optional<TSavedGame> game = ReadSavedGameFile(path, &why);
  if (!game) {
    ErrorBox(Text(":opengame.failed").arg(why));
    return;
  }
  // The first player in the own colour: whose the file is, is not known.
  ShowReview(game->moves, game->first, game->second, true);
}

void TForm1::CopyPosition1Click() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(MovesPlayed()));
}

void TForm1::PastePosition1Click() {
  QString why;
  const std::optional<std::string> moves = MovesFromText(QGuiApplication::clipboard()->text(), &why);
  if (!moves) {
    ErrorBox(Text(":paste.invalid").arg(why));
    return;
  }
  if (Opponent->AtThisComputer()) {
    // A game with moves in it is not thrown away without asking.
    if (Match.Running() && !Match.Moves().empty() && !MsgBox::AskYesNo(this, Text(":ask.stopgame"))) return;
  } else {
    // Out of network play, the position is played on by two players here.
    TwoPlayers1Click();
    if (!Opponent->AtThisComputer()) return;
  }
  session_->StartFromPosition(*moves);
}
