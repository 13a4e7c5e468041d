// What the program remembers between runs: a first run in this process makes
// its choices through the windows, a second run of this program, with the same
// temporary config folder, finds them in the windows again. And a settings
// file that is not what the program wrote (a link, a FIFO, a folder, junk,
// 100 MB) costs the player neither the start nor the values that can be read;
// nor does a full disk, a write that was killed halfway, or a second copy
// changing the file at the same moment.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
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
bool firstRun() { return !secondRun() && !hostileChild(); }

// A file the program might have written, with its values.
const QByteArray ValidLines =
    "[computer]\nlevel=3\n\n[connect]\naddress=spelhost.local\nport=4000\n\n[player]\nname=Marieke\n";

enum class Hostile { Symlink, SymlinkToFifo, Fifo, Folder, Unreadable, Huge, JunkFirst, Variants, Unwritable, LockedForGood };

struct Child {
  bool ended = false;
  QString values;  // the line theChildStarts printed
  QString errors;  // its stderr
};

// The program's start, as far as settings go (or another test function of
// this program's), in a process of its own with the given config folder.
std::unique_ptr<QProcess> startChild(const QString& configHome, bool asNobody = false,
                                     const QString& function = QStringLiteral("theChildStarts")) {
  auto child = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VK_SETTINGS_CHILD", "1");
  env.insert("VK_KEEP_CONFIG_HOME", "1");
  env.insert("XDG_CONFIG_HOME", configHome);
  env.remove("XDG_RUNTIME_DIR");
  child->setProcessEnvironment(env);
  if (asNobody)
    child->setChildProcessModifier([] {
      const gid_t none = 65534;
      if (::setgroups(1, &none) != 0 || ::setgid(none) != 0 || ::setuid(65534) != 0) ::_exit(99);
    });
  child->start(QCoreApplication::applicationFilePath(), {function});
  return child;
}

// Waits for a child started above, so that a start that hangs is seen and ended.
Child finishChild(QProcess& child) {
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

Child runChild(const QString& configHome, bool asNobody = false,
               const QString& function = QStringLiteral("theChildStarts")) {
  return finishChild(*startChild(configHome, asNobody, function));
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

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A config folder of a test's own, for a child's start.
struct ConfigHome {
  QTemporaryDir home;
  QString folder = home.path() + "/vierkolom";
  QString file = folder + "/vierkolom.conf";
  bool made = home.isValid() && QDir().mkpath(folder);
};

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
    QTest::newRow("a copy that never lets go of the lock") << Hostile::LockedForGood
                                                           << "Marieke|spelhost.local|4000|3|on";
  }
  void hostileFiles() {
    if (secondRun() || hostileChild()) QSKIP("a first run's test");
    QFETCH(Hostile, kind);
    QFETCH(QString, expected);
    const ConfigHome config;
    QVERIFY(config.made);
    const QTemporaryDir& home = config.home;
    const QString& folder = config.folder;
    const QString& file = config.file;
    auto write = [](const QString& path, const QByteArray& bytes) { QVERIFY(writeFile(path, bytes)); };
    const QString elsewhere = home.path() + "/elders/echt.conf";
    const QByteArray junk = "\"\n\x01\x02 ]]] niet=\"af\n\xff\xfe@Variant(\\0)\n";
    bool asNobody = false;
    int lockFd = -1;  // held by this test, as by a copy that hangs while it writes
    auto releaseLock = qScopeGuard([&lockFd] {
      if (lockFd >= 0) ::close(lockFd);
    });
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
      case Hostile::LockedForGood:
        write(file, ValidLines);
        lockFd = ::open(QFile::encodeName(file + ".flock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(lockFd >= 0);
        QCOMPARE(::flock(lockFd, LOCK_EX), 0);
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
      case Hostile::LockedForGood:
        QVERIFY2(readAll(file).contains("port=4321"), readAll(file).constData());
        QCOMPARE(c.errors.count("written without waiting"), 1);  // two writes, said once
        break;
    }
  }

  // Names as typed, UTF-8 in the file, whatever the form they were kept in
  // before: each file below reads as `name`, and is written back as UTF-8.
  void namesAreStoredAsTyped_data() {
    QTest::addColumn<QByteArray>("onDisk");  // empty: the name is typed instead
    QTest::addColumn<QString>("name");
    const QString typed = QString::fromUtf8("Zoë 😀");
    QTest::newRow("typed, outside the 8-bit code page") << QByteArray() << typed;
    QTest::newRow("UTF-8 on disk") << QByteArray("[player]\nname=Zo\xc3\xab \xf0\x9f\x98\x80\n") << typed;
    QTest::newRow("escapes on disk") << QByteArray("[player]\nname=Zo\\xeb \\xd83d\\xde00\n") << typed;
    QTest::newRow("8-bit text on disk") << QByteArray("[player]\nname=Zo\xeb \xc9\xe9\n") << QString::fromUtf8("Zoë Éé");
  }
  void namesAreStoredAsTyped() {
    if (!firstRun()) QSKIP("a first run's test");
    QFETCH(QByteArray, onDisk);
    QFETCH(QString, name);
    ForgetSettings();
    const QString file = Settings::FileName();
    if (onDisk.isEmpty()) {
      Settings::SetPlayerName(name);
    } else {
      QVERIFY(QDir().mkpath(QFileInfo(file).path()));
      QVERIFY(writeFile(file, onDisk));
    }
    QCOMPARE(Settings::PlayerName(), name);
    QVERIFY2(!QFile::exists(file + ".bad"), "a sound file was taken for a damaged one");
    Settings::SetComputerLevel(2);  // a write, of every value
    QCOMPARE(readAll(file), "[computer]\nlevel=2\n\n[player]\nname=" + name.toUtf8() + '\n');
    QCOMPARE(Settings::PlayerName(), name);
  }

  // A damaged file on a full disk: what could be read is used, and the file
  // stays as it is until that can be written; then it is moved aside. Needs
  // a small file system of its own (root).
  void aDamagedFileOnAFullDiskWaitsForRoom() {
    if (!firstRun()) QSKIP("a first run's test");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray mountPoint = QFile::encodeName(home.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
      QSKIP(qPrintable(QStringLiteral("no small file system to fill: %1").arg(qt_error_string(errno))));
    auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", configHome); });
    qputenv("XDG_CONFIG_HOME", mountPoint);
    const QString file = Settings::FileName();
    QVERIFY(file.startsWith(home.path()));
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    const QByteArray damaged = "\"\n" + ValidLines;
    QVERIFY(writeFile(file, damaged));
    // The rest of the disk, to the last byte.
    QFile filler(home.path() + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
    filler.close();

    QCOMPARE(Settings::PlayerName(), QStringLiteral("Marieke"));
    Settings::SetListenPort(QStringLiteral("4321"));  // not written: no room
    QCOMPARE(readAll(file), damaged);
    QVERIFY2(!QFile::exists(file + ".bad"), "moved aside with nothing written in its place");
    QCOMPARE(QDir(QFileInfo(file).path()).entryList({"vierkolom.conf.??????"}, QDir::Files), QStringList());

    QVERIFY(filler.remove());
    Settings::SetListenPort(QStringLiteral("4321"));
    QCOMPARE(readAll(file + ".bad"), damaged);
    const QByteArray now = readAll(file);
    QVERIFY2(now.contains("name=Marieke") && now.contains("port=4321"), now.constData());
  }

  // A write killed halfway leaves its temporary file, which no one else can
  // read; the next start removes it, and only it: each file below is planted
  // beside one left by a killed write, and is still there after the start.
  void leftoversOfAKilledWriteAreRemoved_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");  // file, folder, link, or someone else's file
    QTest::addColumn<bool>("removed");
    QTest::newRow("one of ours") << "vierkolom.conf.a1B2c3" << "file" << true;
    QTest::newRow("five letters") << "vierkolom.conf.abcde" << "file" << false;
    QTest::newRow("seven letters") << "vierkolom.conf.abcdefg" << "file" << false;
    QTest::newRow("not a letter") << "vierkolom.conf.ab-def" << "file" << false;
    QTest::newRow("another file's") << "andere.conf.abcdef" << "file" << false;
    QTest::newRow("the damaged file kept aside") << "vierkolom.conf.bad" << "file" << false;
    QTest::newRow("a folder") << "vierkolom.conf.Folder" << "folder" << false;
    QTest::newRow("a link") << "vierkolom.conf.Linked" << "link" << false;
    QTest::newRow("someone else's") << "vierkolom.conf.NotOur" << "other's" << false;
  }
  void leftoversOfAKilledWriteAreRemoved() {
    if (!firstRun()) QSKIP("a first run's test");
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    const ConfigHome config;
    QVERIFY(config.made);
    const QString& folder = config.folder;
    QVERIFY(writeFile(config.file, ValidLines));
    // A write of a copy that is killed before its new file is in place.
    const Child killed = runChild(config.home.path(), false, QStringLiteral("theChildIsKilledWhileWriting"));
    QVERIFY(killed.ended);
    const QStringList left = QDir(folder).entryList({"vierkolom.conf.??????"}, QDir::Files);
    QCOMPARE(left.size(), 1);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(folder + '/' + left[0]).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
    QCOMPARE(readAll(config.file), ValidLines);

    const QString planted = folder + '/' + name;
    const QString elsewhere = config.home.path() + "/elders";
    const QByteArray other = "[player]\nname=Bob\n";
    if (kind == "folder") {
      QVERIFY(QDir().mkpath(planted));
    } else if (kind == "link") {
      QVERIFY(writeFile(elsewhere, other));
      QVERIFY(QFile::link(elsewhere, planted));
    } else {
      QVERIFY(writeFile(planted, other));
      if (kind == "other's") {
        if (::geteuid() != 0) QSKIP("only root can give a file to someone else");
        QCOMPARE(::chown(QFile::encodeName(planted).constData(), 65534, 65534), 0);
      }
    }

    const Child c = runChild(config.home.path());
    QVERIFY(c.ended);
    QCOMPARE(c.values, QStringLiteral("Marieke|spelhost.local|4000|3|on"));
    QVERIFY2(!QFile::exists(folder + '/' + left[0]), "the killed write's file is still there");
    QCOMPARE(QFileInfo::exists(planted), !removed);
    if (kind == "link") QVERIFY(QFile::exists(elsewhere));
  }

  // Two copies that change the file at the same moment: this one holds its
  // write until the other has read the file and is about to write; each
  // change is kept, whichever is written last.
  void twoCopiesChangingAtOnceKeepBoth() {
    if (!firstRun()) QSKIP("a first run's test");
    ForgetSettings();
    Settings::SetPlayerName(QStringLiteral("Marieke"));
    static std::unique_ptr<QProcess> other;
    other = startChild(qEnvironmentVariable("XDG_CONFIG_HOME"));
    auto done = qScopeGuard([] {
      Settings::SetBeforeReplace(nullptr);
      other.reset();
    });
    Settings::SetBeforeReplace([](const QByteArray&) {
      // The other copy prints its values once it has read them, then writes.
      while (!other->peek(1 << 16).contains("VALUES ") && other->waitForReadyRead(20000)) {
      }
    });
    Settings::SetComputerLevel(6);
    Settings::SetBeforeReplace(nullptr);
    const Child c = finishChild(*other);
    QVERIFY(c.ended);
    QCOMPARE(c.values, QStringLiteral("Marieke||||on"));
    QCOMPARE(Settings::ComputerLevel(0), 6);
    QCOMPARE(Settings::ListenPort(), QStringLiteral("4321"));
    QCOMPARE(Settings::PlayerName(), QStringLiteral("Marieke"));
  }

  // Run by leftoversOfAKilledWriteAreRemoved in a process of its own: a write
  // that ends as a kill -9 would, before its new file is in place.
  void theChildIsKilledWhileWriting() {
    if (!hostileChild()) QSKIP("run by leftoversOfAKilledWriteAreRemoved, in a process of its own");
    Settings::SetBeforeReplace([](const QByteArray&) { ::raise(SIGKILL); });
    Settings::SetListenPort(QStringLiteral("4321"));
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
