/*
 * Runs a puzzle as a small state machine around a background worker. A column played goes to the
 * worker to be scored; the score decides whether the puzzle has failed, is solved or goes on, and
 * in the last case the worker is asked for the defence's reply, which hands the turn back.
 * position_, board_, left_ and state_ move on together through these steps, and state_ also
 * decides whether an answer that arrives is still wanted. The result of a first try is written to
 * the settings, from which the progress line and the choice of the next puzzle are read.
 */
#include "app/puzzledialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "app/coachparts.h"
#include "board/boardview.h"
#include "engine/coach.h"
#include "game/analysisworker.h"
#include "platform/vclwidgets.h"
#include "text/captions.h"

namespace {

QString Text(const char* key) { return Caption("TPuzzleDialog", key); }

// The refutation of a wrong move: its first moves, enough to see the answer.
constexpr int kLineShown = 6;

}  // namespace

int TPuzzleDialog::ReplyPaceMs = 400;

TPuzzleDialog::TPuzzleDialog(QWidget* owner, const Colours& colours) : QDialog(owner) {
  SetUpCoachWindow(this, "PuzzleDialog");
  worker_ = new TAnalysisWorker(this);

  auto* layout = new QVBoxLayout(this);
  Label1 = AddHeading(this, layout);
  Board = AddCoachBoard(this, layout, board_, "PuzzleBoard", colours.own, colours.opponent, colours.board, colours.hole);
  Label2 = AddLine(this, layout, "Label2", true);
  Label3 = AddLine(this, layout, "Label3", false);

  auto* buttons = new QDialogButtonBox(this);
  Button1 = buttons->addButton(QStringLiteral(":again"), QDialogButtonBox::ActionRole);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = buttons->addButton(QStringLiteral(":next"), QDialogButtonBox::ActionRole);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button3 = buttons->addButton(QStringLiteral(":close"), QDialogButtonBox::RejectRole);
  Button3->setObjectName(QStringLiteral("Button3"));
  // Without this Enter on the board would press one of the buttons, as a dialog makes an
  // autodefault button its default.
  for (QPushButton* b : {Button1, Button2, Button3}) b->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Button1, &QPushButton::clicked, this, [this] { ShowPuzzle(number_); });
  connect(Button2, &QPushButton::clicked, this, [this] {
    const int next = Choose(Settings::Puzzles(), number_);
    // Choose gives -1 when nothing unsolved is left besides the puzzle shown; then Volgende simply
    // goes round the set by number, from the last one back to 0.
    ShowPuzzle(next < 0 ? (number_ + 1) % static_cast<int>(vk::engine::ShippedPuzzles().size()) : next);
  });
  layout->addWidget(buttons);
  ApplyCaptions(this, "TPuzzleDialog");
  Label2->setAccessibleName(Text(":a11y.task"));

  connect(Board, &TBoardView::CellPressed, this, [this](int c, int) { Play(c); });
  connect(worker_, &TAnalysisWorker::MoveScoreKnown, this, &TPuzzleDialog::moveScored);
  connect(worker_, &TAnalysisWorker::ReplyKnown, this, [this](int column) {
    // Paced, so that the eye sees the player's stone land before the answer.
    const int shown = number_;
    // The puzzle can be changed or begun again during the wait. Another number, or a state that
    // went back to Playing, drops the reply, which belongs to the position left behind.
    QTimer::singleShot(ReplyPaceMs, this, [this, column, shown] {
      if (shown == number_ && state_ == TState::Defending) replied(column);
    });
  });
  connect(worker_, &TAnalysisWorker::LineKnown, this, [this](const std::string& line) {
    // ShowPuzzle leaves Failed, so a line that arrives after it draws no ghosts on the new board.
    if (state_ != TState::Failed) return;
    Board->Ghosts = TBoardView::GhostsOf(board_, line, cellOpponent, kLineShown);
    Board->update();
  });

  const int first = Choose(Settings::Puzzles(), -1);
  ShowPuzzle(first < 0 ? 0 : first);
  resize(420, 500);
  CentreOnScreen(this);
}

TPuzzleDialog::~TPuzzleDialog() = default;

int TPuzzleDialog::PuzzleRating(const vk::engine::Puzzle& puzzle) { return 700 + 150 * puzzle.difficulty; }

int TPuzzleDialog::NextRating(int rating, int puzzleRating, bool solved) {
  // Elo's expectation with a step of 32: a hard puzzle solved gains most, an
  // easy one missed loses most.
  const double expected = 1.0 / (1.0 + std::pow(10.0, (puzzleRating - rating) / 400.0));
  // At 1000 against a puzzle of 1400 the expectation is 1/11, about 0.09: solving gives 1029,
  // missing it 997. Between equals it is 16 points either way.
  const int next = static_cast<int>(std::lround(rating + 32.0 * ((solved ? 1.0 : 0.0) - expected)));
  return std::clamp(next, 100, 3000);
}

int TPuzzleDialog::Choose(const Settings::PuzzleProgress& progress, int after) {
  const std::vector<vk::engine::Puzzle>& all = vk::engine::ShippedPuzzles();
  int best = -1;
  int bestDistance = 0;
  for (int i = 0; i < static_cast<int>(all.size()); ++i) {
    // The puzzle on show is passed over even while unsolved, so that Volgende moves on; -1 passes
    // over none.
    if (i == after || progress.solved.contains(i)) continue;
    const int distance = std::abs(PuzzleRating(all[i]) - progress.rating);
    // Strictly nearer, so the lowest number wins a tie: for a rating of 1000, puzzles of 850 and
    // 1150 are both 150 away and the earlier in the set is taken.
    if (best < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

void TPuzzleDialog::ShowPuzzle(int number) {
  const std::vector<vk::engine::Puzzle>& all = vk::engine::ShippedPuzzles();
  if (number < 0 || number >= static_cast<int>(all.size())) return;
  // Before anything changes, since work still under way is for the old position.
  worker_->Cancel();
  const vk::engine::Puzzle& puzzle = all[number];
  // The same number means another try: counted_ stays as it is, so a second try after a miss earns
  // nothing. Another puzzle clears it.
  const bool again = number == number_;
  number_ = number;
  if (!again) counted_ = false;
  // Dereferenced unchecked: the moves of a shipped puzzle must parse as a legal position.
  start_ = *vk::engine::Position::Parse(puzzle.moves);
  position_ = start_;
  left_ = puzzle.ownMoves;
  state_ = TState::Playing;
  // The player's stones are their own colour, whoever began the game.
  board_.clear();
  // Cells hold 1 for the first player and 2 for the second. After an odd number of moves the
  // second is to move, so the 2s become the player's own stones.
  const int mine = start_.FirstPlayerToMove() ? 1 : 2;
  for (int c = 1; c <= BoardColumns; ++c)
    for (int r = 1; r <= BoardRows; ++r) {
      const int cell = start_.Cell(c, r);
      board_.at(c, r) = cell == 0 ? cellEmpty : cell == mine ? cellOwn : cellOpponent;
    }
  Board->Ghosts.clear();
  Board->WinLines.clear();
  Board->update();
  DescribeBoard(Board, board_);
  QStringList themes;
  for (vk::engine::PuzzleTheme t : vk::engine::kPuzzleThemes)
    if (puzzle.Has(t)) themes << Caption("TPuzzleDialog", (":theme." + std::string(vk::engine::ThemeName(t))).c_str());
  Label1->setText(Text(":heading").arg(number + 1).arg(all.size()).arg(puzzle.difficulty) +
                  (themes.isEmpty() ? QString() : Text(":themes").arg(themes.join(QStringLiteral(", ")))));
  Label2->setText(Text(":task").arg(left_));
  showProgress();
  Board->setFocus();
}

void TPuzzleDialog::Play(int column) {
  if (state_ != TState::Playing || !position_.CanPlay(column)) return;
  // Set before the request, so that a second click or key is ignored until the score is in. The
  // stone is not placed yet: moveScored still needs the position before the move.
  state_ = TState::Thinking;
  worker_->ScoreMove(position_, column);
}

void TPuzzleDialog::moveScored(int column, int score) {
  if (state_ != TState::Thinking) return;
  // The move keeps the puzzle when it still wins within the moves left,
  // the one just made included.
  const bool keeps = score > 0 && vk::engine::OwnMovesToWin(position_, score) <= left_;
  // Only after keeps is worked out, because the score is read against the position before the
  // move. With left_ at 3, a win in 3 keeps the puzzle and leaves 2; a win in 4 fails it, though
  // the move still wins.
  place(column);
  --left_;
  if (!keeps) {
    state_ = TState::Failed;
    Label2->setText(Text(":wrong").arg(column));
    result(false);
    // How the defence answers it, on the board.
    if (!position_.IsOver()) worker_->Line(position_);
    return;
  }
  if (position_.LastMoveWon()) {
    state_ = TState::Solved;
    CheckFourOn(board_, cellOwn, [this](int c1, int r1, int c2, int r2) { Board->WinLines.push_back({c1, r1, c2, r2}); });
    Board->update();
    Label2->setText(Text(":solved"));
    result(true);
    return;
  }
  state_ = TState::Defending;
  Label2->setText(Text(":good").arg(left_));
  worker_->Reply(position_);
}

void TPuzzleDialog::replied(int column) {
  place(column);
  state_ = TState::Playing;
  Label2->setText(Text(":replied").arg(column).arg(left_));
}

void TPuzzleDialog::place(int column) {
  // Read before Play raises the column: on two stones the new one lands in row 3.
  const int r = position_.Height(column) + 1;
  // The side to move before the move is the player's on their moves.
  const bool mine = position_.FirstPlayerToMove() == start_.FirstPlayerToMove();
  position_.Play(column);
  board_.at(column, r) = mine ? cellOwn : cellOpponent;
  Board->Ghosts.clear();
  Board->update();
  DescribeBoard(Board, board_);
}

void TPuzzleDialog::result(bool solved) {
  // Only the first try counts: Opnieuw is for learning, not for points.
  if (counted_) return;
  counted_ = true;
  Settings::PuzzleProgress progress = Settings::Puzzles();
  // The gain is reckoned from the rating before this result, and stored before showProgress reads
  // the settings again.
  progress.rating = NextRating(progress.rating, PuzzleRating(vk::engine::ShippedPuzzles()[number_]), solved);
  progress.streak = solved ? progress.streak + 1 : 0;
  if (solved && !progress.solved.contains(number_)) progress.solved << number_;
  Settings::SetPuzzles(progress);
  showProgress();
}

void TPuzzleDialog::showProgress() {
  const Settings::PuzzleProgress progress = Settings::Puzzles();
  Label3->setText(Text(":progress")
                      .arg(progress.solved.size())
                      .arg(vk::engine::ShippedPuzzles().size())
                      .arg(progress.streak)
                      .arg(progress.rating));
}

void TPuzzleDialog::keyPressEvent(QKeyEvent* event) {
  // The keypad modifier is let through so that the digits there work too; with Ctrl, Alt or Shift
  // the key goes to the dialog, as Escape does.
  if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_7 && !(event->modifiers() & ~Qt::KeypadModifier)) {
    Play(event->key() - Qt::Key_0);
    return;
  }
  QDialog::keyPressEvent(event);
}
