// Text from outside (a peer's chat line or name) made safe to show on one line.
#pragma once

#include <QString>

// A line of the chat log is cut after this many characters: laying out one
// huge wrapped line would hold the window up for seconds.
constexpr int MaxShownLineLength = 4096;
// A peer's name is shown in the status bar: shorter still.
constexpr int MaxNameLength = 256;

// Control characters become visible marks (a line break shows as "␊"), so one
// received text is always one line and cannot pass for the program's own
// notices; direction overrides become U+FFFD so that they cannot turn a line
// around. Longer than maxLength: cut, with "…" at the end.
QString VisibleLine(const QString& text, int maxLength = MaxShownLineLength);
