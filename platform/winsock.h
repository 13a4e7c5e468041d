// The socket calls the program was written against, on POSIX sockets and Qt's
// event loop. Notifications arrive as TSocketSink::WMSocket on the UI thread;
// error codes are Windows Sockets numbers so the error table reads them as is.
#pragma once

#include <netdb.h>
#include <netinet/in.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace ws {

using SOCKET = int;
// Descriptor 0 is standard input here, so "no socket" is its own value.
constexpr SOCKET INVALID_SOCKET = -1;
constexpr int SOCKET_ERROR = -1;

constexpr long FD_READ = 1;
constexpr long FD_WRITE = 2;
constexpr long FD_OOB = 4;
constexpr long FD_ACCEPT = 8;
constexpr long FD_CONNECT = 16;
constexpr long FD_CLOSE = 32;

constexpr unsigned WM_SOCKET = 1024;

// Receives the notifications of the sockets registered to it.
class TSocketSink {
 public:
  virtual void WMSocket(SOCKET socket, int event, int error) = 0;

 protected:
  ~TSocketSink() = default;
};

struct WSAData {
  uint16_t wVersion = 0;
  uint16_t wHighVersion = 0;
  char szDescription[257] = {};
};

int WSAStartup(uint16_t version, WSAData* data);
int WSACleanup();
int WSAGetLastError();

SOCKET socket(int af, int type, int protocol);
// Addresses of either family; len says which it is, as on Windows.
int bind(SOCKET s, const sockaddr* addr, int len);
int listen(SOCKET s, int backlog);
SOCKET accept(SOCKET s, sockaddr* addr, int* len);
int connect(SOCKET s, const sockaddr* addr, int len);
inline int bind(SOCKET s, const sockaddr_in* addr, int len) { return bind(s, reinterpret_cast<const sockaddr*>(addr), len); }
inline SOCKET accept(SOCKET s, sockaddr_in* addr, int* len) { return accept(s, reinterpret_cast<sockaddr*>(addr), len); }
inline int connect(SOCKET s, const sockaddr_in* addr, int len) { return connect(s, reinterpret_cast<const sockaddr*>(addr), len); }
int getsockname(SOCKET s, sockaddr* addr, int* len);
int setsockopt(SOCKET s, int level, int name, const void* value, int len);
int closesocket(SOCKET s);
int send(SOCKET s, const char* buf, int len, int flags);
int recv(SOCKET s, char* buf, int len, int flags);

// Asks for the given events of s as notifications to sink; events 0 turns them
// off. From here on the socket does not block.
int WSAAsyncSelect(SOCKET s, TSocketSink* sink, unsigned msg, long events);

int gethostname(char* name, int len);
servent* getservbyname(const char* name, const char* proto);
protoent* getprotobyname(const char* name);
uint32_t inet_addr(const char* text);  // INADDR_NONE when it is no dotted address
std::string inet_ntoa(in_addr addr);
uint16_t htons(uint16_t v);

// --- What the program adds on top of the plain calls ---

// Sends all of data: what the socket does not take now is kept and sent, in
// order, when it becomes writable. False when s is not a socket of ours or the
// connection has failed.
bool SendAll(SOCKET s, const char* data, std::size_t size);
std::size_t PendingOutput(SOCKET s);
// The memory the waiting output holds: none once it has all been sent.
std::size_t HeldOutput(SOCKET s);


// Number of sockets the program holds open.
std::size_t OpenSocketCount();

// Test hook: makes the next WSAStartup fail, as when the library is missing.
void FailNextStartup();

}  // namespace ws
