// The review of a game: step through its moves, see the board of each moment
// with the analysis under it, and find the moves that changed the outcome.
// Everything is worked out at this computer from the moves alone; a network
// game sends nothing.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/analysis.h"
#include "engine/coach.h"
#include "engine/position.h"
#include "game/board.h"

class QLabel;
class QListWidget;
class QPushButton;
class TAnalysisRow;
class TAnalysisWorker;
class TBoardView;

class TReviewDialog : public QDialog {
  Q_OBJECT

 public:
  // Who played the game, and in which colours ($00BBGGRR), the first player first.
  struct Players {
    QString firstName, secondName;
    uint32_t firstColour = 0, secondColour = 0;
    uint32_t boardColour = 0, holeColour = 0;
  };
  // `moves`: the game's columns as digits, a valid game (Position::Parse).
  TReviewDialog(QWidget* owner, const std::string& moves, const Players& players);
  ~TReviewDialog() override;

  QListWidget* ListBox1 = nullptr;  // the starting position, then every move
  QPushButton* Button1 = nullptr;   // to the start
  QPushButton* Button2 = nullptr;   // one move back
  QPushButton* Button3 = nullptr;   // one move forward
  QPushButton* Button4 = nullptr;   // to the end
  QLabel* Label1 = nullptr;         // which moment is shown
  QLabel* Label2 = nullptr;         // the first move that changed the outcome
  QLabel* Label3 = nullptr;         // how well each side played
  QPushButton* Button6 = nullptr;   // Leer van je fouten
  TAnalysisRow* AnalysisRow = nullptr;
  TBoardView* Board = nullptr;       // the board of the moment shown

  // The moment shown: the position after `step` moves (0: the empty board).
  int Step() const { return step_; }
  void ShowStep(int step);
  const vk::engine::Position& Shown() const { return shown_; }

  // The moves that changed the outcome, as far as known so far.
  const std::vector<vk::engine::TurningPoint>& TurningPoints() const { return points_; }
  // The game has been worked through: the turning points are final.
  bool Judged() const { return judged_; }

  // Every move's grade against best play, as far as known so far (Unknown
  // until the exact scores come, after the turning points).
  const std::vector<vk::engine::MoveGrade>& Grades() const { return grades_; }
  bool Graded() const { return graded_; }
  // How one side played, in words: "Anna: 12 beste, 3 trager, 1 fout".
  static QString SummaryText(const QString& name, const vk::engine::GradeCounts& counts);
  // Leer van je fouten on this game, for the player `side` (0 first, 1
  // second); replaceable by tests.
  std::function<void(int side)> Learn;

  // `board` as the position p, the first player's stones as cellOwn.
  static void FillBoard(TBoard& board, const vk::engine::Position& p);

  // The sentence for a turning point: "zet 14 (kolom 2) gaf de winst weg".
  static QString TurningPointText(const vk::engine::TurningPoint& point);

  // The engines behind the review, for tests that shrink their budgets.
  TAnalysisWorker* Judge() const { return judge_; }
  TAnalysisWorker* Analysis() const { return analysis_; }

 private:
  void outcomeKnown(int index, std::optional<int> outcome);
  void scoreKnown(int index, std::optional<int> score);
  void markGrades();
  void judged();
  void markTurningPoints();
  void showTurningPoint();
  QString moveText(int move) const;

  std::string moves_;
  Players players_;
  TBoard board_;
  int step_ = -1;
  vk::engine::Position shown_;
  std::vector<std::optional<int>> outcomes_;
  std::vector<vk::engine::TurningPoint> points_;
  bool judged_ = false;
  std::vector<std::optional<int>> scores_;
  std::vector<vk::engine::MoveGrade> grades_;
  bool graded_ = false;
  TAnalysisWorker* judge_ = nullptr;
  TAnalysisWorker* analysis_ = nullptr;
};
