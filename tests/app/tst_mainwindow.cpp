// Start-up, menus, the status bar, the chat input and the board's look.
#include <QtTest>
#include <QClipboard>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBrowser>

#include "app/rulesdialog.h"
#include "app/tform4.h"
#include "board/boardaccess.h"
#include "controls/floatingpanel.h"
#include "peer.h"
#include "forms.h"
#include "pair.h"
#include "platform/msgbox.h"
#include "platform/vclalign.h"
#include "platform/vclwidgets.h"
#include "text/visibletext.h"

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
    QCOMPARE(texts, (QStringList{"&Spel", "&Nieuw", "&Zet terug", "Zet &opnieuw", "Tegen de &computer...",
                                 "T&wee spelers op deze computer", "Na&men wijzigen...", "&Demo...",
                                 "Om de &beurt beginnen", "T&ip", "&Animatie", "Klik in de &hele kolom",
                                 "&Uiterlijk", "&Geluid",
                                 "&Statistieken...", "Anal&yse", "&Partij bekijken...", "Pa&rtij opslaan...",
                                 "Partij op&enen...", "&Kopieer stelling", "P&lak stelling", "-", "S&toppen",
                                 "&Oefenen", "Leer van je &fouten...", "&Puzzels...", "&Winnende lijn tonen",
                                 "&Verbinding", "&Verbinden...", "&Verbinding verbreken", "&Zoeken...",
                                 "&Stop met zoeken", "&Uitnodiging kopiëren", "&Help", "&Spelregels", "&Overt..."}));
    // The keys every desktop game gives these; nothing else has a shortcut.
    const QHash<QAction*, QString> keys{{f->Undo1, "Ctrl+Z"},         {f->Redo1, "Ctrl+Shift+Z"},
                                        {f->New1, "Ctrl+N"},          {f->Hint1, "Ctrl+H"},
                                        {f->CopyPosition1, "Ctrl+C"}, {f->PastePosition1, "Ctrl+V"},
                                        {f->Rules1, "F1"}};
    for (QAction* a : f->findChildren<QAction*>())
      QVERIFY2(a->shortcut() == QKeySequence(keys.value(a)), qPrintable(a->text()));
    QCOMPARE(f->windowTitle(), QStringLiteral("Vierkolom"));
  }

  // Ctrl+C copies the position from the board, and the chat's own text from
  // the chat input; F1 opens the rules beside the game.
  void keysGoWhereThePlayerIs() {
    ModalAnswerer modal;
    auto f = MakeForm(modal, QStringLiteral("Anna"));
    StartTwoPlayers(*f, QStringLiteral("Bob"));
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QTest::keyClick(f->PaintBox1, Qt::Key_4);
    QTest::keyClick(f->PaintBox1, Qt::Key_5);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(f->PaintBox1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("45"));

    f->Memo1->setFocus();
    QTest::keyClicks(f->Memo1, QStringLiteral("hallo"));
    QTest::keyClick(f->Memo1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f->Memo1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hallo"));
    // And Ctrl+V pastes into the input, not a position onto the board.
    QTest::keyClick(f->Memo1, Qt::Key_End);
    QTest::keyClick(f->Memo1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->Memo1->toPlainText(), QStringLiteral("hallohallo"));
    QCOMPARE(f->Match.Moves().size(), size_t(2));

    QTest::keyClick(f->Memo1, Qt::Key_F1);
    auto* rules = f->findChild<TRulesDialog*>();
    QVERIFY(rules);
    QTRY_VERIFY(rules->isVisible());
    QVERIFY(!rules->isModal());
    QVERIFY(rules->Text1->toPlainText().contains(QStringLiteral("vier eigen stenen op een rij")));
    QVERIFY(rules->Text1->toPlainText().contains(QStringLiteral("Ctrl+H")));
    QVERIFY(!rules->windowTitle().startsWith(':'));
    rules->close();
    QTRY_VERIFY(!f->findChild<TRulesDialog*>());  // gone with its close
    QCOMPARE(modal.Unexpected(), 0);
  }

  // Both names at this window change without a restart; over the network
  // the other copy keeps the name it heard, and the player is told.
  void namesChangeWithoutARestart_data() {
    QTest::addColumn<bool>("network");
    QTest::newRow("two players here") << false;
    QTest::newRow("connected") << true;
  }
  void namesChangeWithoutARestart() {
    QFETCH(bool, network);
    Pair p;
    if (network) {
      QVERIFY(p.Connect(QStringLiteral("Anna"), QStringLiteral("Bob")));
    } else {
      p.listener = MakeForm(p.modal, QStringLiteral("Anna"));
      StartTwoPlayers(*p.listener, QStringLiteral("Bob"));
    }
    TForm1& f = *p.listener;
    const auto own = TForm1::NamePrompt;
    const auto second = TForm1::SecondNamePrompt;
    QStringList asked;
    TForm1::NamePrompt = [&](QWidget*) {
      asked << QStringLiteral("own");
      return QStringLiteral("Kees");
    };
    TForm1::SecondNamePrompt = [&](QWidget*, const QString& taken) {
      asked << QStringLiteral("second, not ") + taken;
      return QStringLiteral("Els");
    };
    f.Names1->trigger();
    TForm1::NamePrompt = own;
    TForm1::SecondNamePrompt = second;
    QCOMPARE(f.PlayerName, QStringLiteral("Kees"));
    if (network) {
      QCOMPARE(asked, QStringList{"own"});
      QCOMPARE(f.OpponentName, QStringLiteral("Bob"));
      QCOMPARE(NewestLogLine(f), QStringLiteral(":: Je nieuwe naam geldt vanaf de volgende verbinding"));
      QTest::qWait(100);  // anything sent has arrived
      QCOMPARE(p.connector->OpponentName, QStringLiteral("Anna"));
    } else {
      QCOMPARE(asked, (QStringList{"own", "second, not Kees"}));
      QCOMPARE(f.OpponentName, QStringLiteral("Els"));
      QCOMPARE(StatusText(f, 1), QStringLiteral("Kees 0 - Els 0"));
    }
    QCOMPARE(p.modal.Unexpected(), 0);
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
    QVERIFY(f->Memo2->isReadOnly());
  }

  // Read-only and out of the tab order, but the player scrolls it, by wheel
  // and by keys, and selects and copies from it.
  void theChatLogScrollsAndCopies() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    QStringList lines;
    for (int i = 0; i < 60; ++i) lines << QStringLiteral("regel %1").arg(i);
    f->Memo2->setPlainText(lines.join('\n') + '\n');
    QScrollBar* bar = f->Memo2->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    QWheelEvent wheel(QPointF(20, 20), f->Memo2->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f->Memo2->viewport(), &wheel);
    QVERIFY(bar->value() > 0);

    const int wheeled = bar->value();
    QTest::mouseClick(f->Memo2->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::keyClick(f->Memo2, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(bar->value() > wheeled);
    QTest::keyClick(f->Memo2, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(f->Memo2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f->Memo2, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("regel 0")));
    QVERIFY(f->Memo2->isReadOnly());
    QCOMPARE(f->Memo2->toPlainText().count('\n'), 60);  // typing changed nothing
    QTest::keyClick(f->Memo2, Qt::Key_X);
    QCOMPARE(f->Memo2->toPlainText().count('\n'), 60);

    // Tab never stops in the log.
    QVERIFY((f->Memo2->focusPolicy() & Qt::TabFocus) == 0);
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

  // The window opens with the keys on the board: a digit plays at once.
  void aDigitPlaysFromTheStart() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    QApplication::setActiveWindow(f.get());
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QCOMPARE(QApplication::focusWidget(), f->PaintBox1);
    QVERIFY(!f->BoardAccess->MarkerShown());  // the board at rest looks as it always did
    StartTwoPlayers(*f, QStringLiteral("Bob"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
    QCOMPARE(f->Board.at(4, 1), cellOwn);
  }

  // The player's own name and the second player's are asked with the text
  // selected, and each is kept for its own prompt the next time; an empty
  // second name becomes "Speler 2".
  void theTwoNamesAreKeptApart_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("secondName");
    QTest::newRow("a name") << "Bob" << "Bob";
    QTest::newRow("empty") << "" << "Speler 2";
    QTest::newRow("blanks") << "   " << "Speler 2";
  }
  void theTwoNamesAreKeptApart() {
    QFETCH(QString, typed);
    ForgetSettings();
    ModalAnswerer modal;
    QStringList proposed;
    const auto answer = [&proposed](const QString& name) {
      return [&proposed, name](QWidget* w) {
        auto* p = qobject_cast<TForm4*>(w);
        QVERIFY(p);
        proposed << p->Edit1->text() + (p->Edit1->selectedText() == p->Edit1->text() ? " (selected)" : "");
        p->Edit1->setText(name);
        p->accept();
      };
    };
    modal.Then(answer(QStringLiteral("Anna")));
    {
      TForm1 f;
      modal.Then(answer(typed));
      f.TwoPlayers1->trigger();
      QVERIFY(modal.Idle());
      QCOMPARE(f.PlayerName, QStringLiteral("Anna"));
      QFETCH(QString, secondName);
      QCOMPARE(f.OpponentName, secondName);
      QCOMPARE(StatusText(f, 1), QStringLiteral("Anna 0 - %1 0").arg(secondName));
    }
    modal.Then(answer(QStringLiteral("Anna")));
    TForm1 again;
    modal.Then(answer(QStringLiteral("Bob")));
    again.TwoPlayers1->trigger();
    QVERIFY(modal.Idle());
    // A name of blanks is no name: the prompt kept the one it proposed.
    const QString second = typed.trimmed().isEmpty() ? QStringLiteral("Speler 2") : typed;
    QCOMPARE(proposed, (QStringList{"Speler (selected)", "Speler 2 (selected)", "Anna (selected)",
                                    second + " (selected)"}));
  }

  void theOwnNameIsCutLikeTheOther() {
    ModalAnswerer modal;
    auto f = MakeForm(modal, QString(10000, QLatin1Char('a')));
    QCOMPARE(f->PlayerName, QString(256, QLatin1Char('a')) + QChar(0x2026));
  }

  // Closing or Spel > Stoppen while a game runs asks first; No keeps the game.
  void closingDuringAGameAsks_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("close box, no") << false << QMessageBox::No;
    QTest::newRow("close box, yes") << false << QMessageBox::Yes;
    QTest::newRow("Stoppen, no") << true << QMessageBox::No;
    QTest::newRow("Stoppen, yes") << true << QMessageBox::Yes;
  }
  void closingDuringAGameAsks() {
    QFETCH(bool, byMenu);
    QFETCH(QMessageBox::StandardButton, answer);
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    StartTwoPlayers(*f, QStringLiteral("Bob"));
    modal.Then(ModalAnswerer::Button(answer));
    if (byMenu) f->Exit1->trigger();
    else f->close();
    QVERIFY(modal.Idle());
    QCOMPARE(modal.Seen, QStringList{"Vierkolom | Er is een spel bezig. Wil je toch stoppen?"});
    QCOMPARE(f->isVisible(), answer == QMessageBox::No);
    QCOMPARE(f->GameState, gsOwnTurn);
  }

  // The smallest window still shows the whole board and the chat input.
  void minimumSize() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    f->resize(100, 100);
    QTRY_VERIFY(f->width() >= TForm1::MinimumClientWidth);
    QVERIFY(f->PaintBox1->width() >= 7 * 25);
    QVERIFY(f->PaintBox1->height() >= 6 * 25);
    QVERIFY(f->Memo1->height() >= f->Memo1->fontMetrics().height());
    QVERIFY(f->Memo2->height() > 0);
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

  // A paste goes into the chat input only as far as the line it makes fits the
  // log: the rest is cut before it is inserted, and the log says so.
  void aLongPasteIsCutToALineTheLogShows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("kept");
    const QString smile = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("fits") << "Speler" << QString(100, QLatin1Char('p')) << 100;
    QTest::newRow("exactly the room") << "Speler" << QString(4088, QLatin1Char('p')) << 4088;
    QTest::newRow("256 KB") << "Speler" << QString(256 * 1024, QLatin1Char('p')) << 4088;
    QTest::newRow("a long name leaves less room") << QString(256, QLatin1Char('N')) << QString(5000, QLatin1Char('p'))
                                                  << 4096 - 258;
    QTest::newRow("a character of two units stays whole") << "Spelers" << smile.repeated(3000) << 4086;
  }
  void aLongPasteIsCutToALineTheLogShows() {
    QFETCH(QString, name);
    QFETCH(QString, pasted);
    QFETCH(int, kept);
    ModalAnswerer modal;
    auto f = MakeForm(modal, name);
    QGuiApplication::clipboard()->setText(pasted);
    QCOMPARE(QGuiApplication::clipboard()->text(), pasted);
    f->Memo1->setFocus();
    f->Memo1->paste();
    QCOMPARE(f->Memo1->toPlainText(), pasted.left(kept));
    const QString notice = kept < pasted.size() ? QStringLiteral(":: Het geplakte bericht is ingekort tot %1 tekens").arg(kept)
                                                : QString();
    QCOMPARE(NewestLogLine(*f), notice);
    // Full: a typed character does not go in either.
    if (f->Memo1->toPlainText().size() == f->Memo1->MaxLength()) {
      QTest::keyClicks(f->Memo1, "x");
      QCOMPARE(f->Memo1->toPlainText(), pasted.left(kept));
    }
    QTest::keyClick(f->Memo1, Qt::Key_Return);
    const QString line = name + QStringLiteral(": ") + pasted.left(kept);
    QVERIFY(line.size() <= MaxShownLineLength);
    QCOMPARE(NewestLogLine(*f), line);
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

  // OK waits for a name; the close box with none falls back to the
  // proposal. The second player may not take the first player's name.
  void aNameIsNeverEmptyNorTheOtherPlayers_data() {
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QString>("closedWith");
    QTest::newRow("a name") << QString() << "Kees" << true << "Kees";
    QTest::newRow("empty") << QString() << "" << false << "Speler";
    QTest::newRow("only spaces") << QString() << "   " << false << "Speler";
    QTest::newRow("spaces around a name") << QString() << "  Kees " << true << "Kees";
    QTest::newRow("the other player's name") << "Anna" << "Anna" << false << "Speler";
    QTest::newRow("in other letters") << "Anna" << "aNNA " << false << "Speler";
    QTest::newRow("another name") << "Anna" << "Bob" << true << "Bob";
  }
  void aNameIsNeverEmptyNorTheOtherPlayers() {
    QFETCH(QString, taken);
    QFETCH(QString, typed);
    TForm4 prompt(nullptr);
    prompt.SetTakenName(taken);
    prompt.Edit1->setText(typed);
    QTEST(prompt.Button1->isEnabled(), "okEnabled");

    ForgetSettings();
    ModalAnswerer modal;
    modal.Then([typed](QWidget* w) {
      auto* p = qobject_cast<TForm4*>(w);
      p->Edit1->setText(typed);
      QTest::keyClick(p->Edit1, Qt::Key_Return);  // does nothing while OK is refused
      if (p->isVisible()) p->close();
    });
    if (taken.isEmpty()) {
      TForm1 f;
      QTEST(f.PlayerName, "closedWith");
      QCOMPARE(modal.Unexpected(), 0);
      return;
    }
    auto f = MakeForm(modal, taken);  // the first name without the prompt; the answer is the second's
    f->TwoPlayers1->trigger();
    QCOMPARE(modal.Unexpected(), 0);
    QFETCH(QString, closedWith);
    QCOMPARE(f->OpponentName, closedWith == "Speler" ? QStringLiteral("Speler 2") : closedWith);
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
