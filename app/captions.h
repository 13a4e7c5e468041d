// Window designs carry only caption keys (":game", ":ok", ...). Each window's
// creation code runs ApplyCaptions so that the player only ever sees Dutch text.
#pragma once

#include <QString>

class QWidget;

// The text for a key of one window; an object name picks between two controls
// that share a key. Never returns the key itself: an unknown key gives "".
QString Caption(const char* form, const char* key, const char* object = nullptr);

// Replaces every key in the window's title, labels, buttons, edits, menus and
// actions. Returns the number of keys it could not find (0 in a correct build).
int ApplyCaptions(QWidget* window, const char* form);
