// Packet text crosses the wire as bytes. Text the code page the program's
// Dutch players had (Windows-1252) can hold goes in it, byte for byte as it
// always did, so that a peer that knows only that code page reads it as
// before; other text (an emoji, a Polish letter) goes as UTF-8, which it
// would otherwise lose. Received bytes that are valid UTF-8 and not plain
// ASCII are read as UTF-8, all others in the code page.
#pragma once

#include <QString>
#include <string>

std::string ToWire(const QString& text);
QString FromWire(const std::string& bytes);

// Whether the bytes are well-formed UTF-8: no stray or missing continuation
// bytes, no overlong form, no surrogate, nothing beyond U+10FFFF.
bool IsValidUtf8(const std::string& bytes);
