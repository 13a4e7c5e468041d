// What the program remembers between runs: a first run in this process makes
// its choices through the windows, a second run of this program, with the same
// temporary config folder, finds them in the windows again.
#include <QtTest>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>

#include "app/settings.h"
#include "app/tform4.h"
#include "game/boardaccess.h"
#include "forms.h"
#include "app/portdialogs.h"
#include "peer.h"

namespace {

bool secondRun() { return qEnvironmentVariableIsSet("VK_SECOND_RUN"); }

}  // namespace

class TestSettings : public QObject {
  Q_OBJECT

 private slots:
  void theConfigFolderIsTheTestsOwn() {
    const QString file = QSettings(QSettings::NativeFormat, QSettings::UserScope, "vierkolom", "vierkolom").fileName();
    QVERIFY2(file.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + '/'), qPrintable(file));
    QVERIFY2(file.startsWith(QDir::tempPath()), qPrintable(file));
  }

  void aFirstRunFindsNothing() {
    if (secondRun()) QSKIP("a first run's test");
    ForgetSettings();
    QCOMPARE(Settings::PlayerName(), QString());
    QCOMPARE(Settings::Address(), QString());
    QVERIFY(Settings::Animation());
    QCOMPARE(Settings::ComputerLevel(2), 2);
  }

  void computerLevel_data() {
    QTest::addColumn<int>("level");
    QTest::newRow("1") << 1;
    QTest::newRow("4") << 4;
  }
  void computerLevel() {
    if (secondRun()) QSKIP("a first run's test");
    QFETCH(int, level);
    Settings::SetComputerLevel(level);
    QCOMPARE(Settings::ComputerLevel(0), level);
  }

  void choicesAreReadBackByASecondRun() {
    if (secondRun()) QSKIP("the first run's test");
    ForgetSettings();
    RawPeer peer;
    const uint16_t port = peer.bindAny(true);
    {
      ModalAnswerer modal;
      modal.Then([](QWidget* w) {
        auto* prompt = qobject_cast<TForm4*>(w);
        QVERIFY(prompt);
        prompt->Edit1->setText(QStringLiteral("Marieke"));
        prompt->accept();
      });
      TForm1 f;
      QCOMPARE(f.PlayerName, QStringLiteral("Marieke"));
      f.Animation1->trigger();  // off
      QVERIFY(!f.BoardAccess->AnimationOn());
      modal.Then([](QWidget* w) {
        auto* d = qobject_cast<TForm3*>(w);
        QVERIFY(d);
        d->NumberEdit1->setText(QStringLiteral("0"));
        d->accept();
      });
      f.Listen1Click();
      QCOMPARE(f.ConnState, csListening);
      f.StopListening1Click();
      modal.Then([port](QWidget* w) {
        auto* d = qobject_cast<TForm2*>(w);
        QVERIFY(d);
        d->Edit1->setText(QStringLiteral("127.0.0.1"));
        d->NumberEdit1->setText(QString::number(port));
        d->accept();
      });
      f.Connect1Click();
      QVERIFY(modal.Idle());
    }
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VK_SECOND_RUN", "1");
    env.insert("VK_KEEP_CONFIG_HOME", "1");
    env.insert("XDG_CONFIG_HOME", qEnvironmentVariable("XDG_CONFIG_HOME"));
    env.insert("VK_EXPECT_PORT", QString::number(port));
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QCoreApplication::applicationFilePath(), {"theSecondRunFindsThem"});
    QVERIFY2(second.waitForFinished(60000), "the second run did not end");
    const QString output = QString::fromLocal8Bit(second.readAll());
    QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.contains("PASS   : TestSettings::theSecondRunFindsThem()"), qPrintable(output));
  }

  void theSecondRunFindsThem() {
    if (!secondRun()) QSKIP("run by choicesAreReadBackByASecondRun, in a process of its own");
    ModalAnswerer modal;
    QString proposed;
    modal.Then([&](QWidget* w) {
      auto* prompt = qobject_cast<TForm4*>(w);
      QVERIFY(prompt);
      proposed = prompt->Edit1->text();
      prompt->accept();
    });
    TForm1 f;
    QCOMPARE(proposed, QStringLiteral("Marieke"));
    QCOMPARE(f.PlayerName, QStringLiteral("Marieke"));
    QVERIFY(!f.Animation1->isChecked());
    QVERIFY(!f.BoardAccess->AnimationOn());
    QStringList seen;
    modal.Then([&](QWidget* w) {
      auto* d = qobject_cast<TForm2*>(w);
      QVERIFY(d);
      seen << d->Edit1->text() << d->NumberEdit1->text();
      d->reject();
    });
    f.Connect1Click();
    modal.Then([&](QWidget* w) {
      auto* d = qobject_cast<TForm3*>(w);
      QVERIFY(d);
      seen << d->NumberEdit1->text();
      d->reject();
    });
    f.Listen1Click();
    QCOMPARE(seen, (QStringList{"127.0.0.1", qEnvironmentVariable("VK_EXPECT_PORT"), "0"}));
  }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
