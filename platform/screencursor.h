// The screen's cursor table and its application-wide cursor. Numbers follow the
// old platform: 0 is the default, negatives are the stock shapes, positives are
// the program's own registered cursors (1 is the hand over links).
#pragma once

#include <QCursor>

namespace Screen {

constexpr int crDefault = 0;
constexpr int crSizeNS = -7;
constexpr int crSizeWE = -9;
constexpr int crHand = 1;

void RegisterCursor(int id, const QCursor& cursor);
// The registered or stock cursor for id; the arrow for an unknown id.
QCursor CursorFor(int id);
// The application-wide cursor: anything but crDefault overrides every widget's own.
void SetCursor(int id);
int CurrentCursor();

}  // namespace Screen
