// Spel > Puzzels: positions from the shipped set in which the player to move
// wins by force within a few own moves, against the longest defence. A wrong
// move ends the puzzle and the board shows how the defence answers it;
// Opnieuw tries it again, Volgende takes the next one, chosen near the
// player's rating among those not solved yet. The progress (solved, the run
// of first tries, the rating) is kept in the settings.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "app/settings.h"
#include "engine/position.h"
#include "engine/puzzles.h"
#include "game/board.h"

class QLabel;
class QPushButton;
class TAnalysisWorker;
class TBoardView;

class TPuzzleDialog : public QDialog {
  Q_OBJECT

 public:
  // The colours of the board: the player's pieces first.
  struct Colours {
    uint32_t own = 0, opponent = 0, board = 0, hole = 0;
  };
  TPuzzleDialog(QWidget* owner, const Colours& colours);
  ~TPuzzleDialog() override;

  TBoardView* Board = nullptr;
  QLabel* Label1 = nullptr;        // which puzzle, its grade and themes
  QLabel* Label2 = nullptr;        // the task, then what the last move did
  QLabel* Label3 = nullptr;        // the progress
  QPushButton* Button1 = nullptr;  // Opnieuw
  QPushButton* Button2 = nullptr;  // Volgende
  QPushButton* Button3 = nullptr;  // Sluiten

  // The puzzle shown, by its number in the shipped set.
  int Number() const { return number_; }
  void ShowPuzzle(int number);
  // The player's move in column c (1..7); ignored while it is not their turn.
  void Play(int column);

  enum class TState { Playing, Thinking, Defending, Solved, Failed };
  TState State() const { return state_; }
  const vk::engine::Position& Position() const { return position_; }
  // The player's own moves still to make, the winning one included.
  int MovesLeft() const { return left_; }

  // The puzzle's rating, from its difficulty; the player's after a result
  // (`solved`), as puzzle sites move it: more for a surprise.
  static int PuzzleRating(const vk::engine::Puzzle& puzzle);
  static int NextRating(int rating, int puzzleRating, bool solved);
  // The next puzzle for `progress`: not solved yet, its rating nearest the
  // player's, the earliest among equals; -1 when every one is solved.
  static int Choose(const Settings::PuzzleProgress& progress, int after);

  // How long the defence's reply waits before it drops, for the eye; tests set 0.
  static int ReplyPaceMs;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void moveScored(int column, int score);
  void replied(int column);
  void place(int column);
  void result(bool solved);
  void showProgress();

  TBoard board_;
  vk::engine::Position position_;
  vk::engine::Position start_;
  int number_ = -1;
  int left_ = 0;
  bool counted_ = false;  // this puzzle's result went into the progress
  TState state_ = TState::Playing;
  TAnalysisWorker* worker_ = nullptr;
};
