// Packet text is 8-bit and crosses the wire unchanged; on screen it is read as
// Windows-1252, the code page the program's Dutch players had.
#pragma once

#include <QString>
#include <string>

// Characters that Windows-1252 lacks become "?".
std::string ToWire(const QString& text);
QString FromWire(const std::string& bytes);
