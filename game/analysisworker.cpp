#include "game/analysisworker.h"

#include <algorithm>
#include <new>
#include <thread>

#include "engine/coach.h"
#include "engine/solver.h"

namespace {
// Half the computer opponent's table: the analysis asks about one position at
// a time, and both live side by side in a game against the computer.
constexpr size_t kTableBytes = vk::engine::Solver::kDefaultTableBytes / 2;
}  // namespace

TAnalysisWorker::TAnalysisWorker(QObject* parent) : QObject(parent) {}

TAnalysisWorker::~TAnalysisWorker() = default;

void TAnalysisWorker::Cancel() {
  busy_ = false;
  search_.Cancel();
}

void TAnalysisWorker::start(std::function<bool(const TBackgroundJob::TJob& job)> work) {
  busy_ = true;
  search_.Start([this, work = std::move(work)](const TBackgroundJob::TJob& job) {
    // The table is made on first use, and here: a window whose player never
    // asks for the analysis does not carry it, and filling 32 MiB is the
    // worker's work, not the window's. Only one search runs at a time (a
    // cancel waits for the last), so only it touches solver_.
    if (!solver_) {
      try {
        solver_ = std::make_unique<vk::engine::Solver>(kTableBytes);
        // An opening position's columns take seconds alone: every core helps
        // (a search only calls its helpers in once it is large, and a node
        // budget counts their nodes too).
        solver_->SetThreads(std::max(1, int(std::thread::hardware_concurrency())));
      } catch (const std::bad_alloc&) {
        // No memory for the table: the request ends with nothing to show,
        // and the next one tries again.
      }
    }
    if (solver_ && !work(job)) return;  // cancelled: a newer request owns the reports
    job.Post([this] {
      busy_ = false;
      emit Finished();
    });
  });
}

void TAnalysisWorker::Analyze(const vk::engine::Position& p) {
  start([this, p, budget = Budget](const TBackgroundJob::TJob& job) {
    return vk::engine::AnalyzeColumns(
        p, *solver_, budget, [this, &job](const vk::engine::ColumnValue& v) { job.Post([this, v] { emit ColumnKnown(v); }); },
        job.StopFlag());
  });
}

void TAnalysisWorker::Judge(const std::string& moves) {
  start([this, moves, nodes = JudgeNodes](const TBackgroundJob::TJob& job) {
    return vk::engine::JudgeGame(
        moves, *solver_, nodes,
        [this, &job](int index, std::optional<int> outcome) {
          job.Post([this, index, outcome] { emit OutcomeKnown(index, outcome); });
        },
        job.StopFlag());
  });
}

void TAnalysisWorker::Score(const std::string& moves) {
  start([this, moves, nodes = JudgeNodes](const TBackgroundJob::TJob& job) {
    return vk::engine::ScoreGame(
        moves, *solver_, nodes,
        [this, &job](int index, std::optional<int> score) {
          job.Post([this, index, score] { emit ScoreKnown(index, score); });
        },
        job.StopFlag());
  });
}

void TAnalysisWorker::Line(const vk::engine::Position& p) {
  start([this, p](const TBackgroundJob::TJob& job) {
    const std::optional<std::string> line = vk::engine::BestLine(p, *solver_, job.StopFlag());
    if (!line) return false;
    job.Post([this, line = *line] { emit LineKnown(line); });
    return true;
  });
}

void TAnalysisWorker::Reply(const vk::engine::Position& p) {
  start([this, p](const TBackgroundJob::TJob& job) {
    const std::optional<int> column = vk::engine::DefenderReply(p, *solver_, job.StopFlag());
    if (!column) return false;
    job.Post([this, column = *column] { emit ReplyKnown(column); });
    return true;
  });
}

void TAnalysisWorker::ScoreMove(const vk::engine::Position& p, int column) {
  start([this, p, column](const TBackgroundJob::TJob& job) {
    const std::optional<int> score = solver_->ScoreOfMove(p, column, job.StopFlag());
    if (!score) return false;
    job.Post([this, column, score = *score] { emit MoveScoreKnown(column, score); });
    return true;
  });
}
