// Packets onto the wire and off it. Free routines: a read hands its packets to
// the window that the socket's notifications are registered to.
#pragma once

#include "net/packet.h"
#include "platform/winsock.h"

// Sends one packet; nothing is reported, and on "no socket" nothing is sent.
void SendPacket(ws::SOCKET sock, TDataPacket packet);

// Takes what is waiting on sock and hands each completed packet to the window.
void ReceivePackets(ws::SOCKET sock);
