// The game session without a window: what each call and each event of the
// opponent does to the match, what the opponent hears, and the order of the
// signals, against an opponent that only writes down what it is told.
#include <QtTest>
#include <functional>

#include "engine/levels.h"
#include "engine/position.h"
#include "game/session.h"

namespace {

// Everything that happened, in order: what the opponent heard ("> ...") and
// what the session signalled.
using Log = QStringList;

// A TGameSession is driven through its calls and its opponent events, and one ordered log of the
// consequences is compared with the expected lines. FakeOpponent writes what it is sent to that
// log, and the signal handlers in Fixture write to the same one, so the order between telling the
// opponent and signalling is tested as well. The tables keep each row's setup and call as
// functions, which runRow executes on a new Fixture before comparing log, state and wins. Tests
// with a longer course work on a Fixture directly.
class FakeOpponent : public TOpponent {
 public:
  // The two arguments pick the kind of opponent: the defaults give one over the network, byClick a
  // second player at this window, and a level other than 0 the computer.
  FakeOpponent(Log& log, bool byClick = false, int level = 0) : log_(log), byClick_(byClick), level_(level) {}
  void SendMove(int column) override { log_ << QStringLiteral("> move %1").arg(column); }
  void SendNewGame() override { log_ << QStringLiteral("> new game"); }
  void SendQuit() override { log_ << QStringLiteral("> quit"); }
  void SendChat(const QString& line) override { log_ << QStringLiteral("> chat ") + line; }
  void SendName(const QString& name) override { log_ << QStringLiteral("> name ") + name; }
  bool AtThisComputer() const override { return byClick_ || level_ != 0; }
  bool MovesByClick() const override { return byClick_; }
  int Level() const override { return level_; }
  bool GivesHints() const override { return level_ != 0; }
  // The callback is kept instead of called, so that a test decides when the answer comes, even
  // after the turn has passed.
  void AskHint(HintFn report) override { hint = std::move(report); }
  // Columns are single digits, so they can be run together: moves 4 and 3 give "> position 43".
  // With no moves the line is "> position " with its trailing space, which the expected lines must
  // contain too.
  void SendPosition(const std::vector<int>& columns, bool yourMove) override {
    QString digits;
    for (int c : columns) digits += QString::number(c);
    log_ << QStringLiteral("> position %1%2").arg(digits, yourMove ? QStringLiteral(", your move") : QString());
  }
  // Empty until a hint is asked for, which lets a test tell that no request got through.
  HintFn hint;

 private:
  // Refers to the log of the Fixture, which has to outlive every opponent that writes to it.
  Log& log_;
  bool byClick_;
  int level_;
};

const char* sideName(TSide s) { return s == TSide::Own ? "own" : "opponent"; }
const char* resultName(TGameResult r) {
  switch (r) {
    case grNone: return "none";
    case grWon: return "won";
    case grLost: return "lost";
    case grDraw: return "draw";
  }
  // Reached just for a value outside the enum; the odd text then shows up as a mismatch in the
  // log.
  return "?";
}

struct Fixture {
  // Declared before the session, so it is built earlier and destroyed later than the session and
  // the opponent that refers to it.
  Log log;
  // The factory makes a network opponent, as FakeOpponent's defaults say. It ignores the events
  // object because the tests call the session's On... methods themselves.
  TGameSession session{[this](TOpponentEvents&) { return std::make_unique<FakeOpponent>(log); }};
  Fixture() {
    QObject::connect(&session, &TGameSession::MoveMade, [this](const TMoveOutcome& m) {
      log << QStringLiteral("moved %1 %2 %3 %4").arg(sideName(m.Side)).arg(m.Column).arg(m.Row).arg(resultName(m.Result));
    });
    QObject::connect(&session, &TGameSession::GameEnded, [this](const TMoveOutcome& m) {
      // Just the number of winning lines is logged, not their cells.
      log << QStringLiteral("ended %1, %2 line(s)").arg(resultName(m.Result)).arg(m.Lines.size());
    });
    QObject::connect(&session, &TGameSession::GameStarted,
                     [this](TSide first) { log << QStringLiteral("started, %1 first").arg(sideName(first)); });
    QObject::connect(&session, &TGameSession::LocalGameEnded, [this] { log << QStringLiteral("local game ended"); });
    QObject::connect(&session, &TGameSession::OpponentChanged, [this] { log << QStringLiteral("opponent changed"); });
    QObject::connect(&session, &TGameSession::ChatReceived, [this](const QString& l) { log << QStringLiteral("chat ") + l; });
    QObject::connect(&session, &TGameSession::OpponentNamed, [this](const QString& n) { log << QStringLiteral("named ") + n; });
    QObject::connect(&session, &TGameSession::OpponentLeft, [this] { log << QStringLiteral("left"); });
    // The result logged is the one the game had before the moves were taken back, so undoing a win
    // reads "taken back 1, won".
    QObject::connect(&session, &TGameSession::MovesTakenBack, [this](const std::vector<TPlayedMove>& m, TGameResult r) {
      log << QStringLiteral("taken back %1, %2").arg(m.size()).arg(resultName(r));
    });
  }
  // Pieces of `cell` in the lowest `n` cells of column c.
  void fill(int c, int n, int32_t cell) {
    // Writes straight to the board: no turn passes, no signal is sent and no move is recorded.
    // Call it after Start, which empties the board, and remember that an undo leaves these pieces
    // where they are.
    for (int r = 1; r <= n; ++r) session.Match.Board.at(c, r) = cell;
  }
};

using Step = std::function<void(Fixture&)>;

}  // namespace

// Lets a function be stored in a table column and fetched again with QFETCH.
Q_DECLARE_METATYPE(Step)

class TestSession : public QObject {
  Q_OBJECT

  // The row's setup and call, then what every table names: what happened,
  // the state and the player's wins.
  void runRow(Fixture& f) {
    // Being outside the slots section, this helper is not run as a test. The fetches read the
    // current row of the calling test, so both tables need columns with the names used here.
    QFETCH(Step, setup);
    QFETCH(Step, call);
    // Whatever the setup causes is logged too, and a row must expect those lines unless its setup
    // clears the log at the end.
    setup(f);
    call(f);
    // A failed comparison returns from this helper alone, which is why the callers ask
    // currentTestFailed() before they go on.
    QTEST(f.log, "happened");
    QTEST(int(f.session.Match.State), "stateAfter");
    QTEST(int(f.session.Match.OwnWins), "ownWins");
  }

 private slots:
  void calls_data() {
    QTest::addColumn<Step>("setup");
    QTest::addColumn<Step>("call");
    QTest::addColumn<QStringList>("happened");
    QTest::addColumn<int>("stateAfter");
    QTest::addColumn<int>("ownWins");
    QTest::addColumn<int>("opponentWins");

    // Starts the match directly and not through the session, so no "started" line gets into the
    // log.
    const Step ownTurn = [](Fixture& f) { f.session.Match.Start(TSide::Own); };
    const Step opponentTurn = [](Fixture& f) { f.session.Match.Start(TSide::Opponent); };
    const Step nothing = [](Fixture&) {};

    QTest::newRow("own move: the opponent hears it before the signal")
        << ownTurn << Step([](Fixture& f) { f.session.PressAt(3, 1); })
        << QStringList{"> move 3", "moved own 3 1 none"} << int(gsOpponentTurn) << 0 << 0;
    QTest::newRow("own move out of turn: nothing")
        << opponentTurn << Step([](Fixture& f) { f.session.PressAt(3, 1); }) << QStringList{}
        << int(gsOpponentTurn) << 0 << 0;
    // The turn is right but (3, 1) is still empty, so the cell is refused and the opponent must
    // not hear of a move.
    QTest::newRow("own move above an empty cell: nothing")
        << ownTurn << Step([](Fixture& f) { f.session.PlayAt(3, 2); }) << QStringList{} << int(gsOwnTurn) << 0 << 0;
    QTest::newRow("own move with no game: nothing")
        << nothing << Step([](Fixture& f) { f.session.PlayAt(3, 1); }) << QStringList{} << int(gsNoGame) << 0 << 0;
    QTest::newRow("opponent's move: told to nobody")
        << opponentTurn << Step([](Fixture& f) { f.session.OnOpponentMove(4); })
        << QStringList{"moved opponent 4 1 none"} << int(gsOwnTurn) << 0 << 0;
    // The column is filled by hand, so the move gets row 0 and is still signalled. The six equal
    // pieces already hold a four, but the expected result is "none": standing pieces alone do not
    // end the game.
    QTest::newRow("opponent's move into a full column passes the turn")
        << Step([](Fixture& f) {
             f.session.Match.Start(TSide::Opponent);
             f.fill(2, 6, cellOwn);
           })
        << Step([](Fixture& f) { f.session.OnOpponentMove(2); }) << QStringList{"moved opponent 2 0 none"}
        << int(gsOwnTurn) << 0 << 0;
    QTest::newRow("opponent's move after the game stopped: nothing")
        << Step([](Fixture& f) { f.session.Match.Stop(); }) << Step([](Fixture& f) { f.session.OnOpponentMove(4); })
        << QStringList{} << int(gsStopped) << 0 << 0;
    QTest::newRow("opponent's column 8: nothing")
        << opponentTurn << Step([](Fixture& f) { f.session.OnOpponentMove(8); }) << QStringList{}
        << int(gsOpponentTurn) << 0 << 0;
    // Three pieces are put down by hand and the fourth is played, so the result comes from a real
    // move. The opponent hears of it before either signal.
    QTest::newRow("own winning move: told, shown, then the result with its line")
        << Step([](Fixture& f) {
             f.session.Match.Start(TSide::Own);
             f.fill(1, 3, cellOwn);
           })
        << Step([](Fixture& f) { f.session.PressAt(1, 4); })
        << QStringList{"> move 1", "moved own 1 4 won", "ended won, 1 line(s)"} << int(gsStopped) << 1 << 0;
    // The whole of row 1 becomes the opponent's, and the runs 1-4, 2-5, 3-6 and 4-7 all pass
    // through column 4: four lines, but one win.
    QTest::newRow("opponent's winning move: two runs at once")
        << Step([](Fixture& f) {
             f.session.Match.Start(TSide::Opponent);
             // Column 4 completes a row to the left and one to the right.
             for (int c : {1, 2, 3, 5, 6, 7}) f.session.Match.Board.at(c, 1) = cellOpponent;
           })
        << Step([](Fixture& f) { f.session.OnOpponentMove(4); })
        << QStringList{"moved opponent 4 1 lost", "ended lost, 4 line(s)"} << int(gsStopped) << 0 << 1;
    // Colours alternate from column to column and change every two rows: column 1 is own in rows 1
    // and 2, the opponent's in 3 and 4, own again in 5 and 6.
    QTest::newRow("the last hole: a draw")
        << Step([](Fixture& f) {
             f.session.Match.Start(TSide::Own);
             // Columns of alternating pairs: no run of four anywhere.
             for (int c = 1; c <= 7; ++c)
               for (int r = 1; r <= 6; ++r)
                 f.session.Match.Board.at(c, r) = ((r - 1) / 2 + c) % 2 ? cellOwn : cellOpponent;
             // The pattern gives (7, 6) the value 5 / 2 + 7 = 9, which is odd and so the player's
             // own; playing there completes the pattern without making a four.
             f.session.Match.Board.at(7, 6) = cellEmpty;
           })
        << Step([](Fixture& f) { f.session.PressAt(7, 6); })
        << QStringList{"> move 7", "moved own 7 6 draw", "ended draw, 0 line(s)"} << int(gsStopped) << 0 << 0;
    // "opponent changed" comes from StartLocalGame in the setup. There is no "> move 5" line,
    // because the press is the opponent's own move and need not be told back.
    QTest::newRow("second player's press in their turn is their move")
        << Step([](Fixture& f) {
             f.session.StartLocalGame(std::make_unique<FakeOpponent>(f.log, true), QStringLiteral("Bob"));
             f.session.Match.Start(TSide::Opponent);
           })
        << Step([](Fixture& f) { f.session.PressAt(5, 1); }) << QStringList{"opponent changed", "moved opponent 5 1 none"}
        << int(gsOwnTurn) << 0 << 0;
    QTest::newRow("second player's press above an empty cell: nothing")
        << Step([](Fixture& f) {
             f.session.StartLocalGame(std::make_unique<FakeOpponent>(f.log, true), QStringLiteral("Bob"));
             f.session.Match.Start(TSide::Opponent);
           })
        << Step([](Fixture& f) { f.session.PressAt(5, 3); }) << QStringList{"opponent changed"}
        << int(gsOpponentTurn) << 0 << 0;
    // The Fixture's opponent does not move by click, so a press in its turn counts for nobody.
    QTest::newRow("a press in the opponent's turn over the network: nothing")
        << opponentTurn << Step([](Fixture& f) { f.session.PressAt(5, 1); }) << QStringList{}
        << int(gsOpponentTurn) << 0 << 0;
    // The log is cleared after the first move so that the row shows the new game alone.
    QTest::newRow("the player's new game: told first, then an empty board")
        << Step([](Fixture& f) {
             f.session.Match.Start(TSide::Own);
             f.session.PlayAt(1, 1);
             f.log.clear();
           })
        << Step([](Fixture& f) { f.session.StartNewGame(); }) << QStringList{"> new game", "started, own first"}
        << int(gsOwnTurn) << 0 << 0;
    QTest::newRow("the opponent's new game")
        << nothing << Step([](Fixture& f) { f.session.OnOpponentNewGame(); })
        << QStringList{"started, opponent first"} << int(gsOpponentTurn) << 0 << 0;
    QTest::newRow("chat and quit are passed on")
        << nothing << Step([](Fixture& f) {
             f.session.OnOpponentChat(QStringLiteral("Bob: hoi"));
             f.session.OnOpponentQuit();
           })
        << QStringList{"chat Bob: hoi", "left"} << int(gsNoGame) << 0 << 0;
    // The line break is replaced by the visible symbol U+240A, so a name that was sent cannot
    // spread over two lines.
    QTest::newRow("the opponent's name is one line")
        << nothing << Step([](Fixture& f) { f.session.OnOpponentName(QStringLiteral("Bob\nZei")); })
        << QStringList{QStringLiteral("named Bob\u240AZei")} << int(gsNoGame) << 0 << 0;
    // The setup wins a game, so there is a score of 1 to lose; the row expects it back at 0 and
    // the state at gsNoGame.
    QTest::newRow("the end of a local game: its opponent told, the board empty, the score gone")
        << Step([](Fixture& f) {
             f.session.StartLocalGame(std::make_unique<FakeOpponent>(f.log, false, 3), QStringLiteral("Computer"));
             f.session.Match.Start(TSide::Own);
             f.fill(1, 3, cellOwn);
             f.session.PlayAt(1, 4);
             f.log.clear();
           })
        << Step([](Fixture& f) { f.session.EndLocalGame(QStringLiteral("geen")); })
        << QStringList{"> quit", "local game ended"} << int(gsNoGame) << 0 << 0;
    // SendName takes its text from PlayerName, so that has to be set beforehand; SendChat passes
    // on the line it is given.
    QTest::newRow("what the player says goes to the opponent")
        << nothing << Step([](Fixture& f) {
             f.session.PlayerName = QStringLiteral("Anna");
             f.session.SendName();
             f.session.SendChat(QStringLiteral("Anna: hoi"));
             f.session.SendQuit();
           })
        << QStringList{"> name Anna", "> chat Anna: hoi", "> quit"} << int(gsNoGame) << 0 << 0;
  }
  void calls() {
    Fixture f;
    runRow(f);
    if (QTest::currentTestFailed()) return;
    // Checked here and not in runRow, since the undo table has no such column.
    QTEST(int(f.session.Match.OpponentWins), "opponentWins");
  }

  void undoAndRedo_data() {
    QTest::addColumn<Step>("setup");
    QTest::addColumn<Step>("call");
    QTest::addColumn<QStringList>("happened");
    QTest::addColumn<int>("stateAfter");
    QTest::addColumn<int>("ownWins");
    QTest::addColumn<int>("pieces");

    // The returned function captures copies, because it runs long after this call has returned,
    // and it makes a new opponent each time it runs.
    const auto against = [](bool byClick, int level, TSide first) {
      return [=](Fixture& f) {
        f.session.StartLocalGame(std::make_unique<FakeOpponent>(f.log, byClick, level), QStringLiteral("X"));
        f.session.Match.Start(first);
      };
    };
    const auto computer = against(false, 7, TSide::Own);
    const auto twoPlayers = against(true, 0, TSide::Own);
    // Keeps the network opponent that the Fixture was built with, as StartLocalGame is not called.
    const auto network = [](Fixture& f) { f.session.Match.Start(TSide::Own); };
    // The setup, some moves (negative: the opponent's column), and a clean log.
    const auto after = [](std::function<void(Fixture&)> start, QList<int> moves, Step more = {}) {
      // Everything is captured by value, as the row's function runs after undoAndRedo_data has
      // ended.
      return Step([=](Fixture& f) {
        start(f);
        for (int m : moves) {
          // The sign is tested before the board is read, so a negative number is never used as a
          // column. The player's piece goes to the lowest empty cell of its column.
          int r = 1;
          while (m > 0 && f.session.Match.Board.at(m, r) != cellEmpty) ++r;
          // -3 reports column 3 as the opponent's move. A positive number is a press, which
          // against a second player counts for whoever is to move: {4, 4} is one move by each.
          m > 0 ? f.session.PressAt(m, r) : f.session.OnOpponentMove(-m);
        }
        // An extra step is optional, and what it logs is dropped with the rest by the clear that
        // follows.
        if (more) more(f);
        f.log.clear();
      });
    };
    const Step undo = [](Fixture& f) { f.session.Undo(); };
    const Step redo = [](Fixture& f) { f.session.Redo(); };
    const Step undoTwice = [](Fixture& f) {
      f.session.Undo();
      f.session.Undo();
    };
    const Step undone = [](Fixture& f) { f.session.Undo(); };
    // The session has recorded a single move here, the fourth piece; the three below it were put
    // down by hand.
    const Step ownWin = [](Fixture& f) {
      f.fill(1, 3, cellOwn);
      f.session.PlayAt(1, 4);
    };

    // The second player's piece goes and it is their turn again, so the position sent ends in
    // "your move".
    QTest::newRow("two players: one move")
        << after(twoPlayers, {4, 4}) << undo << QStringList{"> position 4, your move", "taken back 1, none"}
        << int(gsOpponentTurn) << 0 << 1;
    // Two moves are followed by three undos; the third finds nothing to take back and leaves no
    // line in the log.
    QTest::newRow("two players: back to the empty board, and no further")
        << after(twoPlayers, {4, 5}) << Step([](Fixture& f) {
             for (int i = 0; i < 3; ++i) f.session.Undo();
           })
        << QStringList{"> position 4, your move", "taken back 1, none", "> position ", "taken back 1, none"}
        << int(gsOwnTurn) << 0 << 0;
    // Both moves go in one undo, because stopping after the reply would leave the computer to move
    // again at once.
    QTest::newRow("computer: its reply and the player's move before it")
        << after(computer, {4, -3}) << undo << QStringList{"> position ", "taken back 2, none"} << int(gsOwnTurn) << 0
        << 0;
    // The position goes out without "your move", so the computer knows that no answer is wanted
    // any more.
    QTest::newRow("computer still to reply: the player's move, the search dropped")
        << after(computer, {4}) << undo << QStringList{"> position ", "taken back 1, none"} << int(gsOwnTurn) << 0 << 0;
    // The first undo takes back 3 and the second 4, leaving the opening piece. The second undo
    // does nothing, as no move of the player's is left before it.
    QTest::newRow("computer opened: its first move stays")
        << after(against(false, 7, TSide::Opponent), {-4, 3, -4}) << undoTwice
        << QStringList{"> position 4", "taken back 2, none"} << int(gsOwnTurn) << 0 << 1;
    // Three pieces stay on the board though the position sent is empty: they were never played, so
    // they are no part of the list of moves.
    QTest::newRow("a won game reopens, its win off the score")
        << after(computer, {}, ownWin) << undo << QStringList{"> position ", "taken back 1, won"} << int(gsOwnTurn) << 0
        << 3;
    // One position with both moves is sent ahead of the two signals. It lacks "your move" because
    // the reply is already known and the player is to move afterwards.
    QTest::newRow("redo: the player's move and the reply, the computer told, not asked")
        << after(computer, {4, -3}, undone) << redo
        << QStringList{"> position 43", "moved own 4 1 none", "moved opponent 3 1 none"} << int(gsOwnTurn) << 0 << 2;
    // No reply had been made when the move was taken back, so the computer has to be asked for one
    // now.
    QTest::newRow("redo of the player's move alone: the computer answers it")
        << after(computer, {4}, undone) << redo << QStringList{"> position 4, your move", "moved own 4 1 none"}
        << int(gsOpponentTurn) << 0 << 1;
    // The undo in the setup takes the win off the score and the redo counts it again, which leaves
    // 1 and not 2.
    QTest::newRow("redo of a win: the result again")
        << after(computer, {}, [=](Fixture& f) {
             ownWin(f);
             f.session.Undo();
           })
        << redo << QStringList{"> position 1", "moved own 1 4 won", "ended won, 1 line(s)"} << int(gsStopped) << 1 << 4;
    // After the undo one piece is left; the move in column 5 makes two, and the redo after it must
    // add neither a piece nor a log line.
    QTest::newRow("a new move forgets what was taken back")
        << after(twoPlayers, {4, 4}, undone) << Step([](Fixture& f) {
             f.session.OnOpponentMove(5);
             f.session.Redo();
           })
        << QStringList{"moved opponent 5 1 none"} << int(gsOwnTurn) << 0 << 2;
    // Both pieces stay and the log is empty, so the other side is not told of a position either.
    QTest::newRow("over the network: nothing at all")
        << after(network, {4, -3}) << Step([](Fixture& f) {
             f.session.Undo();
             f.session.Redo();
           })
        << QStringList{} << int(gsOwnTurn) << 0 << 2;
  }
  void undoAndRedo() {
    Fixture f;
    runRow(f);
    if (QTest::currentTestFailed()) return;
    // Counts the pieces of both sides, including those a setup put down by hand.
    int pieces = 0;
    for (int c = 1; c <= 7; ++c)
      for (int r = 1; r <= 6; ++r) pieces += f.session.Match.Board.at(c, r) != cellEmpty;
    QTEST(pieces, "pieces");
  }

  // Who opens each game that New starts: at this computer as chosen (or in
  // turn), over the network always the side that starts it.
  void whoBegins_data() {
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("opponentFirst");
    QTest::addColumn<bool>("alternate");
    QTest::addColumn<QString>("firsts");  // o: own, x: opponent, for three games
    QTest::newRow("computer begins, every game") << false << 5 << true << false << "xxx";
    QTest::newRow("player begins, every game") << false << 5 << false << false << "ooo";
    // With turns the chosen side opens the first game, and the opener changes with each game after
    // it: x, o, x.
    QTest::newRow("computer begins, then in turn") << false << 5 << true << true << "xox";
    QTest::newRow("two players in turn") << true << 0 << false << true << "oxo";
    // The row asks for the opponent first and for turns, and neither has an effect with a network
    // opponent.
    QTest::newRow("network: the wire's rule") << false << 0 << true << true << "ooo";
  }
  void whoBegins() {
    QFETCH(bool, byClick);
    QFETCH(int, level);
    QFETCH(bool, opponentFirst);
    QFETCH(bool, alternate);
    Fixture f;
    // With neither a click nor a level the Fixture's network opponent stays in place.
    if (byClick || level)
      f.session.StartLocalGame(std::make_unique<FakeOpponent>(f.log, byClick, level), QStringLiteral("X"));
    f.session.SetFirstMove(opponentFirst ? TSide::Opponent : TSide::Own, alternate);
    QString firsts;
    for (int game = 0; game < 3; ++game) {
      // Each game is compared on its own; for the first one this also drops the line that
      // StartLocalGame caused.
      f.log.clear();
      f.session.StartNextGame();
      const bool opponent = f.session.Match.State == gsOpponentTurn;
      firsts += opponent ? 'x' : 'o';
      // The opponent hears of the game first; a computer that opens is asked for its move.
      const QStringList expected = opponent ? QStringList{"> new game", "> position , your move", "started, opponent first"}
                                            : QStringList{"> new game", "started, own first"};
      // Between "position" and the comma there are no digits, as the board is still empty when the
      // opponent is asked to open.
      QCOMPARE(f.log, expected);
    }
    QTEST(firsts, "firsts");
  }

  // The end of a local game brings back the network's opponent.
  void localGameEndsInNetworkPlay() {
    Fixture f;
    f.session.StartLocalGame(std::make_unique<FakeOpponent>(f.log, true), QStringLiteral("Bob"));
    QVERIFY(f.session.Opponent->MovesByClick());
    QCOMPARE(f.session.OpponentName, QStringLiteral("Bob"));
    f.session.EndLocalGame(QStringLiteral("geen"));
    // The opponent is now one from the Fixture's factory, which has neither a click nor a level.
    QVERIFY(!f.session.Opponent->AtThisComputer());
    QCOMPARE(f.session.OpponentName, QStringLiteral("geen"));
    QCOMPARE(f.session.Match.Board.at(1, 1), cellEmpty);
  }

  // A hint is reported only while the player is still to move.
  void hintsOnlyOnTheOwnTurn() {
    Fixture f;
    f.session.StartLocalGame(std::make_unique<FakeOpponent>(f.log, false, 4), QStringLiteral("Computer"));
    // The session owns the opponent; this pointer is good for as long as the session does not
    // replace it, which nothing in this test makes it do.
    auto* computer = static_cast<FakeOpponent*>(f.session.Opponent.get());
    int reported = 0;
    f.session.AskHint([&](const vk::engine::Hint&, const vk::engine::Position&) { ++reported; });
    QVERIFY(!computer->hint);  // no game: not even asked
    f.session.Match.Start(TSide::Own);
    f.session.AskHint([&](const vk::engine::Hint&, const vk::engine::Position&) { ++reported; });
    QVERIFY(computer->hint);
    // The callback is copied so that the same request can be answered twice, once in time and once
    // too late.
    const auto answer = computer->hint;
    // The contents do not matter here, as the test counts reports and does not read them.
    const vk::engine::Hint hint;
    const vk::engine::Position position;
    answer(hint, position);
    QCOMPARE(reported, 1);
    // The move passes the turn to the computer, so the second answer is dropped and the count
    // stays at 1.
    f.session.PlayAt(1, 1);  // the answer comes too late
    answer(hint, position);
    QCOMPARE(reported, 1);
  }

  // The moves of the game, in order, for whatever builds on them.
  void movesOfTheGame() {
    Fixture f;
    f.session.Match.Start(TSide::Own);
    // Column 6 is filled by hand, so that the opponent's move there finds no room. These six
    // pieces must not appear in the list of moves.
    for (int r = 1; r <= 6; ++r) f.session.Match.Board.at(6, r) = r % 2 ? cellOwn : cellOpponent;
    f.session.PressAt(3, 1);
    f.session.OnOpponentMove(3);
    f.session.PlayAt(4, 1);
    f.session.OnOpponentMove(6);  // full: passes the turn
    f.session.PlayAt(4, 1);       // refused: not in the list
    const std::vector<TPlayedMove>& moves = f.session.Match.Moves();
    // Comes before the loop because a failure here ends the test; the index then stays within the
    // four expected rows.
    QCOMPARE(moves.size(), std::size_t(4));
    // Each row holds the column, the row and 1 for the opponent. The move into the full column is
    // listed with row 0, since it used up a turn.
    const int expected[][3] = {{3, 1, 0}, {3, 2, 1}, {4, 1, 0}, {6, 0, 1}};
    for (std::size_t i = 0; i < moves.size(); ++i) {
      QCOMPARE(moves[i].Column, expected[i][0]);
      QCOMPARE(moves[i].Row, expected[i][1]);
      QCOMPARE(moves[i].Side == TSide::Opponent, expected[i][2] == 1);
    }
    // A new game started by the opponent must empty the list as well, or an old move would count
    // as part of the new game.
    f.session.OnOpponentNewGame();
    QVERIFY(f.session.Match.Moves().empty());
  }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
