// The connection's plain data in the player's words: what failed, and where a
// listening game can be reached. The connection itself words nothing.
#pragma once

#include <QString>

#include "net/connection.h"
#include "net/invitation.h"
#include "net/portmapper.h"

// The catalog key of the message for `what` (a socket call's name for one
// that failed with an error number).
const char* CatalogKey(TConnectionError::TWhat what);

// The status line while listening: host, address and port; empty until the
// host's own name is known.
QString ListenStatusText(const TListenAddress& address);

// The log's notice for what the router said while listening: the address the
// world sees (and which port, when the one asked for was taken), or why there
// is none and what the player can do.
QString PortMapNotice(const TPortMapReport& report);

// Why a text is no invitation, in a sentence that names the text.
QString InvitationErrorText(const QString& text, TInvitation::TError error);

// An invitation's address as the player reads it: IPv6 in brackets.
QString ShownInvitationAddress(const TInvitation& invitation);
