/*
 * Outgoing calls funnel through send(), which fills one TDataPacket for the connection; incoming
 * packets arrive by the PacketReceived signal, and DeliverPacket picks the event by Kind. Chat and
 * names go through ToWire on the way out and FromWire on the way in.
 */
#include "game/remotepeer.h"

#include "net/connection.h"
#include "platform/textcodec.h"

TRemotePeer::TRemotePeer(TConnection& connection, TOpponentEvents& events) : connection_(connection) {
  received_ = QObject::connect(&connection, &TConnection::PacketReceived,
                               [&events](const TDataPacket& packet) { DeliverPacket(packet, events); });
}

// The lambda is connected without a receiver of its own, so Qt would not drop it with this peer: a
// replaced peer would keep delivering to `events`.
TRemotePeer::~TRemotePeer() { QObject::disconnect(received_); }

void TRemotePeer::send(int32_t kind, int32_t column, std::string text) {
  TDataPacket packet;
  packet.Kind = kind;
  packet.Column = column;
  packet.Text = std::move(text);
  connection_.Send(packet);
}

void TRemotePeer::SendMove(int column) { send(pkMove, column); }
void TRemotePeer::SendNewGame() { send(pkNewGame); }
void TRemotePeer::SendQuit() { send(pkQuit); }
void TRemotePeer::SendChat(const QString& line) { send(pkChat, 0, ToWire(line)); }
void TRemotePeer::SendName(const QString& name) { send(pkName, 0, ToWire(name)); }

void DeliverPacket(const TDataPacket& packet, TOpponentEvents& events) {
  switch (packet.Kind) {
    case pkMove: events.OnOpponentMove(packet.Column); break;
    case pkQuit: events.OnOpponentQuit(); break;
    case pkNewGame: events.OnOpponentNewGame(); break;
    case pkChat: events.OnOpponentChat(FromWire(packet.Text)); break;
    case pkName: events.OnOpponentName(FromWire(packet.Text)); break;
    default: break;
  }
}
