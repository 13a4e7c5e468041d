// vierkolom-solve as a user runs it: lines on stdin, answers on stdout,
// reasons on stderr, and the exit code.
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "engine/coach.h"
#include "engine/levels.h"

namespace {

struct Run {
  QStringList out;
  QString err;
  int exitCode = -1;
};

// Set up in the child between fork and exec: what its stdout is, how it
// treats SIGPIPE, how much memory it may take.
using ChildSetup = std::function<void()>;

Run RunTool(QStringList args, const QStringList& lines, const ChildSetup& setup = {}) {
  // A small table unless the test picks one: a fresh process clears its whole
  // table, which the sanitizers make slow.
  if (!args.contains("--table-mb")) args << "--table-mb" << "4";
  QProcess tool;
  if (setup) tool.setChildProcessModifier(setup);
  tool.start(QStringLiteral(VK_SOLVE_TOOL), args);
  if (!tool.waitForStarted()) qFatal("vierkolom-solve did not start");
  tool.write((lines.join('\n') + '\n').toUtf8());
  tool.closeWriteChannel();
  // No time limit of its own: ctest's timeout ends a hung tool.
  tool.waitForFinished(-1);
  Run r;
  r.out = QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  r.err = QString::fromUtf8(tool.readAllStandardError());
  r.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
  return r;
}

}  // namespace

class TestSolveTool : public QObject {
  Q_OBJECT

 private slots:
  void scoresLineByLine() {
    const Run r = RunTool({}, {"67152117737262713366376314254", "1233722555341451114725221333", "1212121"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out.size(), 3);
    const QList<int> scores{6, -1, -18};
    for (int i = 0; i < 3; ++i) {
      const QStringList fields = r.out[i].split(' ');
      QCOMPARE(fields.size(), 3);
      QCOMPARE(fields[0].toInt(), scores[i]);
      bool numbers = false;
      fields[1].toULongLong(&numbers);
      QVERIFY(numbers);
      fields[2].toULongLong(&numbers);
      QVERIFY(numbers);
    }
    // A finished game needs no search.
    QCOMPARE(r.out[2].split(' ')[1], QString("0"));
  }

  void threadsGiveTheSameScores() {
    for (const QString threads : {"1", "2"}) {
      const Run r = RunTool({"--threads", threads}, {"67152117737262713366376314254", "52677675164321472411331752454"});
      QCOMPARE(r.exitCode, 0);
      QCOMPARE(r.out.size(), 2);
      QCOMPARE(r.out[0].split(' ').first(), QString("6"));
      QCOMPARE(r.out[1].split(' ').first(), QString("0"));
    }
  }

  void weakGivesTheSignOnly() {
    const Run r = RunTool({"--weak", "--table-mb", "2"},
                          {"67152117737262713366376314254", "1233722555341451114725221333", "52677675164321472411331752454"});
    QCOMPARE(r.exitCode, 0);
    QStringList signs;
    for (const QString& line : r.out) signs << line.split(' ').first();
    QCOMPARE(signs, QStringList({"1", "-1", "0"}));
  }

  void invalidLinesKeepTheOutputAligned_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a digit") << QStringList() << "44x5" << "line 2: move 3 ('x'): not a column 1-7";
    QTest::newRow("column 8") << QStringList() << "48" << "line 2: move 2 ('8'): not a column 1-7";
    QTest::newRow("full column") << QStringList() << "1111111" << "line 2: move 7 ('1'): column 1 is full";
    QTest::newRow("after the win") << QStringList() << "12121213" << "line 2: move 8 ('3'): the game was already won";
    QTest::newRow("nothing to play") << QStringList{"--move", "3"} << "1212121" << "line 2: the game is over";
  }
  void invalidLinesKeepTheOutputAligned() {
    QFETCH(QStringList, args);
    QFETCH(QString, bad);
    QFETCH(QString, reason);
    const Run r = RunTool(args, {"5554224333234511764415115", bad, "67152117737262713366376314254"});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out.size(), 3);
    QCOMPARE(r.out[1], QString("invalid"));
    QVERIFY(!r.out[0].startsWith("invalid"));
    QVERIFY(!r.out[2].startsWith("invalid"));
    QVERIFY2(r.err.startsWith(reason), qPrintable(r.err));
    QCOMPARE(r.err.count('\n'), 1);
  }

  // --analyze: the seven columns' scores on one line, '-' for a full column,
  // each the solver's own score of that move; the empty board's from the book.
  void analyzeLines() {
    const QStringList positions{"", "5554224333234511764415115", "2252576253462244111563365343671351441", "1212121"};
    const Run r = RunTool({"--analyze"}, positions);
    QCOMPARE(r.exitCode, 1);  // the finished game
    QCOMPARE(r.out.size(), positions.size());
    QCOMPARE(r.out[0], QString("-2 -1 0 1 0 -1 -2"));
    for (int i = 1; i <= 2; ++i) {
      const auto p = vk::engine::Position::Parse(positions[i].toStdString());
      QStringList expected;
      for (int c = 1; c <= 7; ++c) {
        vk::engine::Solver solver(size_t{4} << 20);
        expected << (p->CanPlay(c) ? QString::number(*solver.ScoreOfMove(*p, c)) : QString("-"));
      }
      QCOMPARE(r.out[i], expected.join(' '));
    }
    QVERIFY(r.out[1].contains('-'));  // column 5 is full
    QCOMPARE(r.out[3], QString("invalid"));
    QVERIFY2(r.err.startsWith("line 4: the game is over"), qPrintable(r.err));
  }

  // --line: the line of best play of each position on its own line, as the
  // coach finds it, '-' for a finished game, invalid lines as ever; the
  // empty board's comes from the book and the quick end game below it.
  void lineOfBestPlay() {
    const QStringList positions{"52753311433677442422121", "1212121", "", "44x5", "445566"};
    const Run r = RunTool({"--line"}, positions);
    QCOMPARE(r.exitCode, 1);  // the invalid line
    QCOMPARE(r.out.size(), positions.size());
    QCOMPARE(r.out[1], QString("-"));
    QCOMPARE(r.out[3], QString("invalid"));
    QVERIFY2(r.err.startsWith("line 4: move 3 ('x')"), qPrintable(r.err));
    QCOMPARE(r.out[4], QString("3"));
    for (int i : {0, 2}) {
      vk::engine::Solver solver(size_t{4} << 20);
      const auto p = vk::engine::Position::Parse(positions[i].toStdString());
      QCOMPARE(r.out[i], QString::fromStdString(*vk::engine::BestLine(*p, solver)));
      const auto end = vk::engine::Position::Parse((positions[i] + r.out[i]).toStdString());
      QVERIFY2(end && end->IsOver(), qPrintable(r.out[i]));
    }
  }

  // Options that ask for different lines per position refuse each other,
  // naming both as given.
  void clashingOptions_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("said");
    QTest::newRow("line and analyze") << QStringList{"--line", "--analyze"} << "--line and --analyze";
    QTest::newRow("move and line") << QStringList{"--move", "3", "--line"} << "--move and --line";
    QTest::newRow("weak and line") << QStringList{"--weak", "--line"} << "--weak and --line";
    QTest::newRow("line and weak") << QStringList{"--line", "--seed", "2", "--weak"} << "--line and --weak";
    QTest::newRow("analyze and move") << QStringList{"--analyze", "--move", "3"} << "--analyze and --move";
  }
  void clashingOptions() {
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    const Run r = RunTool(args, {"4"});
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.startsWith("vierkolom-solve: " + said + " cannot be used together\n"), qPrintable(r.err));
  }

  // An empty line is the empty board. Solving it takes minutes; the perfect
  // level finds it in the book (column 4, the only winning move).
  void emptyLineIsTheEmptyBoard_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("next");  // a second line, to show the lines stay apart
    for (int level = vk::engine::kMinLevel; level < vk::engine::kPerfectLevel; ++level)
      QTest::addRow("level %d", level) << level << "4";
    QTest::newRow("perfect") << vk::engine::kPerfectLevel << "5554224333234511764415115";
  }
  void emptyLineIsTheEmptyBoard() {
    QFETCH(int, level);
    QFETCH(QString, next);
    const Run r = RunTool({"--move", QString::number(level), "--seed", "5"}, {"", next});
    QCOMPARE(r.exitCode, 0);
    vk::engine::Solver solver(size_t{4} << 20);
    const auto second = vk::engine::Position::Parse(next.toStdString());
    QCOMPARE(r.out, QStringList({QString::number(vk::engine::ChooseMove(vk::engine::Position(), level, 5, solver)),
                                 QString::number(vk::engine::ChooseMove(*second, level, 5, solver))}));
    if (level == vk::engine::kPerfectLevel) QCOMPARE(r.out.first(), QString("4"));
  }

  void helpAndVersionOnStdout_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("--help") << "--help" << "usage: vierkolom-solve";
    QTest::newRow("-h") << "-h" << "usage: vierkolom-solve";
    QTest::newRow("--version") << "--version" << "vierkolom-solve " VK_VERSION;
  }
  void helpAndVersionOnStdout() {
    QFETCH(QString, option);
    QFETCH(QString, firstLine);
    // Input that would be answered shows the option ends the tool first.
    const Run r = RunTool({option}, {"4"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    QVERIFY(!r.out.isEmpty());
    QVERIFY2(r.out.first().startsWith(firstLine), qPrintable(r.out.first()));
    if (option != "--version") {
      const QString help = r.out.join('\n');
      for (const char* named : {"--table-mb", "--weak", "--analyze", "--line", "--move", "--seed", "--help", "--version"})
        QVERIFY2(help.contains(named), named);
    }
  }

  void badOptions_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("unknown") << QStringList{"--fast"};
    QTest::newRow("table below 2 MiB") << QStringList{"--table-mb", "1"};
    QTest::newRow("table not a number") << QStringList{"--table-mb", "lots"};
    QTest::newRow("level 0") << QStringList{"--move", "0"};
    QTest::newRow("level 8") << QStringList{"--move", "8"};
    QTest::newRow("negative seed") << QStringList{"--seed", "-1"};
    QTest::newRow("missing number") << QStringList{"--seed"};
    QTest::newRow("no threads") << QStringList{"--threads", "0"};
    QTest::newRow("analyze and move") << QStringList{"--analyze", "--move", "3"};
    QTest::newRow("move and analyze") << QStringList{"--move", "3", "--analyze"};
  }
  void badOptions() {
    QFETCH(QStringList, args);
    const Run r = RunTool(args, {"4"});
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.contains("usage:"));
    // A short message: what was wrong, the synopsis and where to read more.
    QVERIFY2(r.err.count('\n') <= 3, qPrintable(r.err));
  }

  // Text typed by someone else (an option, an input line) is echoed with
  // every byte outside printable ASCII escaped, so it cannot drive the terminal.
  void echoedBytesAreEscaped_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("escape in an option") << QStringList{"--f\x1b]0;owned\x07"} << QByteArray("4")
                                         << "unknown option '--f\\x1b]0;owned\\x07'";
    QTest::newRow("escape in a line") << QStringList() << QByteArray("4\x1b[2J")
                                      << "line 1: move 2 ('\\x1b'): not a column 1-7";
    QTest::newRow("UTF-8 in a line") << QStringList() << QByteArray("4\xc3\xa9")
                                     << "line 1: move 2 ('\\xc3'): not a column 1-7";
    QTest::newRow("backslash in a line") << QStringList() << QByteArray("4\\x41")
                                         << "line 1: move 2 ('\\\\'): not a column 1-7";
  }
  void echoedBytesAreEscaped() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, line);
    QFETCH(QString, shown);
    const Run r = RunTool(args, {QString::fromLatin1(line)});
    QVERIFY2(r.err.contains(shown), qPrintable(r.err));
    for (const QChar c : r.err) QVERIFY2(c == '\n' || (c >= ' ' && c <= '~'), qPrintable(r.err));
  }

  // Output that cannot be written ends the tool with a message and exit 1,
  // even while input keeps coming: nothing is solved for nobody.
  void failedWriteEndsTheTool_data() {
    QTest::addColumn<int>("stdoutIs");  // 0 closed, 1 /dev/full, 2 a pipe without a reader
    QTest::addColumn<bool>("ignoreSigpipe");
    QTest::addColumn<QString>("reason");
    QTest::newRow("stdout closed") << 0 << false << "Bad file descriptor";
    QTest::newRow("/dev/full") << 1 << false << "No space left on device";
    QTest::newRow("closed pipe") << 2 << false << "Broken pipe";
    QTest::newRow("closed pipe, SIGPIPE ignored") << 2 << true << "Broken pipe";
  }
  void failedWriteEndsTheTool() {
    QFETCH(int, stdoutIs);
    QFETCH(bool, ignoreSigpipe);
    QFETCH(QString, reason);
    QProcess tool;
    tool.setChildProcessModifier([stdoutIs, ignoreSigpipe] {
      if (ignoreSigpipe) std::signal(SIGPIPE, SIG_IGN);
      if (stdoutIs == 0) {
        ::close(STDOUT_FILENO);
      } else if (stdoutIs == 1) {
        const int full = ::open("/dev/full", O_WRONLY);
        ::dup2(full, STDOUT_FILENO);
        ::close(full);
      } else {
        int ends[2];
        if (::pipe(ends) == 0) {
          ::dup2(ends[1], STDOUT_FILENO);
          ::close(ends[0]);
          ::close(ends[1]);
        }
      }
    });
    tool.setStandardOutputFile(QProcess::nullDevice());  // replaced in the child
    tool.start(QStringLiteral(VK_SOLVE_TOOL), {"--table-mb", "4", "--move", "1"});
    QVERIFY(tool.waitForStarted());
    // Endless input, as from `yes`: the tool has to stop by itself.
    const QByteArray lines = QByteArray("4\n").repeated(1000);
    QElapsedTimer waited;
    waited.start();
    while (tool.state() != QProcess::NotRunning && waited.elapsed() < 60000) {
      tool.write(lines);
      tool.waitForBytesWritten(100);
      tool.waitForFinished(10);
    }
    QVERIFY2(tool.state() == QProcess::NotRunning || tool.waitForFinished(1000), "still running on endless input");
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 1);
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    QVERIFY2(err.contains("vierkolom-solve: cannot write the output: " + reason), qPrintable(err));
  }

  // A table larger than the machine is refused at once by its size, with what
  // was wrong, before any memory is asked for (it would page for minutes).
  void tableLargerThanTheMachine_data() {
    QTest::addColumn<QString>("mib");
    QTest::addColumn<QString>("said");
    const long long machine = static_cast<long long>(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGESIZE) >> 20;
    const bool within = machine < 65536;
    if (within)
      QTest::newRow("twice the machine") << QString::number(machine * 2)
                                         << QStringLiteral("this machine has %1 MiB of memory").arg(machine);
    QTest::newRow("a hundred million") << "100000000"
                                       << (within ? QStringLiteral("this machine has %1 MiB of memory").arg(machine)
                                                  : QStringLiteral("the table takes at most 65536 MiB"));
    // Too large even for the number it is read into: still too large, not "no number".
    QTest::newRow("beyond any number") << "99999999999999999999"
                                       << (machine > 0 ? QStringLiteral("this machine has %1 MiB of memory").arg(machine)
                                                       : QStringLiteral("the table takes at most 65536 MiB"));
  }
  void tableLargerThanTheMachine() {
    QFETCH(QString, mib);
    QFETCH(QString, said);
    const Run r = RunTool({"--table-mb", mib}, {"4"});
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains("--table-mb " + mib + " is too large: " + said), qPrintable(r.err));
  }

  // A table larger than the memory the tool may have is refused with a
  // message, not ended by an uncaught exception.
  void tableTooLargeForMemory() {
#if defined(__SANITIZE_THREAD__)
    QSKIP("ThreadSanitizer's shadow memory needs far more address space than any limit would leave");
#endif
    ChildSetup limit;
    QStringList args{"--table-mb", "1024"};
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer needs far more address space than any limit would
    // leave; its own allocation ceiling stands in for the memory.
    const QByteArray options = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", options + ":max_allocation_size_mb=256:allocator_may_return_null=1");
    const auto restore = qScopeGuard([&] { qputenv("ASAN_OPTIONS", options); });
#else
    limit = [] {
      const rlimit quarter{size_t{256} << 20, size_t{256} << 20};
      ::setrlimit(RLIMIT_AS, &quarter);
    };
#endif
    const Run r = RunTool(args, {"4"}, limit);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains("not enough memory for a table of 1024 MiB"), qPrintable(r.err));
  }

  // --move plays what the window's computer plays: the same function, the
  // same seed, the same book.
  void moveIsTheComputersMove_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("seed");
    for (int level = vk::engine::kMinLevel; level <= vk::engine::kMaxLevel; ++level)
      for (int seed : {0, 7, 123456789}) QTest::addRow("level %d, seed %d", level, seed) << level << seed;
  }
  void moveIsTheComputersMove() {
    QFETCH(int, level);
    QFETCH(int, seed);
    const QStringList positions{"5554224333234511764415115", "52677675164321472411331752454",
                                "67152117737262713366376314254", "23163416124767223154467471272416755633"};
    const Run r = RunTool({"--move", QString::number(level), "--seed", QString::number(seed)}, positions);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out.size(), positions.size());
    vk::engine::Solver solver(size_t{4} << 20);
    for (int i = 0; i < positions.size(); ++i) {
      const auto p = vk::engine::Position::Parse(positions[i].toStdString());
      QCOMPARE(r.out[i].toInt(), vk::engine::ChooseMove(*p, level, seed, solver));
    }
  }
};

QTEST_APPLESS_MAIN(TestSolveTool)
#include "tst_solvetool.moc"
