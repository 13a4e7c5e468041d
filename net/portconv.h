// Turns what the user typed as a port into a port number. No Qt here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A TCP service name from the system's services list ("http"), else an
// integer in the number edit's notation of which only the low 16 bits count
// (70000 is 4464, -1 is 65535). The port is in host byte order. A text longer
// than 31 characters is no port at all.
std::optional<uint16_t> PortFromText(const std::string& text);
