// Addresses of either family as a player reads and types them. No Qt: the
// connection, the discovery list and their tests share these.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <optional>
#include <string>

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
