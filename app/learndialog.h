// Leer van je fouten: the positions in which one player of a game threw away a
// win or a draw, one after another, each a chance to find the better move.
// A right column is praised; a wrong one is answered with what it leads to
// and a second try; after the second the right columns are named and the line
// that follows is shown on the board. Worked out here from the moves alone:
// nothing is sent, whatever kind of game it was.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/reviewdialog.h"
#include "engine/analysis.h"
#include "engine/position.h"
#include "game/board.h"

class QLabel;
class QPushButton;
class TAnalysisWorker;
class TBoardView;

class TLearnDialog : public QDialog {
  Q_OBJECT

 public:
  // `moves`: a valid game; `side`: whose mistakes, 0 the first player, 1 the
  // second, -1 whoever made the first.
  TLearnDialog(QWidget* owner, const std::string& moves, const TReviewDialog::Players& players, int side);
  ~TLearnDialog() override;

  TBoardView* Board = nullptr;
  QLabel* Label1 = nullptr;        // the task: "Zet 14: hier kon je winnen. ..."
  QLabel* Label2 = nullptr;        // what the last try led to
  QPushButton* Button1 = nullptr;  // Volgende
  QPushButton* Button2 = nullptr;  // Sluiten

  // The player's try: column c (1..7) in the position shown.
  void Try(int column);

  // The mistakes of the side, once the game is judged; the one shown.
  const std::vector<vk::engine::TurningPoint>& Mistakes() const { return mistakes_; }
  int Current() const { return current_; }
  int Found() const { return found_; }
  // Whose mistakes are shown: 0 the first player, 1 the second; -1 while not known.
  int Side() const { return side_; }
  bool Done() const { return done_; }
  // The position of the mistake shown, before the move that was played.
  const vk::engine::Position& Shown() const { return shown_; }

  // Nodes for the outcome of one position of the game (the review's budget);
  // tests shrink it to leave positions unjudged.
  static uint64_t JudgeNodes;

  // The engines, for tests that shrink their budgets.
  TAnalysisWorker* Judge() const { return judge_; }
  TAnalysisWorker* Analysis() const { return analysis_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void judged();
  void showMistake(int index);
  void columnKnown(const vk::engine::ColumnValue& value);
  void answer(int column);
  void reveal();
  void finish();
  QString leadsTo(const vk::engine::ColumnValue& value) const;
  // The outcome the shown position had: 1 a win, 0 a draw, for the side to move.
  int expected() const;

  std::string moves_;
  TReviewDialog::Players players_;
  int side_;
  TBoard board_;
  vk::engine::Position shown_;
  std::vector<std::optional<int>> outcomes_;
  std::vector<vk::engine::TurningPoint> mistakes_;
  std::array<std::optional<vk::engine::ColumnValue>, vk::engine::kColumns> values_;
  int current_ = -1;
  int tries_ = 0;
  int found_ = 0;
  int waiting_ = 0;  // a column tried before its value was known
  bool settled_ = false;  // the shown mistake is answered: right, or revealed
  bool analysed_ = false;
  bool revealWanted_ = false;
  bool done_ = false;
  TAnalysisWorker* judge_ = nullptr;
  TAnalysisWorker* analysis_ = nullptr;
};
