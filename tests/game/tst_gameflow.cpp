// Whole games between two windows over loopback, and what each packet does.
#include <QtTest>
#include <QPlainTextEdit>

#include "app/tform5.h"
#include "net/transport.h"
#include "pair.h"
#include "platform/vclwidgets.h"
#include "platform/wsaerrors.h"

namespace {

// A press in the middle of cell (c, r), through the paint box as a player clicks.
void click(TForm1& f, int c, Qt::MouseButton button = Qt::LeftButton) {
  const int cw = (f.PaintBox1->width() - 5) / 7;
  int r = 1;
  while (r < 6 && f.Board.at(c, r) != cellEmpty) ++r;
  const int ch = (f.PaintBox1->height() - 5) / 6;
  QTest::mouseClick(f.PaintBox1, button, {}, QPoint((c - 1) * cw + 5 + cw / 2 - 2, (6 - r) * ch + 5 + ch / 2 - 2));
}

// Plays a move on `mover` and waits for it to land on the other side.
bool move(TForm1& mover, TForm1& other, int c) {
  int before = 0;
  for (int r = 1; r <= 6; ++r) before += other.Board.at(c, r) != cellEmpty;
  click(mover, c);
  return QTest::qWaitFor([&] {
    int after = 0;
    for (int r = 1; r <= 6; ++r) after += other.Board.at(c, r) != cellEmpty;
    return after == before + 1;
  }, 5000);
}

// Three of the connector's in column 4, three of the listener's in column 5:
// the connector's next piece in column 4 wins.
bool threeInColumnFour(TForm1& connector, TForm1& listener) {
  for (int i = 0; i < 3; ++i)
    if (!move(connector, listener, 4) || !move(listener, connector, 5)) return false;
  return true;
}

// What a raw peer called Rauw sends to win a game it opens: four in column 6.
std::string LostGame() {
  std::string bytes = EncodePacket(MakePacket(pkName, 0, "Rauw")) + EncodePacket(MakePacket(pkNewGame));
  for (int i = 0; i < 4; ++i) bytes += EncodePacket(MakePacket(pkMove, 6));
  return bytes;
}

// A raw socket connected to the window, which listens for it: its descriptor,
// or -1 when the two did not connect.
int rawPeerOf(TForm1& f, ModalAnswerer& modal) {
  ListenVia(f, modal, QStringLiteral("0"));
  if (f.ConnState != csListening) return -1;
  const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(LocalPort(f.Sock));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(peer, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 ||
      !SpinUntil([&] { return f.ConnState == csConnected; })) {
    ::close(peer);
    return -1;
  }
  return peer;
}

}  // namespace

class TestGameFlow : public QObject {
  Q_OBJECT

 private slots:
  void localWin() {
    Pair p;
    QVERIFY(p.Connect());
    TForm1& a = *p.connector;  // moves first
    TForm1& b = *p.listener;
    for (int i = 0; i < 3; ++i) {
      QVERIFY(move(a, b, 1));
      QCOMPARE(StatusText(a), QStringLiteral("Status: Verbonden met 127.0.0.1 op Port %1 - Anna's zet").arg(a.PortText));
      QVERIFY(move(b, a, 2));
      QVERIFY(Mirrored(a.Board, b.Board));
    }
    // Both windows show a dialog at once; whichever is answered first sees the
    // winner's state before the loser's next game can change it.
    QString shownStatus, shownScore;
    size_t linesShown = 0;
    auto snapshot = [&] {
      if (!shownStatus.isEmpty()) return;
      shownStatus = StatusText(a);
      shownScore = StatusText(a, 1);
      linesShown = a.WinLines.size();
    };
    p.modal.ThenFor<QMessageBox>([&](QWidget* w) {
      snapshot();
      ModalAnswerer::Accept()(w);
    });
    p.modal.ThenFor<TForm5>([&](QWidget* w) {
      snapshot();
      ModalAnswerer::Accept()(w);  // the loser plays again
    });
    click(a, 1);
    QTRY_VERIFY(p.modal.Idle());
    QCOMPARE(p.modal.Seen.filter(QStringLiteral("Je hebt gewonnen")).size(), 1);
    QVERIFY2(shownStatus.endsWith(QStringLiteral(" - Spel gestopt")), qPrintable(shownStatus));
    QCOMPARE(shownScore, QStringLiteral("Bob 1 - Anna 0"));
    QCOMPARE(linesShown, size_t(1));
    QCOMPARE(a.PlayerWins, 1);
    QCOMPARE(b.OpponentWins, 1);
    // The loser's new game reached the winner: the score stays, the board is new.
    QTRY_COMPARE(a.GameState, gsOpponentTurn);
    QCOMPARE(a.Board.at(1, 1), cellEmpty);
    QCOMPARE(p.modal.Unexpected(), 0);
  }

  void lossAndPlayAgain_data() {
    QTest::addColumn<bool>("again");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("play again") << true << false;
    QTest::newRow("end the connection") << false << false;
    QTest::newRow("close box ends the connection") << false << true;
  }
  void lossAndPlayAgain() {
    QFETCH(bool, again);
    QFETCH(bool, closeBox);
    Pair p;
    QVERIFY(p.Connect());
    TForm1& a = *p.connector;
    TForm1& b = *p.listener;
    QVERIFY(threeInColumnFour(a, b));
    p.modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());  // the winner's message
    QString label, title, loserStatus;
    p.modal.ThenFor<TForm5>([&](QWidget* w) {
      auto* d = qobject_cast<TForm5*>(w);
      QVERIFY(d);
      title = d->windowTitle();
      label = d->Label1->text();
      loserStatus = StatusText(b, 1);
      QCOMPARE(b.WinLines.size(), size_t(1));
      if (again) QTest::keyClick(d, Qt::Key_Return);
      else if (closeBox) d->close();
      else QTest::keyClick(d, Qt::Key_Escape);
    });
    click(a, 4);
    QTRY_VERIFY(p.modal.Idle());
    QCOMPARE(title, QStringLiteral("Nogmaals spelen"));
    QCOMPARE(label, QStringLiteral("Je hebt verloren"));
    QCOMPARE(loserStatus, QStringLiteral("Anna 0 - Bob 1"));
    if (again) {
      // The loser starts the next game and moves first.
      QTRY_COMPARE(a.GameState, gsOpponentTurn);
      QCOMPARE(b.GameState, gsOwnTurn);
      QCOMPARE(b.OpponentWins, 1);
      QCOMPARE(a.PlayerWins, 1);
      QVERIFY(Mirrored(a.Board, b.Board));
      QCOMPARE(b.Board.at(4, 1), cellEmpty);
    } else {
      QCOMPARE(b.ConnState, csNotConnected);
      QTRY_COMPARE(a.ConnState, csNotConnected);
      QCOMPARE(a.Memo2->toPlainText().section('\n', 0, 0), QStringLiteral(":: Anna heeft opgehouden"));
      QCOMPARE(StatusText(a), QStringLiteral("Status: Niet verbonden"));
      QCOMPARE(a.PlayerWins, 0);
      // The final position stays on the board.
      QCOMPARE(a.Board.at(4, 4), cellOwn);
    }
  }

  void newCommand_data() {
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("restarted");
    QTest::newRow("no game in progress: no question") << false << 0 << true;
    QTest::newRow("in progress, Yes") << true << int(QMessageBox::Yes) << true;
    QTest::newRow("in progress, No") << true << int(QMessageBox::No) << false;
  }
  void newCommand() {
    QFETCH(bool, inProgress);
    QFETCH(int, answer);
    QFETCH(bool, restarted);
    Pair p;
    QVERIFY(p.Connect());
    TForm1& a = *p.connector;
    TForm1& b = *p.listener;
    QVERIFY(move(a, b, 3));
    if (!inProgress) {
      b.GameState = gsStopped;
      b.UpdateStatus();
    }
    if (answer) p.modal.Then(ModalAnswerer::Button(QMessageBox::StandardButton(answer)));
    b.New1->trigger();
    QTRY_VERIFY(p.modal.Idle());
    if (answer)
      QCOMPARE(p.modal.Seen.last(),
               QStringLiteral("Vierkolom | Weet je zeker dat je wilt stoppen met het huidige spel?"));
    if (restarted) {
      QCOMPARE(b.GameState, gsOwnTurn);
      QTRY_COMPARE(a.Board.at(3, 1), cellEmpty);
      QCOMPARE(a.GameState, gsOpponentTurn);
    } else {
      QCOMPARE(b.GameState, gsOwnTurn);
      QCOMPARE(b.Board.at(3, 1), cellOpponent);
    }
    QCOMPARE(a.PlayerWins + a.OpponentWins, 0);
    QCOMPARE(p.modal.Unexpected(), 0);
  }

  void newCommandWhileNotConnectedDoesNothing() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    f->New1->trigger();
    QCOMPARE(f->GameState, gsNoGame);
    QTest::qWait(50);
    QCOMPARE(modal.Unexpected(), 0);
  }

  void packets_data() {
    QTest::addColumn<int>("stateBefore");
    QTest::addColumn<bool>("columnFull");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("stateAfter");
    QTest::addColumn<int>("piecesInColumn");
    QTest::newRow("move while waiting") << int(gsOpponentTurn) << false << 1 << int(gsOwnTurn) << 1;
    QTest::newRow("move out of turn is acted on") << int(gsOwnTurn) << false << 1 << int(gsOwnTurn) << 1;
    // The game has ended (or never began): a move changes nothing, so the same
    // four cannot be found and counted again.
    QTest::newRow("move after a stopped game is ignored") << int(gsStopped) << false << 7 << int(gsStopped) << 0;
    QTest::newRow("move with no game is ignored") << int(gsNoGame) << false << 1 << int(gsNoGame) << 0;
    QTest::newRow("move into a full column passes the turn") << int(gsOpponentTurn) << true << 1 << int(gsOwnTurn) << 6;
    QTest::newRow("column 0 is ignored entirely") << int(gsOpponentTurn) << false << 0 << int(gsOpponentTurn) << 0;
    QTest::newRow("column 8 is ignored entirely") << int(gsOpponentTurn) << false << 8 << int(gsOpponentTurn) << 0;
    QTest::newRow("column -1 is ignored entirely") << int(gsStopped) << false << -1 << int(gsStopped) << 0;
  }
  void packets() {
    QFETCH(int, stateBefore);
    QFETCH(bool, columnFull);
    QFETCH(int, column);
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    f->GameState = TGameState(stateBefore);
    if (columnFull)
      for (int r = 1; r <= 6; ++r) f->Board.at(column, r) = r % 2 ? cellOwn : cellOpponent;
    const TBoard before = f->Board;
    f->HandlePacket(MakePacket(pkMove, column));
    QTEST(int(f->GameState), "stateAfter");
    int pieces = 0;
    if (TBoard::validColumn(column))
      for (int r = 1; r <= 6; ++r) pieces += f->Board.at(column, r) != cellEmpty;
    QTEST(pieces, "piecesInColumn");
    if (!TBoard::validColumn(column)) QVERIFY(std::memcmp(&before, &f->Board, sizeof before) == 0);
    QCOMPARE(modal.Unexpected(), 0);
  }

  void namesAndChat() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    f->HandlePacket(MakePacket(pkName, 0, "Bob"));
    f->HandlePacket(MakePacket(pkName, 0, "Robert"));
    f->HandlePacket(MakePacket(pkChat, 0, "Bob: hoi \xE9\x80"));
    f->HandlePacket(MakePacket(pkQuit));
    f->HandlePacket(MakePacket(7));
    QCOMPARE(f->OpponentName, QStringLiteral("Robert"));
    QCOMPARE(f->Memo2->toPlainText(),
             QStringLiteral(":: Robert heeft opgehouden\nBob: hoi \u00E9\u20AC\n:: Je bent nu verbonden met Robert\n"
                            ":: Je bent nu verbonden met Bob\n"));
  }

  void newGamePacketClearsTheBoard() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    f->Board.drop(3, cellOwn);
    f->WinLines.push_back({1, 1, 4, 1});
    f->HandlePacket(MakePacket(pkNewGame));
    QCOMPARE(f->GameState, gsOpponentTurn);
    QCOMPARE(f->Board.at(3, 1), cellEmpty);
    QVERIFY(f->WinLines.empty());
  }

  // A new game from the other player over one with moves on the board is
  // told; one that begins the first game or follows a finished one is not.
  void aNewGameOverARunningOneIsTold_data() {
    QTest::addColumn<QList<int>>("before");  // packets before the new game: moves by column, -1 a new game
    QTest::addColumn<bool>("told");
    QTest::newRow("the first game") << QList<int>{} << false;
    QTest::newRow("a game without moves") << QList<int>{-1} << false;
    QTest::newRow("a game with a move") << QList<int>{-1, 3} << true;
    QTest::newRow("a finished game") << QList<int>{-1, 6, 6, 6, 6} << false;
  }
  void aNewGameOverARunningOneIsTold() {
    QFETCH(QList<int>, before);
    ModalAnswerer modal;
    modal.ThenFor<TForm5>(ModalAnswerer::Reject());  // the lost game's question, answered Stoppen
    auto f = MakeForm(modal);
    f->HandlePacket(MakePacket(pkName, 0, "Rauw"));
    for (int p : before) {
      f->HandlePacket(p < 0 ? MakePacket(pkNewGame) : MakePacket(pkMove, p));
      // The player answers at once with a move of their own, a column away.
      const int c = p == 6 ? 1 : p + 1;
      int r = 1;
      while (r < BoardRows && f->Board.at(c, r) != cellEmpty) ++r;
      if (p > 0 && f->GameState == gsOwnTurn) f->PlacePiece(c, r);
    }
    const QString log = f->Memo2->toPlainText();
    f->HandlePacket(MakePacket(pkNewGame));
    QCOMPARE(f->GameState, gsOpponentTurn);
    QFETCH(bool, told);
    QCOMPARE(NewestLogLine(*f) == QStringLiteral(":: Rauw begint een nieuw spel"), told);
    if (!told) QCOMPARE(f->Memo2->toPlainText(), log);
  }

  void placingRefusedCellsDoesNothing() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    f->GameState = gsOwnTurn;
    f->PlacePiece(3, 2);  // above an empty cell
    QCOMPARE(f->Board.at(3, 2), cellEmpty);
    QCOMPARE(f->GameState, gsOwnTurn);
    f->GameState = gsOpponentTurn;
    f->PlacePiece(3, 1);  // not our turn
    QCOMPARE(f->Board.at(3, 1), cellEmpty);
    f->GameState = gsOwnTurn;
    click(*f, 3, Qt::RightButton);  // any button places
    QCOMPARE(f->Board.at(3, 1), cellOwn);
    QCOMPARE(f->GameState, gsOpponentTurn);
  }

  // The winning move and a chat line arrive in one read: the chat waits until
  // the play-again question is answered.
  void packetsAfterTheWinningMoveWaitForTheDialog() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    const int peer = rawPeerOf(*f, modal);
    QVERIFY(peer >= 0);

    std::string bytes = LostGame();
    bytes += EncodePacket(MakePacket(pkChat, 0, "Rauw: nog een?"));

    QString logWhileOpen;
    modal.Then([&](QWidget* w) {
      logWhileOpen = f->Memo2->toPlainText();
      ModalAnswerer::Accept()(w);  // play again
    });
    QCOMPARE(::send(peer, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
    QTRY_VERIFY(modal.Idle());
    QVERIFY(!logWhileOpen.contains(QStringLiteral("nog een?")));
    QTRY_COMPARE(f->Memo2->toPlainText().section('\n', 0, 0), QStringLiteral("Rauw: nog een?"));
    QCOMPARE(f->GameState, gsOwnTurn);
    QCOMPARE(f->OpponentWins, 1);
    ::close(peer);
    QTRY_COMPARE(f->ConnState, csNotConnected);
  }

  // The winner starts the next game and moves while the loser's play-again
  // question is still open: the question closes by itself, and the winner's
  // move stays on both boards whatever the loser would have answered.
  void theWinnersNewGameClosesTheQuestion() {
    Pair p;
    QVERIFY(p.Connect());
    TForm1& a = *p.connector;
    TForm1& b = *p.listener;
    QVERIFY(threeInColumnFour(a, b));
    p.modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());  // the winner's message
    bool closedByItself = false;
    p.modal.ThenFor<TForm5>([&](QWidget* w) {
      // Straight to the window: the question, modal, keeps this process's
      // mouse from the other window (in a game they are two processes).
      a.New1->trigger();
      a.PlacePiece(4, 1);
      QVERIFY(SpinUntil([&] { return b.Board.at(4, 1) == cellOpponent; }));
      closedByItself = SpinUntil([&] { return !w->isVisible(); }, 2000);
      // Had it stayed open, the loser answers it now, late.
      if (!closedByItself) QTest::keyClick(w, Qt::Key_Return);
    });
    click(a, 4);
    QTRY_VERIFY(p.modal.Idle());
    QTest::qWait(100);  // anything a late answer would send has arrived
    QCOMPARE(b.Board.at(4, 1), cellOpponent);
    QCOMPARE(a.Board.at(4, 1), cellOwn);
    QCOMPARE(b.GameState, gsOwnTurn);
    QVERIFY(Mirrored(a.Board, b.Board));
    QVERIFY(closedByItself);
    QVERIFY(b.Memo2->toPlainText().contains(QStringLiteral(":: Bob begint een nieuw spel")));
    QCOMPARE(p.modal.Unexpected(), 0);
  }

  // The other player leaves while the loser's play-again question is open:
  // "Nogmaals spelen" then starts no game against nobody.
  void playAgainAfterThePeerLeftStartsNothing() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    const int peer = rawPeerOf(*f, modal);
    QVERIFY(peer >= 0);

    std::string bytes = LostGame();
    bool goneWhileOpen = false;
    QString statusWhenAnswered;
    modal.ThenFor<TForm5>([&](QWidget* w) {
      ::close(peer);
      goneWhileOpen = SpinUntil([&] { return f->ConnState == csNotConnected; });
      statusWhenAnswered = StatusText(*f);
      QTest::keyClick(w, Qt::Key_Return);  // Nogmaals spelen
    });
    QCOMPARE(::send(peer, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
    QTRY_VERIFY(modal.Idle());
    QVERIFY(goneWhileOpen);
    QCOMPARE(f->ConnState, csNotConnected);
    QCOMPARE(f->GameState, gsNoGame);
    QCOMPARE(StatusText(*f), statusWhenAnswered);
    QCOMPARE(StatusText(*f), QStringLiteral("Status: Niet verbonden"));
    // The last game's position stays on the board; no move is taken.
    QCOMPARE(f->Board.at(6, 4), cellOpponent);
    click(*f, 1);
    QCOMPARE(f->Board.at(1, 1), cellEmpty);
    QCOMPARE(modal.Unexpected(), 0);
  }

  // A link that died under a game (the system's keepalive probes went
  // unanswered) ends the connection with a line in the log.
  void aDeadLinkEndsTheConnectionWithALogLine() {
    Pair p;
    QVERIFY(p.Connect());
    TForm1& a = *p.connector;
    auto* connection = a.findChild<TConnection*>();
    QVERIFY(connection);
    connection->WMSocket(a.Sock, ws::FD_CLOSE, WSAETIMEDOUT);
    QCOMPARE(a.ConnState, csNotConnected);
    QCOMPARE(NewestLogLine(a), QStringLiteral(":: De verbinding met Anna is verbroken: geen antwoord meer"));
    QCOMPARE(StatusText(a), QStringLiteral("Status: Niet verbonden"));
    QCOMPARE(a.GameState, gsNoGame);
    QCOMPARE(p.modal.Unexpected(), 0);
  }

  void boardsStayMirroredThroughAWholeGame() {
    Pair p;
    QVERIFY(p.Connect());
    TForm1& a = *p.connector;
    TForm1& b = *p.listener;
    // A game that fills several columns before the connector wins on a diagonal.
    const int moves[] = {1, 2, 2, 3, 3, 4, 3, 4, 4, 7};
    bool aMoves = true;
    for (int c : moves) {
      QVERIFY(aMoves ? move(a, b, c) : move(b, a, c));
      QVERIFY(Mirrored(a.Board, b.Board));
      aMoves = !aMoves;
    }
    // The connector's last move wins on the rising diagonal (1, 1)-(4, 4).
    bool mirroredAtTheEnd = false;
    p.modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());
    p.modal.ThenFor<TForm5>([&](QWidget* w) {
      mirroredAtTheEnd = Mirrored(a.Board, b.Board) && b.Board.at(4, 4) == cellOpponent;
      ModalAnswerer::Reject()(w);
    });
    click(a, 4);
    QTRY_VERIFY(p.modal.Idle());
    QVERIFY(mirroredAtTheEnd);
    QCOMPARE(b.WinLines.size(), size_t(1));
    QCOMPARE(p.modal.Unexpected(), 0);
  }
};

QTEST_MAIN(TestGameFlow)
#include "tst_gameflow.moc"
