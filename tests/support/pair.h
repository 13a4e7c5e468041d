// Two main windows in one process, connected over 127.0.0.1 through their own
// dialogs, as two players would: one listens on a port the system picks, the
// other connects to it.
#pragma once

#include <QtTest>

#include "forms.h"
#include "app/portdialogs.h"
#include "peer.h"

inline void ListenVia(TForm1& f, ModalAnswerer& modal, const QString& port) {
  modal.Then([port](QWidget* w) {
    auto* d = qobject_cast<TForm3*>(w);
    QVERIFY(d);
    d->NumberEdit1->setText(port);
    d->accept();
  });
  f.Listen1Click();
}

inline void ConnectVia(TForm1& f, ModalAnswerer& modal, const QString& address, const QString& port) {
  modal.Then([address, port](QWidget* w) {
    auto* d = qobject_cast<TForm2*>(w);
    QVERIFY(d);
    d->Edit1->setText(address);
    d->NumberEdit1->setText(port);
    d->accept();
  });
  f.Connect1Click();
}

struct Pair {
  ModalAnswerer modal;
  std::unique_ptr<TForm1> listener;
  std::unique_ptr<TForm1> connector;

  // Both windows, the listener listening on a port the system picks: that
  // port, or 0 when it does not listen. The connecting is the caller's.
  uint16_t Listen(const QString& listenerName = QStringLiteral("Anna"),
                  const QString& connectorName = QStringLiteral("Bob")) {
    listener = MakeForm(modal, listenerName);
    connector = MakeForm(modal, connectorName);
    ListenVia(*listener, modal, QStringLiteral("0"));
    return listener->ConnState == csListening ? LocalPort(listener->Sock) : 0;
  }

  // Returns false (with a failed check) when the two do not find each other.
  bool Connect(const QString& listenerName = QStringLiteral("Anna"),
               const QString& connectorName = QStringLiteral("Bob")) {
    listener = MakeForm(modal, listenerName);
    connector = MakeForm(modal, connectorName);
    ListenVia(*listener, modal, QStringLiteral("0"));
    if (listener->ConnState != csListening) return false;
    ConnectVia(*connector, modal, QStringLiteral("127.0.0.1"), QString::number(LocalPort(listener->Sock)));
    return QTest::qWaitFor([&] {
      return listener->ConnState == csConnected && connector->ConnState == csConnected &&
             listener->OpponentName == connectorName && connector->OpponentName == listenerName &&
             listener->GameState == gsOpponentTurn && connector->GameState == gsOwnTurn;
    }, 5000);
  }
};

// Both boards, one as the other sees it: own and opponent exchanged.
inline bool Mirrored(const TBoard& a, const TBoard& b) {
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 6; ++r) {
      const int32_t x = a.at(c, r), y = b.at(c, r);
      const int32_t swapped = y == cellOwn ? cellOpponent : y == cellOpponent ? cellOwn : cellEmpty;
      if (x != swapped) return false;
    }
  return true;
}
