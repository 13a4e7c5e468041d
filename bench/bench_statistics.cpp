// How long Spel > Statistieken... holds the window with many opponents: from
// the dialog's making to its first paint, all on the window's thread, with
// the settings file holding that many opponents' statistics.
//
//   bench_statistics [opponents ...]     default: 0 100 1000 4000 20000
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/statisticsdialog.h"
#include "statisticsfile.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {0, 100, 1000, 4000, 20000};
  std::printf("%10s %12s %12s %12s\n", "opponents", "fastest ms", "median ms", "slowest ms");
  for (int count : counts) {
    if (!WriteStatisticsLines(ManyOpponents(count))) {
      std::fprintf(stderr, "cannot write the settings file\n");
      return 1;
    }
    std::vector<double> ms;
    for (int run = 0; run < 5; ++run) {
      QElapsedTimer clock;
      clock.start();
      TStatisticsDialog dialog;
      dialog.show();
      // The first paint of the dialog and its table, as the window's event
      // loop would do it before anything else.
      dialog.repaint();
      dialog.Table1->viewport()->repaint();
      ms.push_back(clock.nsecsElapsed() / 1e6);
      if (dialog.Table1->model()->rowCount() != count) {
        std::fprintf(stderr, "%d rows shown, not %d\n", dialog.Table1->model()->rowCount(), count);
        return 1;
      }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%10d %12.1f %12.1f %12.1f\n", count, ms.front(), ms[ms.size() / 2], ms.back());
  }
  return 0;
}
