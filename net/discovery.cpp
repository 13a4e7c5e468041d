#include "net/discovery.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include "text/captions.h"
#include "net/packet.h"

#if VK_HAVE_AVAHI
#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/strlst.h>
#include <net/if.h>

#include "platform/avahipoll.h"
#include "platform/busprobe.h"
#endif

namespace {

// DNS-SD's limit for one label, the instance name.
constexpr int MaxServiceNameBytes = 63;

QString logText(const char* key) { return Caption("Discovery", key); }

TDiscovery* instance = nullptr;

void endInstance() {
  delete instance;
  instance = nullptr;
}

}  // namespace

QString ServiceNameFor(const QString& playerName) {
  QString name = playerName;
  if (name.trimmed().isEmpty()) name = logText(":nameless");
  while (name.toUtf8().size() > MaxServiceNameBytes) {
    name.chop(1);
    if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);
  }
  return name;
}

TDiscovery& TDiscovery::Instance() {
  if (!instance) {
    instance = new TDiscovery;
    // Before the event loop's own end, while the notifiers can still go.
    qAddPostRoutine(endInstance);
  }
  return *instance;
}

#if VK_HAVE_AVAHI

struct TDiscovery::Impl {
  TDiscovery* q;
  QString unavailable;
  bool told = false;  // the reason has been logged
  std::unique_ptr<TBusProbe> probe;
  AvahiClient* client = nullptr;
  AvahiServiceBrowser* browser = nullptr;

  struct Publication {
    QString name;  // as it goes out: the player's name, or its renamed form
    uint16_t port = 0;
    AvahiEntryGroup* group = nullptr;
    bool established = false;
  };
  std::map<QObject*, Publication> publications;
  std::set<QObject*> watched;  // owners whose end withdraws their game

  // One service as the browser reports it: once per network interface and
  // address family it is seen on, each resolved on its own.
  using Where = std::pair<AvahiIfIndex, AvahiProtocol>;
  struct Service {
    std::string name, type, domain;
    std::map<Where, std::optional<TFoundGame>> seen;
    bool shown = false;
  };
  std::map<QString, Service> services;
  std::vector<TFoundGame> shown;
  struct Request {
    QString key;
    Where where;
  };
  std::deque<Request> queue;
  int resolving = 0;
  bool pumpPending = false;
  // Resolvers in flight at once: thousands of services are resolved a few at
  // a time, so neither the daemon nor the window is flooded.
  static constexpr int MaxResolving = 8;

  explicit Impl(TDiscovery* owner) : q(owner) {}

  ~Impl() {
    // Freeing the client withdraws every publication and ends every lookup.
    if (client) avahi_client_free(client);
  }

  void tell(const QString& reason) {
    unavailable = reason;
    if (told) return;
    told = true;
    qInfo("%s", qPrintable(logText(":log.unavailable").arg(reason)));
  }

  void start() {
    probe = std::make_unique<TBusProbe>("org.freedesktop.Avahi", "/", "org.freedesktop.Avahi.Server",
                                        "GetAPIVersion", 2000, [this](TBusProbe::Result r, const QString& why) {
                                          probe.release()->deleteLater();
                                          probed(r, why);
                                        });
  }

  void probed(TBusProbe::Result result, const QString& why) {
    switch (result) {
      case TBusProbe::Answered:
      case TBusProbe::NotRunning:
        // Not running: the client waits for the daemon to appear.
        return startClient();
      case TBusProbe::NoBus:
        return tell(logText(":why.nobus").arg(why));
      case TBusProbe::NoAnswer:
        tell(logText(":why.noanswer").arg(why));
        // A daemon that hangs now may answer later; ask again in a while.
        QTimer::singleShot(10000, q, [this] { start(); });
        return;
    }
  }

  void startClient() {
    int error = 0;
    client = avahi_client_new(QtAvahiPoll(), AVAHI_CLIENT_NO_FAIL, &Impl::onClient, this, &error);
    if (!client) tell(QString::fromUtf8(avahi_strerror(error)));
  }

  // The daemon went away: everything of the old client is gone with it.
  void restart() {
    if (client) avahi_client_free(client);
    client = nullptr;
    browser = nullptr;
    for (auto& [owner, p] : publications) {
      p.group = nullptr;
      p.established = false;
    }
    queue.clear();
    resolving = 0;
    services.clear();
    std::vector<TFoundGame> gone;
    gone.swap(shown);
    for (const TFoundGame& g : gone) emit q->GameGone(g.key);
    startClient();
  }

  static void onClient(AvahiClient* c, AvahiClientState state, void* self) {
    auto* d = static_cast<Impl*>(self);
    switch (state) {
      case AVAHI_CLIENT_S_RUNNING:
        d->client = c;
        d->unavailable.clear();
        if (!d->browser)
          d->browser = avahi_service_browser_new(c, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, GameServiceType, nullptr,
                                                 AvahiLookupFlags(0), &Impl::onBrowse, d);
        if (!d->browser) d->tell(QString::fromUtf8(avahi_strerror(avahi_client_errno(c))));
        for (auto& [owner, p] : d->publications)
          if (!p.group || !p.established) d->announce(owner, p);
        break;
      case AVAHI_CLIENT_S_COLLISION:
      case AVAHI_CLIENT_S_REGISTERING:
        // The host's own name is being (re)registered: announce again once it stands.
        for (auto& [owner, p] : d->publications) {
          if (p.group) avahi_entry_group_reset(p.group);
          p.established = false;
        }
        break;
      case AVAHI_CLIENT_CONNECTING:
        d->tell(logText(":why.nodaemon"));
        break;
      case AVAHI_CLIENT_FAILURE:
        if (avahi_client_errno(c) == AVAHI_ERR_DISCONNECTED) {
          // Not from inside the client's own callback.
          QTimer::singleShot(0, d->q, [d] { d->restart(); });
        } else {
          d->tell(QString::fromUtf8(avahi_strerror(avahi_client_errno(c))));
        }
        break;
    }
  }

  // --- Publishing ---

  void announce(QObject* owner, Publication& p) {
    if (!client || avahi_client_get_state(client) != AVAHI_CLIENT_S_RUNNING) return;
    if (!p.group) p.group = avahi_entry_group_new(client, &Impl::onGroup, this);
    if (!p.group) return failedToPublish(client);
    avahi_entry_group_reset(p.group);
    p.established = false;
    const std::string txt = std::string(GameProtocolKey) + "=" + std::string(PacketTag);
    // A name another service of this host already has: the next in DNS-SD's order.
    for (int attempt = 0; attempt < 100; ++attempt) {
      const QByteArray name = p.name.toUtf8();
      const int r = avahi_entry_group_add_service(p.group, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0),
                                                  name.constData(), GameServiceType, nullptr, nullptr, p.port,
                                                  txt.c_str(), static_cast<const char*>(nullptr));
      if (r == AVAHI_ERR_COLLISION) {
        rename(p);
        continue;
      }
      if (r < 0 || avahi_entry_group_commit(p.group) < 0) return failedToPublish(client);
      return;
    }
    (void)owner;
  }

  static void rename(Publication& p) {
    const QByteArray name = p.name.toUtf8();
    char* next = avahi_alternative_service_name(name.constData());
    p.name = QString::fromUtf8(next);
    avahi_free(next);
  }

  void failedToPublish(AvahiClient* c) {
    qInfo("%s", qPrintable(logText(":log.notpublished").arg(QString::fromUtf8(avahi_strerror(avahi_client_errno(c))))));
  }

  static void onGroup(AvahiEntryGroup* g, AvahiEntryGroupState state, void* self) {
    auto* d = static_cast<Impl*>(self);
    auto it = std::find_if(d->publications.begin(), d->publications.end(),
                           [g](const auto& entry) { return entry.second.group == g; });
    if (it == d->publications.end()) return;  // still being made: the state comes again
    QObject* owner = it->first;
    Publication& p = it->second;
    switch (state) {
      case AVAHI_ENTRY_GROUP_ESTABLISHED:
        p.established = true;
        emit d->q->PublishedAs(owner, p.name);
        break;
      case AVAHI_ENTRY_GROUP_COLLISION:
        // Someone else on the network has the name: take the next and try again.
        rename(p);
        QTimer::singleShot(0, d->q, [d, owner] {
          auto again = d->publications.find(owner);
          if (again != d->publications.end()) d->announce(owner, again->second);
        });
        break;
      case AVAHI_ENTRY_GROUP_FAILURE:
        d->failedToPublish(avahi_entry_group_get_client(g));
        break;
      default:
        break;
    }
  }

  void publish(QObject* owner, const QString& playerName, uint16_t port) {
    withdraw(owner);
    Publication& p = publications[owner];
    p.name = ServiceNameFor(playerName);
    p.port = port;
    announce(owner, p);
  }

  void withdraw(QObject* owner) {
    auto it = publications.find(owner);
    if (it == publications.end()) return;
    if (it->second.group) avahi_entry_group_free(it->second.group);
    publications.erase(it);
  }

  // --- Browsing ---

  static QString keyOf(const char* name, const char* domain) {
    return QString::fromUtf8(domain) + QLatin1Char('\n') + QString::fromUtf8(name);
  }

  static void onBrowse(AvahiServiceBrowser*, AvahiIfIndex iface, AvahiProtocol protocol, AvahiBrowserEvent event,
                       const char* name, const char* type, const char* domain, AvahiLookupResultFlags, void* self) {
    auto* d = static_cast<Impl*>(self);
    if (event == AVAHI_BROWSER_NEW) {
      const QString key = keyOf(name, domain);
      Service& s = d->services[key];
      s.name = name;
      s.type = type;
      s.domain = domain;
      s.seen[{iface, protocol}];
      d->queue.push_back({key, {iface, protocol}});
      d->schedulePump();
    } else if (event == AVAHI_BROWSER_REMOVE) {
      d->lost(keyOf(name, domain), {iface, protocol});
    } else if (event == AVAHI_BROWSER_FAILURE) {
      d->tell(QString::fromUtf8(avahi_strerror(avahi_client_errno(d->client))));
    }
  }

  void schedulePump() {
    if (pumpPending) return;
    pumpPending = true;
    QTimer::singleShot(0, q, [this] {
      pumpPending = false;
      pump();
    });
  }

  void pump() {
    while (resolving < MaxResolving && !queue.empty() && client) {
      const Request r = queue.front();
      queue.pop_front();
      auto it = services.find(r.key);
      if (it == services.end() || !it->second.seen.count(r.where)) continue;
      const Service& s = it->second;
      if (avahi_service_resolver_new(client, r.where.first, r.where.second, s.name.c_str(), s.type.c_str(),
                                     s.domain.c_str(), AVAHI_PROTO_UNSPEC, AvahiLookupFlags(0), &Impl::onResolved,
                                     this))
        ++resolving;
    }
  }

  static bool speaksOurProtocol(AvahiStringList* txt) {
    AvahiStringList* entry = avahi_string_list_find(txt, GameProtocolKey);
    char* key = nullptr;
    char* value = nullptr;
    size_t size = 0;
    if (!entry || avahi_string_list_get_pair(entry, &key, &value, &size) < 0) return false;
    const bool ours = value && std::string_view(value, size) == PacketTag;
    avahi_free(key);
    avahi_free(value);
    return ours;
  }

  // The address as the connect dialog takes it: IPv6 in brackets, and a
  // link-local one with the link it is reachable on.
  static QString addressText(const AvahiAddress* a, AvahiIfIndex iface) {
    char text[AVAHI_ADDRESS_STR_MAX] = {};
    avahi_address_snprint(text, sizeof text, a);
    if (a->proto != AVAHI_PROTO_INET6) return QString::fromLatin1(text);
    QString shown = QLatin1Char('[') + QString::fromLatin1(text);
    const bool linkLocal = a->data.ipv6.address[0] == 0xfe && (a->data.ipv6.address[1] & 0xc0) == 0x80;
    char link[IF_NAMESIZE] = {};
    if (linkLocal && iface > 0 && if_indextoname(unsigned(iface), link))
      shown += QLatin1Char('%') + QString::fromLocal8Bit(link);
    return shown + QLatin1Char(']');
  }

  static void onResolved(AvahiServiceResolver* r, AvahiIfIndex iface, AvahiProtocol protocol,
                         AvahiResolverEvent event, const char* name, const char*, const char* domain, const char* host,
                         const AvahiAddress* address, uint16_t port, AvahiStringList* txt, AvahiLookupResultFlags,
                         void* self) {
    auto* d = static_cast<Impl*>(self);
    --d->resolving;
    if (event == AVAHI_RESOLVER_FOUND && address && speaksOurProtocol(txt)) {
      TFoundGame g;
      g.key = keyOf(name, domain);
      g.name = QString::fromUtf8(name);
      g.host = QString::fromUtf8(host ? host : "");
      g.address = addressText(address, iface);
      g.port = port;
      d->found(g, {iface, protocol});
    }
    avahi_service_resolver_free(r);
    d->schedulePump();
  }

  // The address a player would choose: IPv4, where the service has it.
  static const TFoundGame* best(const Service& s) {
    const TFoundGame* pick = nullptr;
    for (const auto& [where, g] : s.seen) {
      if (!g) continue;
      const bool v4 = !g->address.startsWith(QLatin1Char('['));
      if (!pick || (v4 && pick->address.startsWith(QLatin1Char('[')))) pick = &*g;
    }
    return pick;
  }

  void found(const TFoundGame& g, const Where& where) {
    auto it = services.find(g.key);
    if (it == services.end() || !it->second.seen.count(where)) return;  // gone meanwhile
    it->second.seen[where] = g;
    show(it->second, g.key);
  }

  void show(Service& s, const QString& key) {
    const TFoundGame* pick = best(s);
    auto row = std::find_if(shown.begin(), shown.end(), [&](const TFoundGame& g) { return g.key == key; });
    if (!pick) {
      if (row != shown.end()) {
        shown.erase(row);
        emit q->GameGone(key);
      }
      return;
    }
    if (row == shown.end()) {
      shown.push_back(*pick);
    } else if (row->address == pick->address && row->port == pick->port && row->host == pick->host) {
      return;
    } else {
      *row = *pick;
    }
    emit q->GameFound(*pick);
  }

  void lost(const QString& key, const Where& where) {
    auto it = services.find(key);
    if (it == services.end()) return;
    it->second.seen.erase(where);
    show(it->second, key);
    if (it->second.seen.empty()) services.erase(it);
  }
};

TDiscovery::TDiscovery() : d(std::make_unique<Impl>(this)) { d->start(); }

void TDiscovery::Publish(QObject* owner, const QString& playerName, uint16_t port) {
  d->publish(owner, playerName, port);
  if (d->watched.insert(owner).second)
    connect(owner, &QObject::destroyed, this, [this, owner] {
      d->watched.erase(owner);
      Withdraw(owner);
    });
}

void TDiscovery::Withdraw(QObject* owner) { d->withdraw(owner); }

QString TDiscovery::PublishedName(const QObject* owner) const {
  auto it = d->publications.find(const_cast<QObject*>(owner));
  return it != d->publications.end() && it->second.established ? it->second.name : QString();
}

std::vector<TFoundGame> TDiscovery::Games() const { return d->shown; }

QString TDiscovery::Unavailable() const { return d->unavailable; }

#else  // built without Avahi: nothing is published and the list stays empty

struct TDiscovery::Impl {};

TDiscovery::TDiscovery() : d(std::make_unique<Impl>()) {
  qInfo("%s", qPrintable(logText(":log.unavailable").arg(logText(":why.notbuilt"))));
}
void TDiscovery::Publish(QObject*, const QString&, uint16_t) {}
void TDiscovery::Withdraw(QObject*) {}
QString TDiscovery::PublishedName(const QObject*) const { return {}; }
std::vector<TFoundGame> TDiscovery::Games() const { return {}; }
QString TDiscovery::Unavailable() const { return logText(":why.notbuilt"); }

#endif

TDiscovery::~TDiscovery() = default;
