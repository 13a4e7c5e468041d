// The analysis board's engine room: the value of every column of a position,
// or the outcome of every position of a game, searched on a worker thread of
// its own and reported on the UI thread as each one is known. The window never
// waits: a new request, Cancel() or the worker's end stops the search at its
// next node, and nothing an older request found arrives afterwards.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/analysis.h"
#include "engine/position.h"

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
  // Stops what runs; nothing of it is reported any more.
  void Cancel();
  // A search runs, or its last reports are still on their way.
  bool Busy() const { return busy_; }

 signals:
  void ColumnKnown(const vk::engine::ColumnValue& value);
  void OutcomeKnown(int index, std::optional<int> outcome);
  void Finished();

 private:
  void start(std::function<bool(const std::atomic<bool>* stop)> work);
  // Runs `deliver` on the UI thread unless a newer request came since.
  void post(uint64_t generation, std::function<void()> deliver);

  std::unique_ptr<vk::engine::Solver> solver_;
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> stop_;
  uint64_t generation_ = 0;
  bool busy_ = false;
};
