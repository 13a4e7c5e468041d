// Packets onto the wire and off it. Free routines: a read hands its packets to
// the window that the socket's notifications are registered to.
#pragma once

#include "net/packet.h"
#include "platform/winsock.h"

// Sends one packet; nothing is reported, and on "no socket" nothing is sent.
void SendPacket(ws::SOCKET sock, TDataPacket packet);

// Takes what is waiting on sock and hands the completed packets to the window,
// in order: a bounded number per call, the rest in later passes of the event loop.
void ReceivePackets(ws::SOCKET sock);

// Hands every packet already received but not yet handled to the window; before
// the connection closes, so that nothing the peer sent before leaving is lost.
void HandleWaitingPackets(ws::SOCKET sock);
