/*
 * Finds the fixed English wording for a Windows Sockets error number in a constant table and
 * builds a two-line message around it. SocketErrorMessage takes its second line from
 * SocketErrorText, so a number without a row still gives a complete message.
 */
#include "net/socketerrortext.h"

#include <algorithm>
#include <iterator>

namespace {

// The text views a string literal, which lasts as long as the program, so a row owns nothing and
// the table can be built at compile time.
struct TErrorRow {
  int32_t code;
  std::string_view text;
};

// The search compares codes one by one from the top, so the rows need no sorting; if a code stood
// here twice, the first row would win. Another error number needs only a new row.
constexpr TErrorRow ErrorRows[] = {
    {WSAEINTR, "Interrupted system call"},
    {WSAEBADF, "Bad file number"},
    {WSAEACCES, "Permission denied"},
    {WSAEFAULT, "Bad address"},
    {WSAEINVAL, "Invalid argument"},
    {WSAEMFILE, "Too many open files"},
    {WSAEWOULDBLOCK, "Operation would block"},
    {WSAEINPROGRESS, "Operation now in progress"},
    {WSAEALREADY, "Operation already in progress"},
    {WSAENOTSOCK, "Socket operation on non-socket"},
    {WSAEDESTADDRREQ, "Destination address required"},
    {WSAEMSGSIZE, "Message too long"},
    {WSAEPROTOTYPE, "Protocol wrong type for socket"},
    {WSAENOPROTOOPT, "Protocol not available"},
    {WSAEPROTONOSUPPORT, "Protocol not supported"},
    {WSAESOCKTNOSUPPORT, "Socket type not supported"},
    {WSAEOPNOTSUPP, "Operation not supported on socket"},
    {WSAEPFNOSUPPORT, "Protocol family not supported"},
    {WSAEAFNOSUPPORT, "Address family not supported by protocol family"},
    {WSAEADDRINUSE, "Address already in use"},
    {WSAEADDRNOTAVAIL, "Can't assign requested address"},
    {WSAENETDOWN, "Network is down"},
    {WSAENETUNREACH, "Network is unreachable"},
    {WSAENETRESET, "Network dropped connection on reset"},
    {WSAECONNABORTED, "Software caused connection abort"},
    {WSAECONNRESET, "Connection reset by peer"},
    {WSAENOBUFS, "No buffer space available"},
    {WSAEISCONN, "Socket is already connected"},
    {WSAENOTCONN, "Socket is not connected"},
    {WSAESHUTDOWN, "Can't send after socket shutdown"},
    {WSAETOOMANYREFS, "Too many references: can't splice"},
    {WSAETIMEDOUT, "Connection timed out"},
    {WSAECONNREFUSED, "Connection refused"},
    {WSAELOOP, "Too many levels of symbolic links"},
    {WSAENAMETOOLONG, "File name too long"},
    {WSAEHOSTDOWN, "Host is down"},
    {WSAEHOSTUNREACH, "No route to host"},
    {WSAENOTEMPTY, "Directory not empty"},
    {WSAEPROCLIM, "Too many processes"},
    {WSAEUSERS, "Too many users"},
    {WSAEDQUOT, "Disc quota exceeded"},
    {WSAESTALE, "Stale NFS file handle"},
    {WSAEREMOTE, "Too many levels of remote in path"},
    {WSASYSNOTREADY, "Network sub-system is unusable"},
    {WSAVERNOTSUPPORTED, "WinSock DLL cannot support this application"},
    {WSANOTINITIALISED, "WinSock not initialized"},
    {WSAHOST_NOT_FOUND, "Host not found"},
    {WSATRY_AGAIN, "Non-authoritative host not found"},
    {WSANO_RECOVERY, "Non-recoverable error"},
    {WSANO_DATA, "No Data"},
};

}  // namespace

std::string SocketErrorText(int32_t code) {
  const auto row = std::find_if(std::begin(ErrorRows), std::end(ErrorRows),
                                [code](const TErrorRow& r) { return r.code == code; });
  // The end check comes first because the end iterator has no text to read. The result is a copy
  // that belongs to the caller.
  return std::string(row != std::end(ErrorRows) ? row->text : "Not a WinSock error");
}

// Code 0 with context "connect" gives "Error 0 in function connect", then CR LF, then "Not a
// WinSock error". The context is copied into a std::string because a string_view cannot be joined
// with + here.
std::string SocketErrorMessage(int32_t code, std::string_view context) {
  return "Error " + std::to_string(code) + " in function " + std::string(context) + "\r\n" +
         SocketErrorText(code);
}
