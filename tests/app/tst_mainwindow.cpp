// Start-up, menus, the status bar, the chat input and the board's look.
#include <QtTest>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "controls/floatingpanel.h"
#include "app/tform4.h"
#include "forms.h"
#include "platform/msgbox.h"
#include "platform/vclalign.h"
#include "platform/vclwidgets.h"

class TestMainWindow : public QObject {
  Q_OBJECT

  QString panel(TForm1& f, int i) { return f.StatusBar1->Panels[static_cast<size_t>(i)].Text; }
  QList<bool> menuState(TForm1& f) {
    return {f.Connect1->isEnabled(), f.Disconnect1->isEnabled(), f.Listen1->isEnabled(),
            f.StopListening1->isEnabled()};
  }

 private slots:
  void startUp() {
    ModalAnswerer modal;
    QString promptTitle, promptLabel, promptEdit;
    modal.Then([&](QWidget* w) {
      auto* p = qobject_cast<TForm4*>(w);
      QVERIFY(p);
      promptTitle = p->windowTitle();
      promptLabel = p->Label1->text();
      promptEdit = p->Edit1->text();
      p->accept();
    });
    TForm1 f;
    QCOMPARE(promptTitle, QStringLiteral("Naam"));
    QCOMPARE(promptLabel, QStringLiteral("Voer je naam in:"));
    QCOMPARE(promptEdit, QStringLiteral("Speler"));
    QCOMPARE(f.PlayerName, QStringLiteral("Speler"));
    QCOMPARE(f.OpponentName, QStringLiteral("geen"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Vierkolom"));
    QCOMPARE(MsgBox::ApplicationTitle(), QStringLiteral("Vierkolom"));
    QCOMPARE(f.OwnColour, 0x0000FFFFu);
    QCOMPARE(f.OpponentColour, 0x000000FFu);
    QCOMPARE(f.BoardColour, 0x00FF0000u);
    QCOMPARE(f.HoleColour, 0x00FFFFFFu);
    QCOMPARE(panel(f, 0), QStringLiteral("Status: Niet verbonden"));
    QCOMPARE(panel(f, 1), QString());
    QCOMPARE(menuState(f), (QList<bool>{true, false, true, false}));
    QCOMPARE(f.Sock, ws::INVALID_SOCKET);
    QCOMPARE(f.StatusBar1->Panels[1].Width, 100);
  }

  void menus() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    QStringList texts;
    for (QAction* top : f->MainMenu1->actions()) {
      texts << top->text();
      for (QAction* a : top->menu()->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    QCOMPARE(texts, (QStringList{"&Spel", "&Nieuw", "Tegen de &computer...", "T&wee spelers op deze computer", "T&ip",
                                 "&Animatie", "-", "S&toppen", "&Verbinding", "&Verbinden...",
                                 "&Verbinding verbreken", "&Zoeken...", "&Stop met zoeken", "&Help", "&Overt..."}));
    for (QAction* a : f->findChildren<QAction*>()) QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->text()));
    QCOMPARE(f->windowTitle(), QStringLiteral("Vierkolom"));
  }

  void noKeyEverShows() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    for (QAction* a : f->findChildren<QAction*>()) QVERIFY2(!a->text().startsWith(':'), qPrintable(a->text()));
    for (QMenu* m : f->findChildren<QMenu*>()) QVERIFY2(!m->title().startsWith(':'), qPrintable(m->title()));
    QVERIFY(!f->windowTitle().startsWith(':'));
  }

  void designedLayout() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    QCOMPARE(f->centralWidget()->size(), QSize(565, 355));
    QCOMPARE(f->StatusBar1->height(), 19);
    QCOMPARE(f->Panel1->geometry(), QRect(0, 0, 400, 355));
    QCOMPARE(f->PaintBox1->geometry(), QRect(1, 1, 398, 353));
    QCOMPARE(f->FloatingPanel2->geometry(), QRect(400, 0, 165, 355));
    QCOMPARE(f->Memo2->geometry(), QRect(6, 1, 158, 294));
    QCOMPARE(f->Memo1->geometry(), QRect(6, 295, 158, 59));
    QCOMPARE(f->StatusBar1->Panels[0].Width, 401);
    QVERIFY(!f->Memo2->isEnabled());
    QVERIFY(f->Memo2->isReadOnly());
  }

  void resizingKeepsTheStatusPanelOneWider_data() {
    QTest::addColumn<int>("extraWidth");
    QTest::newRow("wider") << 200;
    QTest::newRow("narrower") << -150;
  }
  void resizingKeepsTheStatusPanelOneWider() {
    QFETCH(int, extraWidth);
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    f->resize(f->width() + extraWidth, f->height() + 40);
    QTRY_COMPARE(f->Panel1->width(), 400 + extraWidth);
    QCOMPARE(f->StatusBar1->Panels[0].Width, f->Panel1->width() + 1);
    QCOMPARE(f->StatusBar1->Panels[1].Width, 100);
    QCOMPARE(f->PaintBox1->size(), f->Panel1->size() - QSize(2, 2));
  }

  void updateStatus_data() {
    QTest::addColumn<int>("conn");
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<bool>>("menus");
    QTest::addColumn<bool>("scoreKept");
    const QList<bool> connected{false, true, false, false};
    QTest::newRow("not connected") << int(csNotConnected) << int(gsOwnTurn) << "Status: Niet verbonden" << ""
                                   << QList<bool>{true, false, true, false} << false;
    QTest::newRow("listening") << int(csListening) << int(gsNoGame) << "LISTEN" << ""
                               << QList<bool>{false, false, false, true} << false;
    QTest::newRow("connecting") << int(csConnecting) << int(gsNoGame) << "Status: Wachten op connectie" << ""
                                << connected << false;
    QTest::newRow("connected, opponent's turn")
        << int(csConnected) << int(gsOpponentTurn) << "Status: Verbonden met 10.0.0.2 op Port 1024 - Bob's zet"
        << "Anna 2 - Bob 1" << connected << true;
    QTest::newRow("connected, own turn") << int(csConnected) << int(gsOwnTurn)
                                         << "Status: Verbonden met 10.0.0.2 op Port 1024 - Jouw zet"
                                         << "Anna 2 - Bob 1" << connected << true;
    QTest::newRow("connected, stopped") << int(csConnected) << int(gsStopped)
                                        << "Status: Verbonden met 10.0.0.2 op Port 1024 - Spel gestopt"
                                        << "Anna 2 - Bob 1" << connected << true;
    QTest::newRow("connected, no game") << int(csConnected) << int(gsNoGame)
                                        << "Status: Verbonden met 10.0.0.2 op Port 1024 - Geen spel"
                                        << "Anna 2 - Bob 1" << connected << true;
  }
  void updateStatus() {
    QFETCH(int, conn);
    QFETCH(int, game);
    ModalAnswerer modal;
    auto f = MakeForm(modal, QStringLiteral("Anna"));
    f->ConnState = TConnState(conn);
    f->GameState = TGameState(game);
    f->AddressText = QStringLiteral("10.0.0.2");
    f->PortText = QStringLiteral("1024");
    f->OpponentName = QStringLiteral("Bob");
    f->ListenStatus = QStringLiteral("LISTEN");
    f->PlayerWins = 2;
    f->OpponentWins = 1;
    f->UpdateStatus();
    QTEST(panel(*f, 0), "first");
    QTEST(panel(*f, 1), "second");
    QTEST(menuState(*f), "menus");
    QFETCH(bool, scoreKept);
    QCOMPARE(f->PlayerWins, scoreKept ? 2 : 0);
    QCOMPARE(f->OpponentWins, scoreKept ? 1 : 0);
  }

  void chatInput_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("log");
    QTest::newRow("one line") << "Speler" << QStringList{"hallo"} << "Speler: hallo\n";
    QTest::newRow("empty input") << "Speler" << QStringList{""} << "Speler: \n";
    QTest::newRow("newest first") << "Speler" << QStringList{"een", "twee"} << "Speler: twee\nSpeler: een\n";
    QTest::newRow("empty name") << "" << QStringList{"hoi"} << ": hoi\n";
  }
  void chatInput() {
    QFETCH(QString, name);
    QFETCH(QStringList, typed);
    ModalAnswerer modal;
    auto f = MakeForm(modal, name);
    f->Memo1->setFocus();
    for (const QString& line : typed) {
      QTest::keyClicks(f->Memo1, line);
      QTest::keyClick(f->Memo1, Qt::Key_Return);
      QCOMPARE(f->Memo1->toPlainText(), QString());
    }
    QTEST(f->Memo2->toPlainText(), "log");
  }

  void returnWithModifiersAlsoSends() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    QTest::keyClicks(f->Memo1, "a");
    QTest::keyClick(f->Memo1, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(f->Memo1, "b");
    QTest::keyClick(f->Memo1, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f->Memo2->toPlainText(), QStringLiteral("Speler: b\nSpeler: a\n"));
  }

  void chatWhileNotConnectedSendsNothing() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    f->SendChat(QStringLiteral("Speler: x"));  // would crash or queue if it tried a socket
    QCOMPARE(ws::OpenSocketCount(), size_t(0));
  }

  void promptClosedByItsCloseBoxStillGivesTheName() {
    ModalAnswerer modal;
    modal.Then([](QWidget* w) {
      auto* p = qobject_cast<TForm4*>(w);
      p->Edit1->setText(QStringLiteral("Kees"));
      p->close();
    });
    TForm1 f;
    QCOMPARE(f.PlayerName, QStringLiteral("Kees"));
  }

  void exitClosesTheWindow() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    QVERIFY(f->isVisible());
    f->Exit1->trigger();
    QVERIFY(!f->isVisible());
  }

  void startupFailureIsReported() {
    ModalAnswerer modal;
    for (int i = 0; i < 3; ++i) modal.Then(ModalAnswerer::Accept());
    ws::FailNextStartup();
    {
      TForm1 f;
      QVERIFY(f.QuitRequested);
      QVERIFY2(modal.Seen.value(0).endsWith(QStringLiteral(" | Unable to perform WSAStartup")),
               qPrintable(modal.Seen.join(';')));
    }
    // The pending quit closed the name prompt; the clean-up then fails too.
    QCOMPARE(modal.Seen.last(), QStringLiteral("Vierkolom | Unable to perform WSACleanup"));
  }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
