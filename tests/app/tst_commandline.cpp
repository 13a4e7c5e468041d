// vierkolom's command line as a terminal user meets it: --help and --version
// answer without a display, anything else it does not know is refused with
// exit 2 before a window could open. Every run has no display and asks for
// the X11 platform, so a QApplication created too early would abort.
#include <QProcess>
#include <QtTest>

class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  void answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("language");  // LANGUAGE, as a desktop sets it
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // the start of stdout
    QTest::addColumn<QString>("err");  // contained in stderr; "" for nothing at all
    const QString dutchUsage = "Gebruik: vierkolom [--lang nl|en|de|fr]\n";
    const QString englishUsage = "Usage: vierkolom [--lang nl|en|de|fr]\n";
    QTest::newRow("--help, no language") << QStringList{"--help"} << "" << 0 << dutchUsage << "";
    QTest::newRow("-h, desktop in English") << QStringList{"-h"} << "en_GB" << 0 << englishUsage << "";
    QTest::newRow("--help --lang en") << QStringList{"--help", "--lang", "en"} << "nl" << 0 << englishUsage << "";
    QTest::newRow("--lang=nl --help") << QStringList{"--lang=nl", "--help"} << "en" << 0 << dutchUsage << "";
    QTest::newRow("--version") << QStringList{"--version"} << "" << 0 << "vierkolom " VK_VERSION "\n" << "";
    QTest::newRow("Qt options pass") << QStringList{"-platform", "offscreen", "--style=fusion", "-reverse", "--version"}
                                     << "" << 0 << "vierkolom " VK_VERSION "\n" << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "" << 2 << ""
                                    << "vierkolom: onbekende optie '--frobnicate'\nZie 'vierkolom --help'.\n";
    QTest::newRow("unknown option, English") << QStringList{"--lang", "en", "-x"} << "" << 2 << ""
                                             << "vierkolom: unknown option '-x'\nSee 'vierkolom --help'.\n";
    QTest::newRow("unknown beside --help") << QStringList{"--help", "--frobnicate"} << "" << 2 << ""
                                           << "onbekende optie '--frobnicate'";
    QTest::newRow("an argument") << QStringList{"game.txt"} << "en" << 2 << ""
                                 << "vierkolom: unexpected argument 'game.txt'";
    QTest::newRow("Qt option with a value left out") << QStringList{"-platform=offscreen"} << "" << 2 << ""
                                                     << "onbekende optie '-platform=offscreen'";
    QTest::newRow("--help --lang de") << QStringList{"--help", "--lang", "de"} << "" << 0
                                      << "Aufruf: vierkolom [--lang nl|en|de|fr]\n" << "";
    QTest::newRow("--lang=fr --help, desktop in German") << QStringList{"--lang=fr", "--help"} << "de" << 0
                                                         << "Utilisation : vierkolom [--lang nl|en|de|fr]\n" << "";
    QTest::newRow("-h, desktop in French") << QStringList{"-h"} << "fr_FR" << 0
                                           << "Utilisation : vierkolom [--lang nl|en|de|fr]\n" << "";
    QTest::newRow("unknown option, German") << QStringList{"--lang", "de", "-x"} << "" << 2 << ""
                                            << "vierkolom: unbekannte Option '-x'\nSiehe 'vierkolom --help'.\n";
    QTest::newRow("--lang it") << QStringList{"--lang", "it"} << "" << 2 << ""
                               << "vierkolom: --lang kent alleen nl|en|de|fr, niet 'it'\n";
    QTest::newRow("--lang it, English") << QStringList{"--lang", "it"} << "en" << 2 << ""
                                        << "vierkolom: --lang takes nl|en|de|fr, not 'it'\n";
    QTest::newRow("--lang with nothing") << QStringList{"--lang"} << "" << 2 << ""
                                         << "vierkolom: --lang kent alleen nl|en|de|fr, niet ''\n";
    QTest::newRow("--lang with an escape") << QStringList{"--lang=\x1b]0;owned\x07"} << "" << 2 << ""
                                           << "niet '\\x1b]0;owned\\x07'\n";
    QTest::newRow("unknown with UTF-8") << QStringList{"--kleur=r\u00F6d"} << "" << 2 << ""
                                        << "onbekende optie '--kleur=r\\xc3\\xb6d'";
  }
  void answersWithoutADisplay() {
    QFETCH(QStringList, args);
    QFETCH(QString, language);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
      env.remove(name);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("LC_ALL", "C.UTF-8");
    if (!language.isEmpty()) env.insert("LANGUAGE", language);
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(VK_GAME_PROGRAM), args);
    QVERIFY(game.waitForStarted());
    QVERIFY2(game.waitForFinished(20000), "vierkolom did not end");
    const QString stdOut = QString::fromUtf8(game.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(game.readAllStandardError());
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QVERIFY2(game.exitCode() == exitCode, qPrintable(QString::number(game.exitCode()) + ": " + stdErr));
    if (out.isEmpty()) QCOMPARE(stdOut, QString());
    else QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
    if (err.isEmpty()) QCOMPARE(stdErr, QString());
    else QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    // Escaped means nothing but printable ASCII reaches the terminal.
    for (const QChar c : stdErr) QVERIFY2(c == '\n' || (c >= ' ' && c <= '~'), qPrintable(stdErr));
    if (out.endsWith("[--lang nl|en|de|fr]\n")) {
      for (const char* option : {"--lang", "--help", "--version"}) QVERIFY2(stdOut.contains(option), option);
    }
  }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
