// The router's port mapping, Qt-free: what a mapping is, the seam every way of
// asking a gateway goes through (TGateway), and the system's gateway, which
// asks by UPnP IGD (miniupnpc) and by NAT-PMP (libnatpmp). Every call here
// waits for the network: they are made on a thread of their own, never the
// window's (TPortMapper in net/portmapper.h does that).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// A TCP port the gateway forwards to this machine.
struct TPortMapping {
  enum TVia { Upnp, NatPmp };
  TVia Via = Upnp;
  // As the world sees them: the gateway's outer address (dotted IPv4) and port.
  std::string ExternalAddress;
  uint16_t ExternalPort = 0;
  uint16_t InternalPort = 0;
  // The lease the gateway granted, in seconds (0: until removed).
  int LeaseS = 0;
  // What the same gateway needs to renew or remove it (UPnP: its control
  // address and service type, and this machine's address on its side).
  std::string ControlUrl;
  std::string ServiceType;
  std::string InternalClient;
  // The IPv6 pinhole opened beside it, where the gateway offers one (UPnP's
  // IPv6 firewall control): this machine's global address, reachable on
  // InternalPort from anywhere, and what the gateway needs to renew or close it.
  std::string PinholeAddress;
  std::string PinholeId;
  std::string PinholeControlUrl;
  std::string PinholeServiceType;
};

// Why no mapping was made.
enum class TGatewayFailure {
  None,
  NoGateway,  // nothing answered: no UPnP and no NAT-PMP on this network
  Refused,    // a gateway answered but would not map (switched off, not allowed, no port free)
  NotPublic,  // the gateway's outer address is itself a private or shared one:
              // a second translator (a carrier's) stands between it and the world
};

struct TMapResult {
  std::optional<TPortMapping> Mapping;
  TGatewayFailure Failure = TGatewayFailure::NoGateway;
};

// How a gateway is asked. Calls block; `stop` is read between steps, and a
// stopped Map makes nothing it does not remove again.
class TGateway {
 public:
  virtual ~TGateway() = default;
  // Maps TCP `port` for `leaseS` seconds, on the same outer port when it is
  // free, else on another one.
  virtual TMapResult Map(uint16_t port, int leaseS, const std::atomic<bool>& stop) = 0;
  // Asks for the lease again; false when the gateway no longer keeps it.
  virtual bool Renew(TPortMapping& mapping, int leaseS) = 0;
  virtual void Remove(const TPortMapping& mapping) = 0;
};

// UPnP first, then NAT-PMP: the first that maps.
std::shared_ptr<TGateway> SystemGateway();

// Whether an IPv6 address (text) is one the world can reach: global unicast
// (2000::/3), so not loopback, link-local, unique-local, multicast or mapped.
bool IsGlobalIPv6(const std::string& text);

// Whether an IPv4 address (dotted) is one the world cannot reach: private,
// shared (carrier-grade translation), loopback, link-local or unspecified.
bool IsPrivateIPv4(const std::string& dotted);
