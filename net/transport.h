// Packets onto the wire. The reading side is the connection's (net/connection.h).
#pragma once

#include "net/packet.h"
#include "platform/winsock.h"

// Sends one packet; nothing is reported, and on "no socket" nothing is sent.
// A text too long for a receiver of ours (PacketStream::MaxPacketBytes) is cut
// to fit.
void SendPacket(ws::SOCKET sock, TDataPacket packet);
