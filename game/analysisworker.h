// The analysis board's engine room: the value of every column of a position,
// or the outcome of every position of a game, searched on a worker thread of
// its own and reported on the UI thread as each one is known. The window never
// waits: a new request, Cancel() or the worker's end stops the search at its
// next node, and nothing an older request found arrives afterwards.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/analysis.h"
#include "engine/position.h"
#include "platform/backgroundjob.h"

namespace vk::engine {
class Solver;
}

class TAnalysisWorker : public QObject {
  Q_OBJECT

 public:
  explicit TAnalysisWorker(QObject* parent = nullptr);
  ~TAnalysisWorker() override;

  // How far each column is searched; tests shrink it.
  vk::engine::AnalysisBudget Budget = vk::engine::kBoardBudget;
  // Nodes for the outcome of one position of a reviewed game; 0: no limit.
  uint64_t JudgeNodes = vk::engine::kBoardBudget.outcomeNodes;

  // Starts on every legal column of p, most promising first (see
  // vk::engine::AnalyzeColumns): ColumnKnown for each, then Finished.
  void Analyze(const vk::engine::Position& p);
  // Starts on every position of a game (digits of its moves, a valid game),
  // the last first: OutcomeKnown for each, then Finished.
  void Judge(const std::string& moves);
  // Starts on the exact score of every position of a game (as Judge, within
  // JudgeNodes each): ScoreKnown for each, then Finished.
  void Score(const std::string& moves);
  // The line of best play from p (vk::engine::BestLine): LineKnown, then Finished.
  void Line(const vk::engine::Position& p);
  // The defender's reply in a puzzle (vk::engine::DefenderReply): ReplyKnown, then Finished.
  void Reply(const vk::engine::Position& p);
  // The exact score of playing `column` (legal) from p, for p's side to
  // move: MoveScoreKnown, then Finished.
  void ScoreMove(const vk::engine::Position& p, int column);
  // Stops what runs; nothing of it is reported any more.
  void Cancel();
  // A search runs, or its last reports are still on their way.
  bool Busy() const { return busy_; }

 signals:
  void ColumnKnown(const vk::engine::ColumnValue& value);
  void OutcomeKnown(int index, std::optional<int> outcome);
  void ScoreKnown(int index, std::optional<int> score);
  void LineKnown(const std::string& line);
  void ReplyKnown(int column);
  void MoveScoreKnown(int column, int score);
  void Finished();

 private:
  // `work` returns false when it was stopped.
  void start(std::function<bool(const TBackgroundJob::TJob& job)> work);

  std::unique_ptr<vk::engine::Solver> solver_;
  // The search reads its flag at every node, so a cancel waits for it: only
  // one search at a time touches solver_. Goes before the solver.
  TBackgroundJob search_{this, TBackgroundJob::TOnCancel::Join};
  bool busy_ = false;
};
