// The game's sounds, counted through the window's sound output: a piece
// landing on either side, a win, a loss, a draw and a chat line from the
// other player, each where and when it happens; nothing with Spel > Geluid
// off. And the program's own output on a machine without audio: harmless.
#include <QtTest>
#include <QMediaDevices>
#include <QAudioDevice>
#include <cstdio>
#include <unistd.h>

#include "app/sound.h"
#include "app/tform5.h"
#include "board/boardaccess.h"
#include "pair.h"

namespace {

// Every sound a window played, as letters: D a piece landing, W a win, L a
// loss, = a draw, C a chat line.
QHash<const QWidget*, QString>& heard() {
  static QHash<const QWidget*, QString> h;
  return h;
}

class TCountingOutput : public TSoundOutput {
 public:
  explicit TCountingOutput(const QWidget* owner) : owner_(owner) {}
  void Play(TSound sound) override { heard()[owner_] += QString("DWL=C").at(static_cast<int>(sound)); }

 private:
  const QWidget* owner_;
};

// A game over loopback, Bob (the connector) to move first; every box the
// game's end opens is answered (the win's box, the play-again question).
struct Game {
  Pair pair;
  TForm1& bob() { return *pair.connector; }
  TForm1& anna() { return *pair.listener; }

  // `draw`: the game ends drawn, which opens a box on both sides.
  bool Start(bool animate, bool draw = false) {
    if (!pair.Connect()) return false;
    for (TForm1* f : {&anna(), &bob()}) f->BoardAccess->SetAnimation(animate);
    pair.modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());
    if (draw) pair.modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());
    else pair.modal.ThenFor<TForm5>(ModalAnswerer::Accept());
    return true;
  }

  // Columns played in turn, Bob first; false when a move does not arrive.
  // (The last move of a game may start the next one at once, when the loser
  // answers the play-again question: the other board is then empty again.)
  bool Play(const QByteArray& columns) {
    for (int i = 0; i < columns.size(); ++i) {
      TForm1& mover = i % 2 ? anna() : bob();
      TForm1& other = i % 2 ? bob() : anna();
      const size_t before = other.Match.Moves().size();
      QTest::keyClick(mover.PaintBox1, Qt::Key(Qt::Key_0 + columns[i] - '0'));
      if (!SpinUntil([&] { return other.Match.Moves().size() != before; })) return false;
    }
    return true;
  }
};

// Lets the window's last sounds (a fall's end) come; false if they do not.
bool heardBoth(TForm1& a, const QString& aExpected, TForm1& b, const QString& bExpected) {
  return SpinUntil([&] { return heard().value(&a) == aExpected && heard().value(&b) == bExpected; }, 3000);
}

}  // namespace

class TestSound : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    heard().clear();
    TForm1::SoundOutput = [](QWidget* owner) { return std::make_unique<TCountingOutput>(owner); };
  }

  void eachEventSoundsWhereItHappens_data() {
    QTest::addColumn<QByteArray>("moves");  // Bob first
    QTest::addColumn<QString>("chat");      // a line Bob sends after the moves
    QTest::addColumn<QString>("bob");
    QTest::addColumn<QString>("anna");
    QTest::newRow("a move each") << QByteArray("43") << QString() << "DD" << "DD";
    QTest::newRow("Bob wins, Anna loses") << QByteArray("1212121") << QString() << "DDDDDDDW"
                                          << "DDDDDDDL";
    QTest::newRow("a draw") << QByteArray("311214112132322263633444455657555767747676") << QString()
                            << QString(42, 'D') + '=' << QString(42, 'D') + '=';
    QTest::newRow("a chat line sounds at the other end") << QByteArray() << "hallo Anna" << "" << "C";
  }
  void eachEventSoundsWhereItHappens() {
    QFETCH(QByteArray, moves);
    QFETCH(QString, chat);
    QFETCH(QString, bob);
    QFETCH(QString, anna);
    Game game;
    QVERIFY(game.Start(false, anna.endsWith('=')));
    for (TForm1* f : {&game.anna(), &game.bob()}) QVERIFY(f->Sound1->isChecked());  // on until switched off
    QVERIFY(game.Play(moves));
    if (!chat.isEmpty()) {
      game.bob().SendChat(chat);
      QVERIFY(SpinUntil([&] { return !heard().value(&game.anna()).isEmpty(); }));
    }
    QVERIFY2(heardBoth(game.bob(), bob, game.anna(), anna),
             qPrintable(QStringLiteral("Bob heard \"%1\", Anna \"%2\"")
                            .arg(heard().value(&game.bob()), heard().value(&game.anna()))));
    QCOMPARE(game.pair.modal.Unexpected(), 0);
  }

  void aFallingPieceSoundsAsItLands() {
    Game game;
    QVERIFY(game.Start(true));
    QVERIFY(game.Play("4"));
    // Anna's board shows the piece falling: it sounds once it is in its hole.
    if (game.anna().BoardAccess->Falling()) QCOMPARE(heard().value(&game.anna()), QString());
    QVERIFY(SpinUntil([&] { return !game.anna().BoardAccess->Falling(); }));
    QVERIFY(heardBoth(game.bob(), "D", game.anna(), "D"));
  }

  void nothingSoundsWithSoundOff() {
    Game game;
    QVERIFY(game.Start(false));
    game.anna().Sound1->trigger();
    QVERIFY(!game.anna().Sound1->isChecked());
    QVERIFY(game.Play("1212121"));
    game.bob().SendChat(QStringLiteral("goed gespeeld"));
    QVERIFY(SpinUntil([&] { return game.anna().Memo2->toPlainText().contains(QStringLiteral("goed gespeeld")); }));
    // Bob still hears his game; Anna, with her sound off, nothing.
    QVERIFY(heardBoth(game.bob(), "DDDDDDDW", game.anna(), ""));
    QVERIFY(!heard().contains(&game.anna()));
  }

  // The program's own output, as a machine without audio (CI, a server) runs
  // it: every sound, twice, returns at once and the program goes on; without
  // an audio output it says so once and stays silent.
  void theRealOutputIsHarmlessWithoutAudio() {
    // The suite's silence (tests/CMakeLists.txt) is not what is tested here.
    qunsetenv("VK_NO_SOUND");
    const bool noDevice = QMediaDevices::defaultAudioOutput().isNull();
    // What it says on stderr, read back from a file put in its place.
    QTemporaryFile said;
    QVERIFY(said.open());
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(said.handle(), STDERR_FILENO);
    {
      std::unique_ptr<TSoundOutput> output = MakeSoundOutput();
      for (int round = 0; round < 2; ++round)
        for (TSound s : {TSound::Drop, TSound::Win, TSound::Loss, TSound::Draw, TSound::Chat}) output->Play(s);
      bool went = false;
      QTimer::singleShot(0, [&went] { went = true; });
      QVERIFY(SpinUntil([&] { return went; }));
      QTest::qWait(200);  // for a loading effect to fail, if it would
    }
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    said.seek(0);
    const QString text = QString::fromLocal8Bit(said.readAll());
    if (noDevice) {
      QCOMPARE(text.count(QStringLiteral("vierkolom: no audio output: the game stays silent\n")), 1);
    } else {
      QVERIFY2(!text.contains(QStringLiteral("could not be played")), qPrintable(text));
    }
  }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
