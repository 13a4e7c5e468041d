// The English text the program shows for each Windows Sockets error number
// (the numbers themselves live in the platform layer). No Qt here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/wsaerrors.h"

// The text for a Windows Sockets error number; "Not a WinSock error" for any
// other number, 0 included.
std::string SocketErrorText(int32_t code);

// "Error <code> in function <context>", a line break, then the code's text.
std::string SocketErrorMessage(int32_t code, std::string_view context);
