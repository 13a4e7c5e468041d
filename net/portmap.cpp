#include "net/portmap.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <natpmp.h>
#include <sys/select.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace {

// How long a gateway has to answer the first question: a home router answers
// within a fraction of a second, and the player waits for the outcome.
constexpr int DiscoverMs = 2000;
constexpr int NatPmpAnswerMs = 2000;
constexpr const char* GatewayType = "urn:schemas-upnp-org:device:InternetGatewayDevice:1";
// What the mapping is called in the router's list.
constexpr const char* Description = "Vierkolom";
// Outer ports tried when the one asked for belongs to another host.
constexpr int PortAttempts = 8;

// The pinhole's search: on the link of this machine's global IPv6 address,
// where a router that offers pinholes answers within a fraction of a second.
constexpr int DiscoverIPv6Ms = 1000;
// The protocol number the pinhole is opened for: TCP.
constexpr const char* PinholeTcp = "6";

// UPnP's answers that mean "that outer port is someone else's".
constexpr int UpnpConflict = 718, UpnpConflictOtherMechanism = 729;
// ... and "this gateway gives no leases but permanent ones".
constexpr int UpnpOnlyPermanent = 725;

// The outer ports to ask for: the listening port itself, then others spread
// over the unprivileged range (a neighbour's game often has the one next to it).
std::vector<uint16_t> outerPorts(uint16_t port) {
  std::vector<uint16_t> ports{port};
  for (int i = 1; ports.size() < PortAttempts; ++i)
    ports.push_back(static_cast<uint16_t>(20000 + (port * 7919u + i * 104729u) % 40000u));
  return ports;
}

// This machine's global IPv6 address and the interface it is on; empty when
// it has none.
struct TGlobalAddress {
  std::string address, interface;
};
TGlobalAddress globalIPv6() {
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return {};
  TGlobalAddress found;
  for (const ifaddrs* a = all; a && found.address.empty(); a = a->ifa_next) {
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET6 || !(a->ifa_flags & IFF_UP)) continue;
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(a->ifa_addr)->sin6_addr, text, sizeof text);
    if (IsGlobalIPv6(text)) found = {text, a->ifa_name};
  }
  freeifaddrs(all);
  return found;
}

// The gateway that answers a search, as UPNP_GetValidIGD describes it
// (found: 0 none, 1 connected, 2 not connected, 3 no gateway), freed with it.
// Only the gateway's own type is searched for: a search for every type waits
// its full delay for each of four when nothing answers. A gateway of a later
// version answers for this one too.
struct TFoundGateway {
  UPNPUrls urls{};
  IGDdatas data{};
  char lan[64] = {};
  int found = 0;

  TFoundGateway(int delayMs, const char* interface, bool ipv6) {
    int error = 0;
    UPNPDev* devices =
        upnpDiscoverDevice(GatewayType, delayMs, interface, nullptr, UPNP_LOCAL_PORT_ANY, ipv6 ? 1 : 0, 2, &error);
    if (!devices) return;
    found = UPNP_GetValidIGD(devices, &urls, &data, lan, sizeof lan);
    freeUPNPDevlist(devices);
  }
  ~TFoundGateway() {
    if (found != 0) FreeUPNPUrls(&urls);
  }
  TFoundGateway(const TFoundGateway&) = delete;
  TFoundGateway& operator=(const TFoundGateway&) = delete;
};

class TUpnpGateway : public TGateway {
 public:
  TMapResult Map(uint16_t port, int leaseS, const std::atomic<bool>& stop) override {
    // The two searches wait side by side, so that the pinhole costs the
    // player no time: the IPv4 search alone waits its full 2 s.
    std::future<TPinhole> pinhole = std::async(std::launch::async, [port, leaseS] { return openPinhole(port, leaseS); });
    TMapResult result = mapIPv4(port, leaseS, stop);
    const TPinhole hole = pinhole.get();
    if (hole.id.empty()) return result;
    // Only beside a mapping: what listening ends removes is the mapping.
    if (!result.Mapping || stop) {
      UPNP_DeletePinhole(hole.controlUrl.c_str(), hole.serviceType.c_str(), hole.id.c_str());
      return result;
    }
    TPortMapping& m = *result.Mapping;
    m.PinholeAddress = hole.address;
    m.PinholeId = hole.id;
    m.PinholeControlUrl = hole.controlUrl;
    m.PinholeServiceType = hole.serviceType;
    return result;
  }

  bool Renew(TPortMapping& m, int leaseS) override {
    const std::string outer = std::to_string(m.ExternalPort), inner = std::to_string(m.InternalPort);
    const std::string lease = std::to_string(m.LeaseS == 0 ? 0 : leaseS);
    const bool renewed = UPNP_AddPortMapping(m.ControlUrl.c_str(), m.ServiceType.c_str(), outer.c_str(), inner.c_str(),
                                             m.InternalClient.c_str(), Description, "TCP", nullptr, lease.c_str()) == 0;
    // A pinhole the gateway no longer keeps is only lost, not worth the mapping.
    if (renewed && !m.PinholeId.empty() &&
        UPNP_UpdatePinhole(m.PinholeControlUrl.c_str(), m.PinholeServiceType.c_str(), m.PinholeId.c_str(),
                           std::to_string(leaseS).c_str()) != 0)
      m.PinholeAddress.clear(), m.PinholeId.clear();
    return renewed;
  }

  void Remove(const TPortMapping& m) override {
    const std::string outer = std::to_string(m.ExternalPort);
    UPNP_DeletePortMapping(m.ControlUrl.c_str(), m.ServiceType.c_str(), outer.c_str(), "TCP", nullptr);
    if (!m.PinholeId.empty())
      UPNP_DeletePinhole(m.PinholeControlUrl.c_str(), m.PinholeServiceType.c_str(), m.PinholeId.c_str());
  }

 private:
  // The gateway opens a pinhole only for the address that asks (in its
  // secure mode, as home routers run), so it is asked over IPv6, from the
  // link of this machine's global address. A gateway that does not answer
  // there, or offers no IPv6 firewall control, leaves the IPv4 mapping alone.
  struct TPinhole {
    std::string address, id, controlUrl, serviceType;
  };
  static TPinhole openPinhole(uint16_t port, int leaseS) {
    const TGlobalAddress own = globalIPv6();
    if (own.address.empty()) return {};
    const TFoundGateway g(DiscoverIPv6Ms, own.interface.c_str(), true);
    const char* control = g.found ? g.urls.controlURL_6FC : nullptr;
    if (!control || !*control || !g.data.IPv6FC.servicetype[0]) return {};
    const std::string inner = std::to_string(port);
    char id[16] = {};
    // Any remote address and port: the friend's is not known yet.
    if (UPNP_AddPinhole(control, g.data.IPv6FC.servicetype, "", "0", own.address.c_str(), inner.c_str(), PinholeTcp,
                        std::to_string(leaseS).c_str(), id) != 0 || !*id)
      return {};
    return {own.address, id, control, g.data.IPv6FC.servicetype};
  }

  static TMapResult mapIPv4(uint16_t port, int leaseS, const std::atomic<bool>& stop) {
    const TFoundGateway g(DiscoverMs, nullptr, false);
    if (g.found == 0) return {};
    return map(g.urls, g.data, g.lan, port, leaseS, stop, g.found);
  }

  static TMapResult map(const UPNPUrls& urls, const IGDdatas& data, const char* lan, uint16_t port, int leaseS,
                        const std::atomic<bool>& stop, int found) {
    // 1: a gateway connected to the world; 2: one that says it is not; 3: a
    // UPnP device that is no gateway.
    if (found != 1 && found != 2) return {std::nullopt, TGatewayFailure::NoGateway};
    TPortMapping m;
    m.Via = TPortMapping::Upnp;
    m.ControlUrl = urls.controlURL ? urls.controlURL : "";
    m.ServiceType = data.first.servicetype;
    m.InternalClient = lan;
    m.InternalPort = port;
    char outer[40] = {};
    if (UPNP_GetExternalIPAddress(m.ControlUrl.c_str(), m.ServiceType.c_str(), outer) != 0 || !*outer)
      return {std::nullopt, TGatewayFailure::Refused};
    m.ExternalAddress = outer;
    if (IsPrivateIPv4(m.ExternalAddress)) return {std::nullopt, TGatewayFailure::NotPublic};
    const std::string inner = std::to_string(port);
    std::string lease = std::to_string(leaseS);
    for (uint16_t candidate : outerPorts(port)) {
      if (stop) return {std::nullopt, TGatewayFailure::NoGateway};
      const std::string wanted = std::to_string(candidate);
      int r = UPNP_AddPortMapping(m.ControlUrl.c_str(), m.ServiceType.c_str(), wanted.c_str(), inner.c_str(), lan,
                                  Description, "TCP", nullptr, lease.c_str());
      if (r == UpnpOnlyPermanent) {
        lease = "0";
        r = UPNP_AddPortMapping(m.ControlUrl.c_str(), m.ServiceType.c_str(), wanted.c_str(), inner.c_str(), lan,
                                Description, "TCP", nullptr, lease.c_str());
      }
      if (r == 0) {
        m.ExternalPort = candidate;
        m.LeaseS = lease == "0" ? 0 : leaseS;
        return {m, TGatewayFailure::None};
      }
      if (r != UpnpConflict && r != UpnpConflictOtherMechanism) break;
    }
    return {std::nullopt, TGatewayFailure::Refused};
  }
};

class TNatPmpGateway : public TGateway {
 public:
  TMapResult Map(uint16_t port, int leaseS, const std::atomic<bool>& stop) override {
    natpmp_t n{};
    if (initnatpmp(&n, 0, 0) != 0) return {};
    TMapResult result = map(n, port, leaseS, stop);
    closenatpmp(&n);
    return result;
  }

  bool Renew(TPortMapping& m, int leaseS) override {
    natpmp_t n{};
    if (initnatpmp(&n, 0, 0) != 0) return false;
    natpmpresp_t answer{};
    const bool ok = ask(n, sendnewportmappingrequest(&n, NATPMP_PROTOCOL_TCP, m.InternalPort, m.ExternalPort, leaseS),
                        answer, nullptr) == 0 &&
                    answer.pnu.newportmapping.mappedpublicport == m.ExternalPort;
    if (ok) m.LeaseS = static_cast<int>(answer.pnu.newportmapping.lifetime);
    closenatpmp(&n);
    return ok;
  }

  void Remove(const TPortMapping& m) override {
    natpmp_t n{};
    if (initnatpmp(&n, 0, 0) != 0) return;
    natpmpresp_t answer{};
    // A lifetime of 0 removes the mapping of this inner port.
    ask(n, sendnewportmappingrequest(&n, NATPMP_PROTOCOL_TCP, m.InternalPort, 0, 0), answer, nullptr);
    closenatpmp(&n);
  }

 private:
  // Waits for the answer to the request just sent, retrying as the library
  // times it, for at most NatPmpAnswerMs: 0 or the library's error.
  static int ask(natpmp_t& n, int sent, natpmpresp_t& answer, const std::atomic<bool>* stop) {
    if (sent < 0) return sent;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(NatPmpAnswerMs);
    for (;;) {
      if (stop && *stop) return NATPMP_ERR_NOPENDINGREQ;
      timeval wait{};
      getnatpmprequesttimeout(&n, &wait);
      const auto left = std::chrono::duration_cast<std::chrono::microseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return NATPMP_TRYAGAIN;
      const long long waitUs = wait.tv_sec * 1000000LL + wait.tv_usec;
      // Short slices, so that a stop is seen soon.
      const long long sliceUs = std::min<long long>({waitUs, left.count(), 100000});
      wait.tv_sec = static_cast<time_t>(sliceUs / 1000000);
      wait.tv_usec = static_cast<suseconds_t>(sliceUs % 1000000);
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(n.s, &readable);
      select(n.s + 1, &readable, nullptr, nullptr, &wait);
      const int r = readnatpmpresponseorretry(&n, &answer);
      if (r != NATPMP_TRYAGAIN) return r;
    }
  }

  static TMapResult map(natpmp_t& n, uint16_t port, int leaseS, const std::atomic<bool>& stop) {
    natpmpresp_t answer{};
    if (ask(n, sendpublicaddressrequest(&n), answer, &stop) != 0) return {};
    TPortMapping m;
    m.Via = TPortMapping::NatPmp;
    char outer[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &answer.pnu.publicaddress.addr, outer, sizeof outer);
    m.ExternalAddress = outer;
    if (IsPrivateIPv4(m.ExternalAddress)) return {std::nullopt, TGatewayFailure::NotPublic};
    // The gateway gives another outer port by itself when this one is taken.
    if (ask(n, sendnewportmappingrequest(&n, NATPMP_PROTOCOL_TCP, port, port, leaseS), answer, &stop) != 0)
      return {std::nullopt, TGatewayFailure::Refused};
    m.InternalPort = port;
    m.ExternalPort = answer.pnu.newportmapping.mappedpublicport;
    m.LeaseS = static_cast<int>(answer.pnu.newportmapping.lifetime);
    if (stop) {
      sendnewportmappingrequest(&n, NATPMP_PROTOCOL_TCP, port, 0, 0);
      return {std::nullopt, TGatewayFailure::NoGateway};
    }
    return {m, TGatewayFailure::None};
  }
};

class TSystemGateway : public TGateway {
 public:
  TMapResult Map(uint16_t port, int leaseS, const std::atomic<bool>& stop) override {
    TMapResult upnp = upnp_.Map(port, leaseS, stop);
    if (upnp.Mapping || stop) return upnp;
    TMapResult natpmp = natpmp_.Map(port, leaseS, stop);
    if (natpmp.Mapping) return natpmp;
    // The most telling of the two answers: a gateway that answered says more
    // than one that did not.
    natpmp.Failure = std::max(upnp.Failure, natpmp.Failure);
    return natpmp;
  }
  bool Renew(TPortMapping& m, int leaseS) override { return way(m).Renew(m, leaseS); }
  void Remove(const TPortMapping& m) override { way(m).Remove(m); }

 private:
  TGateway& way(const TPortMapping& m) {
    if (m.Via == TPortMapping::Upnp) return upnp_;
    return natpmp_;
  }
  TUpnpGateway upnp_;
  TNatPmpGateway natpmp_;
};

}  // namespace

std::shared_ptr<TGateway> SystemGateway() { return std::make_shared<TSystemGateway>(); }

bool IsGlobalIPv6(const std::string& text) {
  in6_addr a{};
  if (inet_pton(AF_INET6, text.c_str(), &a) != 1) return false;
  // 2000::/3 is what the world routes; everything else (::1, fe80::/10,
  // fc00::/7, ff00::/8, ::ffff:0:0/96, ::) stays on a machine or a site.
  return (a.s6_addr[0] & 0xE0) == 0x20;
}

bool IsPrivateIPv4(const std::string& dotted) {
  in_addr a{};
  if (inet_pton(AF_INET, dotted.c_str(), &a) != 1) return true;
  const uint32_t h = ntohl(a.s_addr);
  auto in = [h](uint32_t net, int bits) { return (h >> (32 - bits)) == (net >> (32 - bits)); };
  return in(0x00000000, 8) || in(0x0A000000, 8) || in(0x64400000, 10) || in(0x7F000000, 8) ||
         in(0xA9FE0000, 16) || in(0xAC100000, 12) || in(0xC0A80000, 16);
}
