// What the program remembers between runs: a first run in this process makes
// its choices through the windows, a second run of this program, with the same
// temporary config folder, finds them in the windows again. And a settings
// file that is not what the program wrote (a link, a FIFO, a folder, junk,
// 100 MB) costs the player neither the start nor the values that can be read.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtTest>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>

#include "app/settings.h"
#include "app/tform4.h"
#include "board/boardaccess.h"
#include "forms.h"
#include "app/portdialogs.h"
#include "peer.h"

namespace {

bool secondRun() { return qEnvironmentVariableIsSet("VK_SECOND_RUN"); }
bool hostileChild() { return qEnvironmentVariableIsSet("VK_SETTINGS_CHILD"); }

// A file the program might have written, with its values.
const QByteArray ValidLines =
    "[computer]\nlevel=3\n\n[connect]\naddress=spelhost.local\nport=4000\n\n[player]\nname=Marieke\n";

enum class Hostile { Symlink, SymlinkToFifo, Fifo, Folder, Unreadable, Huge, JunkFirst, Variants, Unwritable };

struct Child {
  bool ended = false;
  QString values;  // the line theChildStarts printed
  QString errors;  // its stderr
};

// The program's start, as far as settings go, in a process of its own with
// the given config folder, so that a start that hangs is seen and ended.
Child runChild(const QString& configHome, bool asNobody) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VK_SETTINGS_CHILD", "1");
  env.insert("VK_KEEP_CONFIG_HOME", "1");
  env.insert("XDG_CONFIG_HOME", configHome);
  env.remove("XDG_RUNTIME_DIR");
  child.setProcessEnvironment(env);
  if (asNobody)
    child.setChildProcessModifier([] {
      const gid_t none = 65534;
      if (::setgroups(1, &none) != 0 || ::setgid(none) != 0 || ::setuid(65534) != 0) ::_exit(99);
    });
  child.start(QCoreApplication::applicationFilePath(), {"theChildStarts"});
  Child c;
  // Far above a start's time: a hung start, not a slow machine, runs into it.
  c.ended = child.waitForFinished(20000);
  if (!c.ended) {
    child.kill();
    child.waitForFinished(5000);
  }
  const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
  for (const QString& line : out.split('\n'))
    if (line.startsWith(QLatin1String("VALUES "))) c.values = line.mid(7);
  c.errors = QString::fromLocal8Bit(child.readAllStandardError());
  return c;
}

QByteArray fileType(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return "none";
  if (S_ISLNK(st.st_mode)) return "link";
  if (S_ISFIFO(st.st_mode)) return "fifo";
  if (S_ISDIR(st.st_mode)) return "folder";
  if (S_ISREG(st.st_mode)) return "file";
  return "other";
}

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

}  // namespace

Q_DECLARE_METATYPE(Hostile)

class TestSettings : public QObject {
  Q_OBJECT

 private slots:
  void theConfigFolderIsTheTestsOwn() {
    if (hostileChild()) QSKIP("a child's run");
    const QString file = Settings::FileName();
    QVERIFY2(file.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + '/'), qPrintable(file));
    QVERIFY2(file.startsWith(QDir::tempPath()), qPrintable(file));
  }

  void aFirstRunFindsNothing() {
    if (secondRun() || hostileChild()) QSKIP("a first run's test");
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
    if (secondRun() || hostileChild()) QSKIP("a first run's test");
    QFETCH(int, level);
    Settings::SetComputerLevel(level);
    QCOMPARE(Settings::ComputerLevel(0), level);
  }

  void choicesAreReadBackByASecondRun() {
    if (secondRun() || hostileChild()) QSKIP("the first run's test");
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

  // Values with every character the format treats specially come back as
  // they went, and the file still reads with QSettings (earlier versions of
  // the program kept it that way, and a player's old file reads on).
  void valuesComeBackAsTheyWent_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Marieke";
    QTest::newRow("quotes and backslashes") << R"(Jan "de Kat" \ Pieters\)";
    QTest::newRow("list and comment marks") << "a, b; c = d";
    QTest::newRow("spaces around") << "  Joop  ";
    QTest::newRow("at signs") << "@Variant(nee)";
    QTest::newRow("controls and a hex digit after") << QString("tab\there\nline\x01" "f\x7f");
    QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë 🎲 Ĳsbrand");
    QTest::newRow("brackets") << "[player]";
  }
  void valuesComeBackAsTheyWent() {
    if (secondRun() || hostileChild()) QSKIP("a first run's test");
    QFETCH(QString, name);
    ForgetSettings();
    Settings::SetPlayerName(name);
    Settings::SetComputerLevel(5);
    QCOMPARE(Settings::PlayerName(), name);
    QCOMPARE(Settings::ComputerLevel(0), 5);
    QSettings qt(Settings::FileName(), QSettings::IniFormat);
    QCOMPARE(qt.status(), QSettings::NoError);
    QCOMPARE(qt.value("player/name").toString(), name);
    QCOMPARE(qt.value("computer/level").toInt(), 5);
  }

  void aFileQSettingsWroteReads() {
    if (secondRun() || hostileChild()) QSKIP("a first run's test");
    ForgetSettings();
    const QString name = QString::fromUtf8(R"(Zoë "Z", @de \ eerste; =)");
    {
      QSettings qt(Settings::FileName(), QSettings::IniFormat);
      qt.setValue("player/name", name);
      qt.setValue("board/animation", false);
      qt.setValue("computer/level", 4);
      qt.setValue("connect/port", "4000");
      qt.sync();
      QCOMPARE(qt.status(), QSettings::NoError);
    }
    QCOMPARE(Settings::PlayerName(), name);
    QVERIFY(!Settings::Animation());
    QCOMPARE(Settings::ComputerLevel(0), 4);
    QCOMPARE(Settings::Port(), QStringLiteral("4000"));
    QVERIFY2(!QFile::exists(Settings::FileName() + ".bad"), "a sound file was taken for a damaged one");
  }

  // Each file below, in place of the settings file: the start returns (a
  // child process, ended if it hangs), keeps the values that can be read,
  // and leaves alone what it must not write over.
  void hostileFiles_data() {
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<QString>("expected");  // name|address|port|level|animation, as theChildStarts prints
    QTest::newRow("symlink to the real file") << Hostile::Symlink << "Marieke|spelhost.local|4000|3|on";
    QTest::newRow("symlink to a FIFO") << Hostile::SymlinkToFifo << "||||on";
    QTest::newRow("FIFO") << Hostile::Fifo << "||||on";
    QTest::newRow("folder") << Hostile::Folder << "||||on";
    QTest::newRow("unreadable") << Hostile::Unreadable << "||||on";
    QTest::newRow("100 MB") << Hostile::Huge << "Marieke|spelhost.local|4000|3|on";
    QTest::newRow("junk before valid lines") << Hostile::JunkFirst << "Marieke|spelhost.local|4000|3|off";
    QTest::newRow("@Variant values") << Hostile::Variants << "|spelhost.local|4000|3|on";
    QTest::newRow("folder that cannot be made") << Hostile::Unwritable << "||||on";
  }
  void hostileFiles() {
    if (secondRun() || hostileChild()) QSKIP("a first run's test");
    QFETCH(Hostile, kind);
    QFETCH(QString, expected);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = home.path() + "/vierkolom";
    const QString file = folder + "/vierkolom.conf";
    QVERIFY(QDir().mkpath(folder));
    auto write = [](const QString& path, const QByteArray& bytes) {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      QCOMPARE(f.write(bytes), bytes.size());
    };
    const QString elsewhere = home.path() + "/elders/echt.conf";
    const QByteArray junk = "\"\n\x01\x02 ]]] niet=\"af\n\xff\xfe@Variant(\\0)\n";
    bool asNobody = false;
    switch (kind) {
      case Hostile::Symlink:
        QVERIFY(QDir().mkpath(home.path() + "/elders"));
        write(elsewhere, ValidLines);
        QVERIFY(QFile::link(elsewhere, file));
        break;
      case Hostile::SymlinkToFifo:
        QCOMPARE(::mkfifo(QFile::encodeName(home.path() + "/fifo").constData(), 0600), 0);
        QVERIFY(QFile::link(home.path() + "/fifo", file));
        break;
      case Hostile::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        break;
      case Hostile::Folder:
        QVERIFY(QDir().mkpath(file));
        break;
      case Hostile::Unreadable:
        write(file, ValidLines);
        QVERIFY(QFile::setPermissions(file, {}));
        // root reads anything: the child runs as nobody, who owns the folder.
        if (::geteuid() == 0) {
          asNobody = true;
          for (const QString& p : {home.path(), folder, file})
            QCOMPARE(::chown(QFile::encodeName(p).constData(), 65534, 65534), 0);
          QVERIFY(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        break;
      case Hostile::Huge: {
        // Valid lines, then NUL bytes up to 100 MB (sparse: nothing is written).
        write(file, ValidLines);
        QFile f(file);
        QVERIFY(f.resize(100 << 20));
        break;
      }
      case Hostile::JunkFirst:
        write(file, junk + ValidLines + "[board]\nanimation=false\n");
        break;
      case Hostile::Variants:
        write(file, QByteArray(ValidLines).replace("name=Marieke", R"(name=@Variant(\0\0\0\x7f\0\0\0\x12QPixmap))") +
                        "[board]\nanimation=@ByteArray(false)\n");
        break;
      case Hostile::Unwritable:
        // A link into a folder that cannot be made.
        QVERIFY(QFile::link("/proc/self/vierkolom-nergens/vierkolom.conf", file));
        break;
    }
    // Only what is a small regular file itself: reading the others would block the test.
    const QByteArray before = kind == Hostile::Huge || fileType(file) != "file" ? QByteArray() : readAll(file);

    const Child c = runChild(home.path(), asNobody);
    QVERIFY2(c.ended, "the start did not return within 20 s");
    QVERIFY2(!c.values.isEmpty(), qPrintable(c.errors));
    QCOMPARE(c.values, expected);

    // What the child's choice (a new listen port, written at once) did to the files.
    switch (kind) {
      case Hostile::Symlink:
        QCOMPARE(fileType(file), QByteArray("link"));
        QCOMPARE(fileType(elsewhere), QByteArray("file"));
        QVERIFY2(readAll(elsewhere).contains("port=4321"), readAll(elsewhere).constData());
        QVERIFY(readAll(elsewhere).contains("name=Marieke"));
        break;
      case Hostile::SymlinkToFifo:
        QCOMPARE(fileType(file), QByteArray("link"));
        QCOMPARE(fileType(home.path() + "/fifo"), QByteArray("fifo"));
        QVERIFY2(c.errors.contains("not a regular file"), qPrintable(c.errors));
        break;
      case Hostile::Fifo:
        QCOMPARE(fileType(file), QByteArray("fifo"));
        QVERIFY2(c.errors.contains("not a regular file"), qPrintable(c.errors));
        break;
      case Hostile::Folder:
        QCOMPARE(fileType(file), QByteArray("folder"));
        QVERIFY2(c.errors.contains("not a regular file"), qPrintable(c.errors));
        break;
      case Hostile::Unreadable:
        QCOMPARE(readAll(file), before);  // as root here
        QVERIFY2(c.errors.contains("cannot read"), qPrintable(c.errors));
        break;
      case Hostile::Huge:
      case Hostile::JunkFirst:
      case Hostile::Variants: {
        QCOMPARE(fileType(file + ".bad"), QByteArray("file"));
        if (kind == Hostile::Huge) QCOMPARE(QFileInfo(file + ".bad").size(), qint64(100 << 20));
        else QCOMPARE(readAll(file + ".bad"), before);
        QVERIFY2(c.errors.contains("moved aside to " + file + ".bad"), qPrintable(c.errors));
        const QByteArray now = readAll(file);
        QVERIFY2(now.contains("address=spelhost.local") && now.contains("port=4321"), now.constData());
        QVERIFY2(!now.contains("@Variant") && !now.contains("@ByteArray"), now.constData());
        break;
      }
      case Hostile::Unwritable:
        QCOMPARE(c.errors.count("could not write"), 1);  // two writes, said once
        break;
    }
  }

  // Run by hostileFiles in a process of its own: what the start reads, then
  // two choices written.
  void theChildStarts() {
    if (!hostileChild()) QSKIP("run by hostileFiles, in a process of its own");
    const QStringList values{Settings::PlayerName(), Settings::Address(), Settings::Port(),
                             Settings::ComputerLevel(0) ? QString::number(Settings::ComputerLevel(0)) : QString(),
                             Settings::Animation() ? "on" : "off"};
    std::printf("VALUES %s\n", qPrintable(values.join('|')));
    std::fflush(stdout);
    Settings::SetListenPort(QStringLiteral("4321"));
    Settings::SetAnimation(Settings::Animation());
  }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
