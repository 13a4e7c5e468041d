/*
 * Formats socket addresses as text and picks the IPv4 address to show. ShownAddress unwraps mapped
 * addresses through MappedIPv4 first; ReachableAddress only chooses from the lists it is given,
 * such as the one InterfaceAddresses reads from the system.
 */
#include "net/address.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstring>

std::optional<sockaddr_in> MappedIPv4(const sockaddr_in6& address) {
  if (!IN6_IS_ADDR_V4MAPPED(&address.sin6_addr)) return std::nullopt;
  sockaddr_in v4{};
  v4.sin_family = AF_INET;
  v4.sin_port = address.sin6_port;
  // A mapped address is ten zero bytes, two of 0xff, then the IPv4 address from byte 12, already
  // in network order.
  std::memcpy(&v4.sin_addr, address.sin6_addr.s6_addr + 12, sizeof v4.sin_addr);
  return v4;
}

std::string ShownAddress(const sockaddr* address) {
  char text[INET6_ADDRSTRLEN + IF_NAMESIZE + 4] = {};
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    return ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text) ? text : "";
  }
  if (address->sa_family != AF_INET6) return {};
  const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
  // This recurses once at most: MappedIPv4 gives an AF_INET address, which the first branch
  // formats.
  if (const auto v4 = MappedIPv4(*v6)) return ShownAddress(reinterpret_cast<const sockaddr*>(&*v4));
  if (!::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text)) return {};
  std::string shown = "[" + std::string(text);
  // A link-local address names a host only together with the link it is on.
  if (v6->sin6_scope_id != 0) {
    char name[IF_NAMESIZE] = {};
    shown += "%";
    shown += ::if_indextoname(v6->sin6_scope_id, name) ? std::string(name) : std::to_string(v6->sin6_scope_id);
  }
  return shown + "]";
}

std::string WithoutBrackets(const std::string& text) {
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') return text.substr(1, text.size() - 2);
  return text;
}

namespace {

bool isLoopback(in_addr a) { return (ntohl(a.s_addr) >> 24) == 127; }

}  // namespace

std::optional<in_addr> ReachableAddress(const std::vector<in_addr>& hostAddresses,
                                        const std::vector<in_addr>& interfaceAddresses) {
  if (hostAddresses.empty()) return std::nullopt;
  for (in_addr a : hostAddresses)
    if (!isLoopback(a)) return a;
  for (in_addr a : interfaceAddresses)
    if (!isLoopback(a)) return a;
  return hostAddresses.front();
}

std::vector<in_addr> InterfaceAddresses() {
  std::vector<in_addr> out;
  ifaddrs* all = nullptr;
  if (::getifaddrs(&all) != 0) return out;
  // An interface without an address has a null ifa_addr, so that is tested before the family is
  // read.
  for (const ifaddrs* i = all; i; i = i->ifa_next)
    if (i->ifa_addr && i->ifa_addr->sa_family == AF_INET && (i->ifa_flags & IFF_UP))
      out.push_back(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr);
  ::freeifaddrs(all);
  return out;
}
