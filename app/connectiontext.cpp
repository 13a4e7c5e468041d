/*
 * Maps connection failures to catalog keys and formats the listening address for the status line,
 * without touching the connection itself.
 */
#include "app/connectiontext.h"

#include "text/captions.h"

const char* CatalogKey(TConnectionError::TWhat what) {
  // There is no default, so a compiler can warn when a new kind has no case. The keys are literals
  // and stay valid for the whole run.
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

QString ListenStatusText(const TListenAddress& address) {
  if (!address.Known()) return QString();
  // One arg call fills in all three values, so a "%2" inside the host name is not taken for a
  // placeholder.
  return Caption("TForm1", ":status.listening").arg(address.Host, address.Address, address.Port);
}
