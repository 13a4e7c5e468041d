// Games kept in files: what is written, what is read back, what is refused,
// and the window's way there and back (save, open, the review).
#include <QtTest>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>

#include "app/reviewdialog.h"
#include "app/savedgame.h"
#include "forms.h"
#include "peer.h"

namespace {

// A sound file that the tests below damage one spot at a time. Its line numbers matter, since the
// expected refusals name them: 3 and 4 hold the names, 5 the moves, 6 the result. The digits are
// columns, played in turn: the first player gets 4, 5, 6 and 7 on the bottom row and wins with
// move 7.
const QByteArray kGood =
    "vierkolom-game 1\n"
    "date: 2026-12-18T14:00:00\n"
    "first: Anna\n"
    "second: Computer\n"
    "moves: 4455667\n"
    "result: first\n";

}  // namespace

// QTest calls each private slot by itself, and runs a slot that has a partner ending in _data once
// for each row of that partner's table. QFETCH finds a column by name and type, so both must agree
// between the two functions.
class TestSavedGame : public QObject {
  Q_OBJECT

 private slots:
  void writtenAndReadBack_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("result");
    QTest::newRow("a win of the first") << "Anna" << "Bob" << "4455667" << int(TSavedGame::TResult::FirstWon);
    QTest::newRow("a win of the second") << "Anna" << "Bob" << "14253637" << int(TSavedGame::TResult::SecondWon);
    // 42 moves, six in each of the seven columns: the board is full and nobody has four in a row.
    QTest::newRow("a draw") << "Anna" << "Bob" << "311214112132322263633444455657555767747676"
                            << int(TSavedGame::TResult::Draw);
    QTest::newRow("unfinished") << "Anna" << "Bob" << "44" << int(TSavedGame::TResult::Unfinished);
    // The second name has a colon of its own, so only the first colon of a line may part the key
    // from its value.
    QTest::newRow("names beyond Latin-1") << "Zoë 😀" << "Łukasz: nr. 2" << "4" << int(TSavedGame::TResult::Unfinished);
  }
  void writtenAndReadBack() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, moves);
    QFETCH(int, result);
    // Checks the row itself against the rules of the game first; a result that did not fit the
    // moves would be refused on reading.
    QCOMPARE(int(TSavedGame::ResultOf(moves.toStdString())), result);
    TSavedGame game{first, second, QDateTime(QDate(2026, 12, 18), QTime(14, 0)), moves.toStdString(),
                    TSavedGame::TResult(result)};
    QString why;
    const std::optional<TSavedGame> read = ReadSavedGame(WriteSavedGame(game), &why);
    QVERIFY2(read, qPrintable(why));
    QCOMPARE(read->first, first);
    QCOMPARE(read->second, second);
    QCOMPARE(read->date, game.date);
    QCOMPARE(QString::fromStdString(read->moves), moves);
    QCOMPARE(int(read->result), result);
  }

  // A file from anywhere: each fault refused with the line and what is wrong.
  void damagedFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    // Works on a copy, so kGood stays whole for the next row. A text that does not occur in kGood
    // would change nothing, and the row would then fail because the file is read.
    const auto with = [](const char* from, const char* to) { return QByteArray(kGood).replace(from, to); };
    QTest::newRow("empty") << QByteArray() << "het bestand is geen Vierkolom-partij";
    // The byte 0x89 is not valid UTF-8 here either, yet the first line is what the refusal must
    // speak of. The next row keeps that line sound to get the UTF-8 message.
    QTest::newRow("another file") << QByteArray("\x89PNG\r\n") << "het bestand is geen Vierkolom-partij";
    QTest::newRow("not UTF-8") << with("Anna", "\xff\xfe") << "het bestand is geen tekst (UTF-8)";
    QTest::newRow("a newer format") << with("game 1", "game 2")
                                    << "de partij is opgeslagen door een nieuwere versie (formaat 2)";
    QTest::newRow("no version") << with("game 1", "game x") << "het bestand is geen Vierkolom-partij";
    QTest::newRow("a line without a colon") << with("second: Computer", "Computer")
                                            << "regel 4 is geen 'naam: waarde'";
    QTest::newRow("a name twice") << with("second: Computer", "first: Computer") << "regel 4: 'first' staat er twee keer in";
    QTest::newRow("an empty name") << with("first: Anna", "first:  ") << "regel 3: de naam ontbreekt";
    // Six discs fill a column, so the seventh move in column 1 is the one refused.
    QTest::newRow("a move into a full column") << with("4455667", "1111111") << "regel 5: zet 7 is geen geldige zet";
    QTest::newRow("a letter") << with("4455667", "44x5") << "regel 5: zet 3 is geen geldige zet";
    // The win falls on move 7, so move 8 is refused although column 1 is empty.
    QTest::newRow("a move after the win") << with("4455667", "44556671") << "regel 5: zet 8 is geen geldige zet";
    QTest::newRow("no moves") << with("moves: 4455667", "moves:") << "regel 5: de partij heeft geen zetten";
    // A line that is absent has no number to report, so this message starts with the key.
    QTest::newRow("no result") << with("result: first\n", "") << "'result' ontbreekt";
    QTest::newRow("no moves line") << with("moves: 4455667\n", "") << "'moves' ontbreekt";
    QTest::newRow("an unknown result") << with("result: first", "result: Anna")
                                       << "regel 6: de uitslag is niet 'first', 'second', 'draw' of 'unfinished'";
    QTest::newRow("a result the moves deny") << with("result: first", "result: second")
                                             << "regel 6: de uitslag past niet bij de zetten";
    QTest::newRow("a won game called unfinished") << with("result: first", "result: unfinished")
                                                  << "regel 6: de uitslag past niet bij de zetten";
    // The filler would pass as one long comment line, which leaves the size as the only ground for
    // refusal.
    QTest::newRow("megabytes") << kGood + QByteArray(MaxSavedGameBytes, '#')
                               << "het bestand is te groot voor een partij";
  }
  void damagedFilesAreRefused() {
    QFETCH(QByteArray, bytes);
    QString why;
    QVERIFY(!ReadSavedGame(bytes, &why));
    QTEST(why, "why");
  }

  // What people and later versions may add is passed over.
  void commentsBlankLinesAndUnknownKeysAreRead() {
    QByteArray bytes = kGood;
    // The line with Anna now ends in CR LF; the comparison below fails if the CR stays in the
    // name.
    bytes.replace("first: Anna\n", "# saved by hand\n\nfirst: Anna\r\nevent: club night\n");
    // An unreadable date does not cost the player the game: it comes back as an invalid QDateTime.
    bytes.replace("date: 2026-12-18T14:00:00", "date: yesterday");
    QString why;
    const std::optional<TSavedGame> read = ReadSavedGame(bytes, &why);
    QVERIFY2(read, qPrintable(why));
    QCOMPARE(read->first, QStringLiteral("Anna"));
    QVERIFY(!read->date.isValid());
    // An unfinished game may be given up or agreed drawn.
    QVERIFY(ReadSavedGame(QByteArray(kGood).replace("4455667", "445566").replace("first\n", "second\n"), &why));
  }

  // The window saves the game on its board, opens the file into the review,
  // and refuses a damaged file with a box saying why.
  void theWindowSavesAndOpens() {
    QTemporaryDir dir;
    ModalAnswerer modal;
    auto f = MakeForm(modal, QStringLiteral("Anna"));
    StartTwoPlayers(*f, QStringLiteral("Bob"));
    QVERIFY(!f->SaveGame1->isEnabled());
    for (int c : {4, 4, 5, 5}) {
      // Looks upwards from row 1 for the first empty cell, so the presses go to (4,1), (4,2),
      // (5,1) and (5,2).
      int r = 1;
      while (f->Board.at(c, r) != cellEmpty) ++r;
      f->PaintBox1->Press(c, r);  // whoever's turn it is, as a click
    }
    QVERIFY(f->SaveGame1->isEnabled());
    QString proposed;
    const QString path = dir.filePath(QStringLiteral("partij"));
    const auto save = TForm1::SaveFileChooser;
    // Stands in for the file dialog. It holds references to locals of this test, so the former
    // chooser is put back right after the trigger.
    TForm1::SaveFileChooser = [&](QWidget*, const QString& p) {
      proposed = p;
      return path;
    };
    f->SaveGame1->trigger();
    TForm1::SaveFileChooser = save;
    QVERIFY(proposed.endsWith(QStringLiteral("Anna - Bob.vkpartij")));
    // The extension is added where the dialog left none.
    QString why;
    const std::optional<TSavedGame> saved = ReadSavedGameFile(path + QStringLiteral(".vkpartij"), &why);
    QVERIFY2(saved, qPrintable(why));
    QCOMPARE(saved->moves, std::string("4455"));
    QCOMPARE(saved->first, QStringLiteral("Anna"));
    QCOMPARE(saved->second, QStringLiteral("Bob"));
    QCOMPARE(saved->result, TSavedGame::TResult::Unfinished);

    QStringList reviewed;
    // The answer is set up before the file is opened, so that it is ready when the review appears.
    modal.ThenFor<TReviewDialog>([&](QWidget* w) {
      auto* review = qobject_cast<TReviewDialog*>(w);
      for (int i = 0; i < review->ListBox1->count(); ++i) reviewed << review->ListBox1->item(i)->text();
      review->reject();
    });
    f->OpenGameFile(path + QStringLiteral(".vkpartij"));
    QTRY_VERIFY(modal.Idle());
    QCOMPARE(reviewed.size(), 5);  // the start and four moves
    // Item 0 is the start, so odd items are Anna's moves and even ones Bob's.
    QVERIFY2(reviewed.at(1).contains(QStringLiteral("Anna")), qPrintable(reviewed.join('|')));
    QVERIFY2(reviewed.at(2).contains(QStringLiteral("Bob")), qPrintable(reviewed.join('|')));

    QFile damaged(dir.filePath(QStringLiteral("kapot.vkpartij")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(kGood).replace("result: first", "result: second"));
    // Closing flushes the buffered bytes to disk before the window reads the file.
    damaged.close();
    modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());
    f->OpenGameFile(damaged.fileName());
    QTRY_VERIFY(modal.Idle());
    QVERIFY2(modal.Seen.last().contains(
                 QStringLiteral("Deze partij kan niet worden geopend: regel 6: de uitslag past niet bij de zetten")),
             qPrintable(modal.Seen.last()));
    // No file of this name was ever made, so this time the reading itself fails and not the
    // contents.
    modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());
    f->OpenGameFile(dir.filePath(QStringLiteral("weg.vkpartij")));
    QTRY_VERIFY(modal.Idle());
    QVERIFY2(modal.Seen.last().contains(QStringLiteral("het bestand kan niet worden gelezen")), qPrintable(modal.Seen.last()));
    QCOMPARE(modal.Unexpected(), 0);
  }
};

// Because the Q_OBJECT class stands in a .cpp file, the code moc generates for it must be included
// below, after the class; without it the program does not link.
QTEST_MAIN(TestSavedGame)
#include "tst_savedgame.moc"
