// An invitation to a game: the link "vierkolom://ADDRESS:PORT" a listening
// player sends, and the ADDRESS[:PORT] typed or given on the command line.
// A link may come from anyone, so it is read strictly: an address (IPv4,
// IPv6 in brackets, or a host name) and a port, nothing else. No Qt here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view InvitationScheme = "vierkolom";

struct TInvitation {
  // As it is to be connected to: IPv6 without its brackets.
  std::string Address;
  std::optional<uint16_t> Port;

  // What was wrong with a text that is no invitation.
  enum TError {
    None,
    OtherScheme,  // a link, but not a vierkolom:// one
    NoAddress,    // nothing where the address belongs
    BadAddress,   // no address or host name as written
    NoPort,       // a port is needed and there is none
    BadPort,      // the port is no number from 1 to 65535
    Trailing,     // more after the port (a path, a query)
  };
};

struct TInvitationRead {
  TInvitation::TError Error = TInvitation::None;
  TInvitation Invitation;
  bool Ok() const { return Error == TInvitation::None; }
};

// Reads "vierkolom://ADDRESS:PORT" (a slash after it allowed, as browsers add
// one) or, without the scheme, "ADDRESS:PORT" and "ADDRESS" (the port then
// absent; a bare IPv6 address counts as one without a port). A link always
// needs its port; a bare address needs one when `portRequired`.
TInvitationRead ReadInvitation(std::string_view text, bool portRequired);

// Whether the text is written as a link of this program's scheme.
bool IsInvitationLink(std::string_view text);

// The link for an address (IPv6 gets brackets) and port.
std::string InvitationLink(const std::string& address, uint16_t port);
