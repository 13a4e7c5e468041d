// The connection's plain data in the player's words: what failed, and where a
// listening game can be reached. The connection itself words nothing.
#pragma once

#include <QString>

#include "net/connection.h"

// The catalog key of the message for `what` (a socket call's name for one
// that failed with an error number).
const char* CatalogKey(TConnectionError::TWhat what);

// The status line while listening: host, address and port; empty until the
// host's own name is known.
QString ListenStatusText(const TListenAddress& address);
