// The kinds of message box the program shows, each with its fixed caption, icon
// and buttons. All are application-modal and run a nested event loop, so socket
// notifications keep arriving while one is open.
#pragma once

#include <QString>

class QWidget;

namespace MsgBox {

// The application title the boxes carry as their caption. Kept apart from Qt's
// display name, which Qt would append to every window title on X11.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// Input and look-up failures: the application title, the stop icon, OK.
void Error(QWidget* owner, const QString& text);
// The win message and the port-in-use message: the application title, no icon, OK.
void Plain(QWidget* owner, const QString& text);
// A question with the stop icon and Yes/No; true on Yes.
bool AskYesNo(QWidget* owner, const QString& text);
// A failed socket call: its own caption (set once at start-up), no icon, OK.
void SetSocketErrorTitle(const QString& title);
void SocketError(QWidget* owner, const QString& text);
// An error no handler expected: the application title, the error icon, OK.
void StandardError(QWidget* owner, const QString& text);

}  // namespace MsgBox
