// Where the window's one connection stands. No Qt here.
#pragma once

#include <cstdint>

enum TConnState : int32_t { csNotConnected = 0, csConnected = 1, csListening = 2, csConnecting = 3 };
