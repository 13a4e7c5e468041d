// Packets onto the wire. The reading side is the connection's (net/connection.h).
#pragma once

#include "net/packet.h"
#include "platform/winsock.h"

// Sends one packet; nothing is reported, and on "no socket" nothing is sent.
void SendPacket(ws::SOCKET sock, TDataPacket packet);
