// Addresses of either family as a player reads and types them. No Qt: the
// connection, the discovery list and their tests share these.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <optional>
#include <string>
#include <vector>

// IPv4 in dotted form ("127.0.0.1"), also when it reaches a dual-stack socket
// as an IPv4-mapped IPv6 address; IPv6 in brackets ("[::1]", "[fe80::1%eth0]"),
// the form that cannot be mistaken for a port after a colon. Empty for any
// other family.
std::string ShownAddress(const sockaddr* address);

// The IPv4 address inside an IPv4-mapped IPv6 address ("::ffff:127.0.0.1"), with its port.
std::optional<sockaddr_in> MappedIPv4(const sockaddr_in6& address);

// The text without the brackets that a shown IPv6 address carries; any other
// text as it is.
std::string WithoutBrackets(const std::string& text);

// The IPv4 address to tell a player who is to connect here: the first of the
// host name's addresses (as its look-up gave them) that is not loopback; when
// the name gives only loopback, the first address of an interface that is up
// and not loopback; when there is none either, the host name's first address.
// Nothing when the host name gave none.
std::optional<in_addr> ReachableAddress(const std::vector<in_addr>& hostAddresses,
                                        const std::vector<in_addr>& interfaceAddresses);

// The IPv4 addresses of this machine's interfaces that are up, in the system's order.
std::vector<in_addr> InterfaceAddresses();
