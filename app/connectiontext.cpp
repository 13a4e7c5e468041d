/*
 * Turns the connection's results into catalog text for the status line, the log and the invitation
 * messages. Each function works from its arguments alone and keeps no state, picking a caption by
 * the case at hand and filling in its values. CatalogKey differs in that it returns the bare key
 * and leaves the lookup to its caller.
 */
#include "app/connectiontext.h"

#include "text/captions.h"
#include "text/visibletext.h"

const char* CatalogKey(TConnectionError::TWhat what) {
  // There is no default case, so a compiler that checks enum switches can point out a kind added
  // without a key.
  switch (what) {
    case TConnectionError::NoPort: return ":err.noport";
    case TConnectionError::NoAddress: return ":err.noaddress";
    case TConnectionError::NoHost: return ":err.nohost";
    case TConnectionError::PortNotANumber: return ":err.notinteger";
    case TConnectionError::PortInUse: return ":err.portinuse";
    case TConnectionError::AcceptFailed: return ":err.accept";
    case TConnectionError::ConnectSocket: return ":call.connectsocket";
    case TConnectionError::ConnectSelect: return ":call.connectselect";
    case TConnectionError::Connect: return ":call.connect";
    case TConnectionError::ListenSocket: return ":call.listensocket";
    case TConnectionError::Bind: return ":call.bind";
    case TConnectionError::Listen: return ":call.listen";
    case TConnectionError::ListenSelect: return ":call.listenselect";
    case TConnectionError::CloseSocket: return ":call.close";
  }
  return ":err.accept";  // not reached: every kind is named above
}

// Four cases: the local and the outside address can each be known or not. With neither known the
// text is empty; with one known it names that one, with both it names both.
QString ListenStatusText(const TListenAddress& address) {
  if (!address.ExternalKnown()) {
    if (!address.Known()) return QString();
    // One arg call with several strings fills the places in a single pass, so a percent sign in a
    // host name is not taken for a place.
    return Caption("TForm1", ":status.listening").arg(address.Host, address.Address, address.Port);
  }
  if (!address.Known())
    return Caption("TForm1", ":status.listening.outside").arg(address.ExternalAddress, address.ExternalPort);
  return Caption("TForm1", ":status.listening.external")
      .arg(address.Host, address.Address, address.Port, address.ExternalAddress, address.ExternalPort);
}

QString PortMapNotice(const TPortMapReport& report) {
  const QString asked = QString::number(report.AskedPort);
  if (report.Mapping) {
    const QString address = QString::fromStdString(report.Mapping->ExternalAddress);
    const QString port = QString::number(report.Mapping->ExternalPort);
    // The router may give another port than the one asked for. Asked 1024 and given 1024, the text
    // names address and port; given 1025, it names 1024 first, then the address and 1025.
    QString text = report.Mapping->ExternalPort == report.AskedPort
                       ? Caption("TForm1", ":log.mapped").arg(address, port)
                       : Caption("TForm1", ":log.mappedother").arg(asked, address, port);
    // Over IPv6 there is no translation: the friend reaches this machine's
    // own address, on the listening port, through the pinhole.
    if (!report.Mapping->PinholeAddress.empty())
      text += QStringLiteral(". ") + Caption("TForm1", ":log.pinhole")
                                     .arg(QString::fromStdString(report.Mapping->PinholeAddress),
                                          QString::number(report.Mapping->InternalPort));
    return text;
  }
  // This is the text for a failure other than the two tested below. Failure is read only when
  // there is no mapping, and the advice follows whichever reason was picked.
  const char* key = ":log.nogateway";
  if (report.Failure == TGatewayFailure::Refused) key = ":log.gatewayrefused";
  if (report.Failure == TGatewayFailure::NotPublic) key = ":log.gatewaynotpublic";
  return Caption("TForm1", key).arg(asked) + QLatin1Char(' ') + Caption("TForm1", ":log.gatewayadvice").arg(asked);
}

QString InvitationErrorText(const QString& text, TInvitation::TError error) {
  // The starting value also covers None, which sets no key of its own.
  const char* key = ":invitation.badaddress";
  switch (error) {
    case TInvitation::OtherScheme: key = ":invitation.otherscheme"; break;
    case TInvitation::NoAddress: key = ":invitation.noaddress"; break;
    case TInvitation::BadAddress: key = ":invitation.badaddress"; break;
    case TInvitation::NoPort: key = ":invitation.noport"; break;
    case TInvitation::BadPort: key = ":invitation.badport"; break;
    case TInvitation::Trailing: key = ":invitation.trailing"; break;
    case TInvitation::None: break;
  }
  // The text comes from anyone: one line, cut, never markup.
  return Caption("Invitation", ":invitation.bad").arg(VisibleLine(text, 200), Caption("Invitation", key));
}

QString ShownInvitationAddress(const TInvitation& invitation) {
  const QString address = QString::fromStdString(invitation.Address);
  // Neither a host name nor an IPv4 address has a colon, so a colon marks IPv6. The brackets keep
  // its own colons apart from the one before a port.
  return address.contains(QLatin1Char(':')) ? QLatin1Char('[') + address + QLatin1Char(']') : address;
}
