// Access letters in an open menu that two items share. Qt moves the highlight
// to the first item with the letter, even a disabled one that cannot be
// highlighted, and stays there: in the connection menu "Verbinden..." and
// "Verbinding verbreken" both have V, and only one of them is ever enabled.
// Here a letter goes to the enabled items only: one of them is chosen at
// once, as an unshared letter is, several are stepped through.
#pragma once

class QMenuBar;

// For every menu in the bar; once the window's menus are all built.
void InstallMenuKeys(QMenuBar* bar);
