// Inviting a friend on another network: the link to a listening game on the
// clipboard, and a link from the command line answered with a question.
#include <QClipboard>
#include <QGuiApplication>

#include "app/connectiontext.h"
#include "app/tform1.h"
#include "net/invitation.h"
#include "platform/msgbox.h"

QString TForm1::Invitation() const {
  if (ConnState != csListening) return QString();
  const TListenAddress& where = connection_->ListenAddress;
  // The address the world sees reaches a friend anywhere; the local one only
  // a friend on this network.
  const QString address = where.ExternalKnown() ? where.ExternalAddress : where.Address;
  const uint16_t number = where.ExternalKnown() ? where.ExternalPort.toUShort() : connection_->ListeningPort();
  if (address.isEmpty() || number == 0) return QString();
  return QString::fromStdString(InvitationLink(address.toStdString(), number));
}

void TForm1::CopyInvitation1Click() {
  const QString link = Invitation();
  if (link.isEmpty()) return LogLine(Text(":log.noinvitation"));
  QGuiApplication::clipboard()->setText(link);
  LogLine(Text(":log.invitation").arg(link));
}

void TForm1::ConnectByInvitation(const QString& address, const QString& port) {
  if (!MsgBox::AskYesNo(this, Text(":ask.invitation").arg(address, port))) return;
  if (!LeaveCurrentGame()) return;
  AddressText = address;
  PortText = port;
  DoConnect();
}
