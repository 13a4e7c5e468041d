// The coach as the player meets it, timed at the window with the dialogs'
// own workers, and the window's longest stall meanwhile (the 1 ms probe of
// bench_analysis):
//   - a puzzle: from the player's winning move to the defence's reply on the
//     board (the move's check and the reply, paced at 0 ms), over the first
//     puzzles of the shipped set, every reply of their lines;
//   - the winning line: from asking to the numbered pieces on the board, for
//     positions of 10 and 16 stones and the puzzles' positions;
//   - Leer van je fouten: from opening to the first position offered (or the
//     word that there is none), for recorded games.
//
//   bench_coachwindow [puzzles]   how many puzzles to play (default 200)
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/learndialog.h"
#include "app/puzzledialog.h"
#include "app/reviewdialog.h"
#include "board/boardview.h"
#include "engine/coach.h"
#include "engine/puzzles.h"
#include "engine/solver.h"
#include "game/analysisworker.h"
#include "loopprobe.h"

namespace {

struct Figures {
  std::vector<double> ms;
  qint64 worstGapUs = 0;
  void Add(double t, const LoopProbe& probe) {
    ms.push_back(t);
    worstGapUs = std::max(worstGapUs, probe.longestGapUs);
  }
  void Print(const char* what) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))]; };
    std::printf("%-34s %6zu %9.2f %9.2f %9.2f %12.2f\n", what, ms.size(), at(0.5), at(0.99), ms.back(),
                worstGapUs / 1000.0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("VK_NO_SOUND", "1");
  QApplication app(argc, argv);
  const int puzzles = argc > 1 ? std::atoi(argv[1]) : 200;
  std::printf("%-34s %6s %9s %9s %9s %12s\n", "what", "count", "p50 ms", "p99 ms", "max ms", "max gap ms");
  const LoopProbe rest = ProbeLoop([] { return false; }, 500);
  std::printf("%-34s %6s %9s %9s %9s %12.2f\n", "(the probe with nothing to do)", "", "", "", "",
              rest.longestGapUs / 1000.0);

  // Puzzles: the player plays the first column that wins in time.
  {
    Figures replies;
    TPuzzleDialog::ReplyPaceMs = 0;
    TPuzzleDialog dialog(nullptr, {0x0000FFFF, 0x000000FF, 0x00FF0000, 0x00FFFFFF});
    dialog.show();
    vk::engine::Solver solver(size_t{16} << 20);
    const int n = std::min<int>(puzzles, static_cast<int>(vk::engine::ShippedPuzzles().size()));
    for (int i = 0; i < n; ++i) {
      dialog.ShowPuzzle(i);
      while (dialog.State() == TPuzzleDialog::TState::Playing) {
        int column = 0;
        for (int c = 1; c <= 7 && !column; ++c)
          if (dialog.Position().CanPlay(c) && *vk::engine::WinsWithin(dialog.Position(), c, dialog.MovesLeft(), solver))
            column = c;
        QElapsedTimer clock;
        clock.start();
        dialog.Play(column);
        const LoopProbe busy = ProbeLoop(
            [&] {
              return dialog.State() == TPuzzleDialog::TState::Playing ||
                     dialog.State() == TPuzzleDialog::TState::Solved ||
                     dialog.State() == TPuzzleDialog::TState::Failed;
            },
            60000);
        if (dialog.State() == TPuzzleDialog::TState::Playing) replies.Add(clock.nsecsElapsed() / 1e6, busy);
      }
    }
    replies.Print("puzzle: move to the reply shown");
  }

  // The winning line, as the main board asks for it.
  {
    std::vector<std::string> tens = {"2254444154", "7414152566", "2455265244"};
    std::vector<std::string> sixteens = {"5554224333234511", "5275331143367744", "1233722555341451"};
    std::vector<std::string> fromPuzzles;
    for (size_t i = 0; i < std::min<size_t>(100, vk::engine::ShippedPuzzles().size()); ++i)
      fromPuzzles.push_back(vk::engine::ShippedPuzzles()[i].moves);
    for (const auto& [what, set] : {std::pair{"line: 10 stones", tens}, std::pair{"line: 16 stones", sixteens},
                                    std::pair{"line: the puzzles' positions", fromPuzzles}}) {
      Figures lines;
      for (const std::string& moves : set) {
        const auto p = vk::engine::Position::Parse(moves);
        TBoard board;
        TReviewDialog::FillBoard(board, *p);
        TBoardView view(board);
        view.resize(400, 350);
        view.show();
        TAnalysisWorker worker;  // fresh: an empty table, as in a new window
        bool shown = false;
        QObject::connect(&worker, &TAnalysisWorker::LineKnown, &view, [&](const std::string& line) {
          view.Ghosts = TBoardView::GhostsOf(board, line, cellOwn, 8);
          view.repaint();
          shown = true;
        });
        QElapsedTimer clock;
        clock.start();
        worker.Line(*p);
        const LoopProbe busy = ProbeLoop([&] { return shown; }, 600000);
        lines.Add(clock.nsecsElapsed() / 1e6, busy);
      }
      lines.Print(what);
    }
  }

  // Leer van je fouten on recorded games.
  {
    TReviewDialog::Players players{"Anna", "Bert", 0x0000FFFF, 0x000000FF, 0x00FF0000, 0x00FFFFFF};
    const struct {
      const char* what;
      std::string moves;
      int side;
    } games[] = {
        {"learn: 30 moves, one mistake", "444444565532626566533336537711", 0},
        {"learn: 41 moves, none", "44444432655552353336722672777521171113166", 0},
        {"learn: 42 moves, a draw", "311214112132322263633444455657555767747676", -1},
    };
    for (const auto& g : games) {
      if (!vk::engine::Position::Parse(g.moves)) {
        std::fprintf(stderr, "not a game: %s\n", g.moves.c_str());
        continue;
      }
      Figures first;
      QElapsedTimer clock;
      clock.start();
      TLearnDialog learn(nullptr, g.moves, players, g.side);
      learn.show();
      const LoopProbe busy = ProbeLoop([&] { return learn.Current() >= 0 || learn.Done(); }, 600000);
      first.Add(clock.nsecsElapsed() / 1e6, busy);
      first.Print(g.what);
    }
  }
  return 0;
}
