/*
 * Splits a typed or pasted address, or a link, into host and port, and builds a link from the two.
 * ReadInvitation trims the text, strips the scheme if IsInvitationLink finds it, and takes the
 * host in one of three ways: bracketed IPv6, bare IPv6, or host name and IPv4. What follows the
 * host goes into `rest`, which one shared ending reads as the port. The first mistake found ends
 * the reading, and no name is looked up on the network.
 */
#include "net/invitation.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace {

// Only `text` is lowered, so `prefix` must already be in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char p, char t) { return p == std::tolower(static_cast<unsigned char>(t)); });
}

bool isIPv6(const std::string& text) {
  in6_addr a{};
  return inet_pton(AF_INET6, text.c_str(), &a) == 1;
}

// A host name or a dotted IPv4 address: labels of letters, digits and
// hyphens, 1 to 63 long, at most 253 in all, no hyphen at a label's ends.
bool isHostName(std::string_view text) {
  if (text.empty() || text.size() > 253) return false;
  // One closing dot, as in "example.org.", is allowed. A lone "." becomes empty here and fails at
  // the end, where `label` is still 0.
  if (text.back() == '.') text.remove_suffix(1);
  std::size_t label = 0;
  char previous = '.';
  for (char c : text) {
    if (c == '.') {
      if (label == 0 || previous == '-') return false;
      label = 0;
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') {
      if (label == 0 && c == '-') return false;
      if (++label > 63) return false;
    } else {
      return false;
    }
    previous = c;
  }
  // The last label has no dot after it to trigger the checks in the loop, so they are made here.
  return label > 0 && previous != '-';
}

std::optional<uint16_t> portNumber(std::string_view text) {
  // Five digits are enough for 65535 and keep `value` from overflowing. Leading zeros count:
  // "00080" is 80, "000080" is refused.
  if (text.empty() || text.size() > 5) return std::nullopt;
  unsigned value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value == 0 || value > 65535) return std::nullopt;
  return static_cast<uint16_t>(value);
}

}  // namespace

bool IsInvitationLink(std::string_view text) {
  const std::size_t colon = text.find(':');
  // The first colon must directly follow the scheme, at index 9; the slashes are not needed.
  // Without a colon, npos never matches.
  return colon == InvitationScheme.size() && startsWithNoCase(text, InvitationScheme);
}

TInvitationRead ReadInvitation(std::string_view text, bool portRequired) {
  TInvitationRead read;
  auto fail = [&read](TInvitation::TError error) {
    read.Error = error;
    // The address may already be stored when the port proves bad; clearing it keeps half an
    // invitation from the caller.
    read.Invitation = TInvitation{};
    return read;
  };
  // Spaces around a pasted link are the chat program's, not the link's.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);

  // Must come after the trimming, since a leading space would shift the colon.
  const bool link = IsInvitationLink(text);
  if (link) {
    text.remove_prefix(InvitationScheme.size() + 1);
    if (text.substr(0, 2) == "//") text.remove_prefix(2);
    if (!text.empty() && text.back() == '/') text.remove_suffix(1);
    portRequired = true;
  } else {
    // Another scheme: "http://…", "mailto:…". A bare host with a port has
    // digits after its colon and no slashes.
    const std::size_t scheme = text.find("://");
    if (scheme != std::string_view::npos && scheme > 0) return fail(TInvitation::OtherScheme);
  }
  if (text.empty()) return fail(TInvitation::NoAddress);

  std::string_view rest;
  if (text.front() == '[') {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return fail(TInvitation::BadAddress);
    // For "[::1]:4000" `close` is 4, so three characters from index 1 give "::1" and `rest`
    // becomes ":4000".
    read.Invitation.Address = std::string(text.substr(1, close - 1));
    if (read.Invitation.Address.empty()) return fail(TInvitation::NoAddress);
    if (!isIPv6(read.Invitation.Address)) return fail(TInvitation::BadAddress);
    rest = text.substr(close + 1);
  } else if (std::count(text.begin(), text.end(), ':') > 1) {
    // In a link an IPv6 address needs its brackets, or its last group would
    // be taken for the port.
    if (link) return fail(TInvitation::BadAddress);
    // A bare IPv6 address: its colons are its own, so it has no port.
    read.Invitation.Address = std::string(text);
    if (!isIPv6(read.Invitation.Address)) return fail(TInvitation::BadAddress);
  } else {
    const std::size_t colon = text.find(':');
    const std::string_view host = text.substr(0, colon);
    if (host.empty()) return fail(TInvitation::NoAddress);
    // Checked before the whole host is, which would report only BadAddress: "host/x" lacks a port,
    // "host/x:80" has something trailing.
    const std::size_t slash = host.find('/');
    if (slash != std::string_view::npos) {
      if (!isHostName(host.substr(0, slash))) return fail(TInvitation::BadAddress);
      return fail(colon == std::string_view::npos ? TInvitation::NoPort : TInvitation::Trailing);
    }
    if (!isHostName(host)) return fail(TInvitation::BadAddress);
    read.Invitation.Address = std::string(host);
    if (colon != std::string_view::npos) rest = text.substr(colon);
  }

  if (rest.empty()) {
    if (portRequired) return fail(TInvitation::NoPort);
    return read;
  }
  if (rest.front() != ':') return fail(TInvitation::Trailing);
  rest.remove_prefix(1);
  const std::size_t end = rest.find_first_of("/?#");
  if (end != std::string_view::npos) {
    // The port is judged before what follows it: "host:/x" gives NoPort, "host:99999/x" BadPort,
    // "host:4000/x" Trailing.
    if (!portNumber(rest.substr(0, end))) return fail(rest.substr(0, end).empty() ? TInvitation::NoPort : TInvitation::BadPort);
    return fail(TInvitation::Trailing);
  }
  // A colon with nothing after it is an error even when the port is optional.
  if (rest.empty()) return fail(TInvitation::NoPort);
  read.Invitation.Port = portNumber(rest);
  if (!read.Invitation.Port) return fail(TInvitation::BadPort);
  return read;
}

std::string InvitationLink(const std::string& address, uint16_t port) {
  const bool six = address.find(':') != std::string::npos;
  std::string host = address;
  if (six && host.front() != '[') host = "[" + host + "]";
  return std::string(InvitationScheme) + "://" + host + ":" + std::to_string(port);
}
