// What the floating panel tests on a real X server share: the real pointer and
// buttons, and a way to know that the server's reports so far have been handled.
#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <QtTest>

// Buttons go in through XTEST, so the press and its implicit grab are the
// server's own, as with a real mouse. False with a failed check on trouble.
inline bool Xdotool(const QStringList& args) {
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (xdotool.isEmpty()) {
    QTest::qFail("xdotool is not installed", __FILE__, __LINE__);
    return false;
  }
  QProcess p;
  p.start(xdotool, args);
  if (!p.waitForFinished(5000) || p.exitCode() != 0) {
    QTest::qFail(qPrintable(QStringLiteral("xdotool %1 failed: %2")
                                .arg(args.join(' '), QString::fromLocal8Bit(p.readAllStandardError()))),
                 __FILE__, __LINE__);
    return false;
  }
  return true;
}

// Lets the program handle what the server reports until actual equals expected
// or three seconds have passed, then compares. Unlike QTRY_COMPARE it does not
// wait on after a failure to say how long would have done.
#define X11_AWAIT_COMPARE(actual, expected)                                  \
  do {                                                                       \
    (void)QTest::qWaitFor([&] { return (actual) == (expected); }, 3000);     \
    QCOMPARE(actual, expected);                                              \
  } while (false)

// The server answers in order, so once a window mapped now is reported
// exposed, everything it reported before has reached the program and has
// been handled. False with a failed check if the window never shows.
inline bool HandleWhatTheServerSaid() {
  QWidget marker(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
  marker.setGeometry(0, 0, 2, 2);
  marker.show();
  if (!QTest::qWaitForWindowExposed(&marker)) {
    QTest::qFail("a window mapped to wait for the server was never exposed", __FILE__, __LINE__);
    return false;
  }
  QCoreApplication::processEvents();
  return true;
}
