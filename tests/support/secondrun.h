// A second run of this test program on the same temporary config folder, as a
// player starts the program again: it runs one test function in a process of
// its own, with VK_SECOND_RUN set, and passes when that function passed.
#pragma once

#include <QtTest>
#include <QProcess>

inline bool IsSecondRun() { return qEnvironmentVariableIsSet("VK_SECOND_RUN"); }

// Runs `function` of `testClass` again in a second process; extra variables go
// into its environment. A failure names what the second run printed.
inline void RunSecond(const char* testClass, const char* function, const QProcessEnvironment& extra = {}) {
  QProcess second;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VK_SECOND_RUN", "1");
  env.insert("VK_KEEP_CONFIG_HOME", "1");
  env.insert("XDG_CONFIG_HOME", qEnvironmentVariable("XDG_CONFIG_HOME"));
  env.insert(extra);
  second.setProcessEnvironment(env);
  second.setProcessChannelMode(QProcess::MergedChannels);
  second.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
  QVERIFY2(second.waitForFinished(60000), "the second run did not end");
  const QString output = QString::fromLocal8Bit(second.readAll());
  QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0, qPrintable(output));
  QVERIFY2(output.contains(QStringLiteral("PASS   : %1::%2()").arg(testClass, function)), qPrintable(output));
}
