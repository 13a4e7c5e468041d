#include "net/portconv.h"

#include <netdb.h>
#include <netinet/in.h>

#include "controls/numbervalue.h"

namespace {

// Port texts always went through a 32-byte buffer.
constexpr std::size_t MaxPortTextLength = 31;

std::optional<uint16_t> ServicePort(const std::string& name) {
  // A name with a NUL in it would be looked up by its first part only.
  if (name.find('\0') != std::string::npos) return std::nullopt;
  const servent* service = getservbyname(name.c_str(), "tcp");
  if (service == nullptr) return std::nullopt;
  return ntohs(static_cast<uint16_t>(service->s_port));
}

}  // namespace

std::optional<uint16_t> PortFromText(const std::string& text) {
  if (text.size() > MaxPortTextLength) return std::nullopt;
  if (auto port = ServicePort(text)) return port;
  if (auto number = TextToInt32(text)) return static_cast<uint16_t>(static_cast<uint32_t>(*number));
  return std::nullopt;
}
