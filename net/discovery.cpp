#include "net/discovery.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "net/packet.h"
#include "platform/backgroundjob.h"
#include "text/captions.h"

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

namespace {

// A worker thread still waiting on a hung daemon when the program ends.
QThread* abandoned = nullptr;

// Everything that talks to the daemon, on a thread of its own. The client
// library's calls wait for the daemon's answer (up to D-Bus's 25 s when it
// hangs); here they hold up only this thread, and the window's thread only
// ever posts to it and is posted to.
class Worker : public QObject {
 public:
  // What the worker tells the window's side; each is posted to it.
  struct Sink {
    std::function<void(const QString&)> unavailable;
    std::function<void(const TFoundGame&)> found;
    std::function<void(const QString&)> gone;
    std::function<void(const QObject*, quint64, const QString&)> publishedAs;
  };

  explicit Worker(Sink sink) : sink_(std::move(sink)) {}

  ~Worker() override {
    for (auto& [resolver, a] : active) delete a.timer;
    // Freeing the client withdraws every publication and ends every lookup.
    if (client) avahi_client_free(client);
  }

  // --- Starting, and the daemon coming and going ---

  void start() {
    probe = std::make_unique<TBusProbe>("org.freedesktop.Avahi", "/", "org.freedesktop.Avahi.Server",
                                        "GetAPIVersion", 2000, [this](TBusProbe::Result r, const QString& why) {
                                          probe.release()->deleteLater();
                                          probed(r, why);
                                        });
  }

  void publish(const QObject* owner, quint64 generation, const QString& name, uint16_t port) {
    withdraw(owner);
    Publication& p = publications[owner];
    p.generation = generation;
    p.name = name;
    p.port = port;
    announce(p);
  }

  void withdraw(const QObject* owner) {
    auto it = publications.find(owner);
    if (it == publications.end()) return;
    if (it->second.group) avahi_entry_group_free(it->second.group);
    publications.erase(it);
  }

 private:
  Sink sink_;
  bool told = false;  // the reason has been logged
  std::unique_ptr<TBusProbe> probe;
  AvahiClient* client = nullptr;
  AvahiServiceBrowser* browser = nullptr;

  struct Publication {
    quint64 generation = 0;
    QString name;  // as it goes out: the player's name, or its renamed form
    uint16_t port = 0;
    AvahiEntryGroup* group = nullptr;
    bool established = false;
  };
  std::map<const QObject*, Publication> publications;

  // One service as the browser reports it: once per network interface and
  // address family it is seen on, each resolved on its own.
  using Where = std::pair<AvahiIfIndex, AvahiProtocol>;
  struct Service {
    std::string name, type, domain;
    std::map<Where, std::optional<TFoundGame>> seen;
  };
  std::map<QString, Service> services;
  std::vector<TFoundGame> shown;

  struct Request {
    QString key;
    Where where;
    bool retry = false;
  };
  // Services seen for the first time, newest first: a game that has just
  // appeared does not wait behind a crowd of older ones that never resolve.
  std::deque<Request> fresh;
  // Those whose first resolution failed or ran out of time, once more, later
  // and with the daemon's own time, so that a slow but real host is listed too.
  struct Retry {
    Request request;
    qint64 notBefore;  // QDeadlineTimer's clock, ms
  };
  std::deque<Retry> retries;
  struct Active {
    Request request;
    QTimer* timer;
  };
  std::map<AvahiServiceResolver*, Active> active;
  bool pumpPending = false;
  QTimer* retryTimer = nullptr;

  // Resolutions at once: many, since one that never answers holds its place
  // until its time is up; the daemon allows a client 1024 objects.
  static constexpr int MaxResolving = 64;
  // Retries, which wait longest, never take more than half of them: a game
  // that has just appeared always finds a place within a second.
  static constexpr int MaxRetrying = MaxResolving / 2;
  int retrying = 0;
  // A first resolution's time: a host that is there answers within a few
  // hundred ms. The retry gets the daemon's own time (about 5 s) and more.
  static constexpr int FirstResolveMs = 1000;
  static constexpr int RetryResolveMs = 6000;
  static constexpr int RetryAfterMs = 3000;

  void tell(const QString& reason) {
    sink_.unavailable(reason);
    if (told) return;
    told = true;
    qInfo("%s", qPrintable(logText(":log.unavailable").arg(reason)));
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
        QTimer::singleShot(10000, this, [this] { start(); });
        return;
    }
  }

  void startClient() {
    int error = 0;
    client = avahi_client_new(QtAvahiPoll(), AVAHI_CLIENT_NO_FAIL, &Worker::onClient, this, &error);
    if (!client) tell(QString::fromUtf8(avahi_strerror(error)));
  }

  // The daemon went away: everything of the old client is gone with it.
  void restart() {
    for (auto& [resolver, a] : active) delete a.timer;
    active.clear();
    retrying = 0;
    if (client) avahi_client_free(client);
    client = nullptr;
    browser = nullptr;
    for (auto& [owner, p] : publications) {
      p.group = nullptr;
      p.established = false;
    }
    fresh.clear();
    retries.clear();
    services.clear();
    std::vector<TFoundGame> gone;
    gone.swap(shown);
    for (const TFoundGame& g : gone) sink_.gone(g.key);
    startClient();
  }

  static void onClient(AvahiClient* c, AvahiClientState state, void* self) {
    auto* d = static_cast<Worker*>(self);
    switch (state) {
      case AVAHI_CLIENT_S_RUNNING:
        d->client = c;
        d->sink_.unavailable(QString());
        if (!d->browser)
          d->browser = avahi_service_browser_new(c, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, GameServiceType, nullptr,
                                                 AvahiLookupFlags(0), &Worker::onBrowse, d);
        if (!d->browser) d->tell(QString::fromUtf8(avahi_strerror(avahi_client_errno(c))));
        for (auto& [owner, p] : d->publications)
          if (!p.group || !p.established) d->announce(p);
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
          QTimer::singleShot(0, d, [d] { d->restart(); });
        } else {
          d->tell(QString::fromUtf8(avahi_strerror(avahi_client_errno(c))));
        }
        break;
    }
  }

  // --- Publishing ---

  void announce(Publication& p) {
    if (!client || avahi_client_get_state(client) != AVAHI_CLIENT_S_RUNNING) return;
    if (!p.group) p.group = avahi_entry_group_new(client, &Worker::onGroup, this);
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
    auto* d = static_cast<Worker*>(self);
    auto it = std::find_if(d->publications.begin(), d->publications.end(),
                           [g](const auto& entry) { return entry.second.group == g; });
    if (it == d->publications.end()) return;  // still being made: the state comes again
    const QObject* owner = it->first;
    Publication& p = it->second;
    switch (state) {
      case AVAHI_ENTRY_GROUP_ESTABLISHED:
        p.established = true;
        d->sink_.publishedAs(owner, p.generation, p.name);
        break;
      case AVAHI_ENTRY_GROUP_COLLISION:
        // Someone else on the network has the name: take the next and try again.
        rename(p);
        QTimer::singleShot(0, d, [d, owner, generation = p.generation] {
          auto again = d->publications.find(owner);
          if (again != d->publications.end() && again->second.generation == generation) d->announce(again->second);
        });
        break;
      case AVAHI_ENTRY_GROUP_FAILURE:
        d->failedToPublish(avahi_entry_group_get_client(g));
        break;
      default:
        break;
    }
  }

  // --- Browsing ---

  static QString keyOf(const char* name, const char* domain) {
    return QString::fromUtf8(domain) + QLatin1Char('\n') + QString::fromUtf8(name);
  }

  static void onBrowse(AvahiServiceBrowser*, AvahiIfIndex iface, AvahiProtocol protocol, AvahiBrowserEvent event,
                       const char* name, const char* type, const char* domain, AvahiLookupResultFlags, void* self) {
    auto* d = static_cast<Worker*>(self);
    if (event == AVAHI_BROWSER_NEW) {
      const QString key = keyOf(name, domain);
      Service& s = d->services[key];
      s.name = name;
      s.type = type;
      s.domain = domain;
      s.seen[{iface, protocol}];
      d->fresh.push_front({key, {iface, protocol}});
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
    QTimer::singleShot(0, this, [this] {
      pumpPending = false;
      pump();
    });
  }

  // Still wanted: the service is still seen there, and not being resolved.
  bool wanted(const Request& r) const {
    auto it = services.find(r.key);
    if (it == services.end()) return false;
    auto where = it->second.seen.find(r.where);
    return where != it->second.seen.end() && !where->second;
  }

  void pump() {
    const qint64 now = QDeadlineTimer::current().deadline();
    while (int(active.size()) < MaxResolving && client) {
      Request r;
      if (!fresh.empty()) {
        r = fresh.front();
        fresh.pop_front();
      } else if (!retries.empty() && retries.front().notBefore <= now && retrying < MaxRetrying) {
        r = retries.front().request;
        retries.pop_front();
      } else {
        break;
      }
      if (!wanted(r)) continue;
      const Service& s = services.find(r.key)->second;
      AvahiServiceResolver* resolver =
          avahi_service_resolver_new(client, r.where.first, r.where.second, s.name.c_str(), s.type.c_str(),
                                     s.domain.c_str(), AVAHI_PROTO_UNSPEC, AvahiLookupFlags(0), &Worker::onResolved,
                                     this);
      if (!resolver) continue;
      auto* timer = new QTimer(this);
      timer->setSingleShot(true);
      connect(timer, &QTimer::timeout, this, [this, resolver] { giveUp(resolver); });
      timer->start(r.retry ? RetryResolveMs : FirstResolveMs);
      active[resolver] = {r, timer};
      if (r.retry) ++retrying;
    }
    if (!retries.empty() && int(active.size()) < MaxResolving && retrying < MaxRetrying)
      retryTimer->start(int(std::max<qint64>(0, retries.front().notBefore - now)));
  }

  // A resolution that failed or took too long: once more later, then it waits
  // for the browser to report the service anew.
  void giveUp(AvahiServiceResolver* resolver) {
    auto it = active.find(resolver);
    if (it == active.end()) return;
    const Request r = it->second.request;
    it->second.timer->deleteLater();
    active.erase(it);
    if (r.retry) --retrying;
    avahi_service_resolver_free(resolver);
    if (!r.retry) {
      Request again = r;
      again.retry = true;
      retries.push_back({again, QDeadlineTimer::current().deadline() + RetryAfterMs});
    }
    schedulePump();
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
    auto* d = static_cast<Worker*>(self);
    if (event != AVAHI_RESOLVER_FOUND) return d->giveUp(r);
    auto it = d->active.find(r);
    if (it != d->active.end()) {
      if (it->second.request.retry) --d->retrying;
      delete it->second.timer;
      d->active.erase(it);
    }
    if (address && speaksOurProtocol(txt)) {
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
        sink_.gone(key);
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
    sink_.found(*pick);
  }

  void lost(const QString& key, const Where& where) {
    auto it = services.find(key);
    if (it == services.end()) return;
    it->second.seen.erase(where);
    show(it->second, key);
    if (it->second.seen.empty()) services.erase(it);
  }

 public:
  // On the worker's thread, where its timers are to live.
  void init() {
    retryTimer = new QTimer(this);
    retryTimer->setSingleShot(true);
    connect(retryTimer, &QTimer::timeout, this, [this] { pump(); });
    start();
  }
};

}  // namespace

// The window's side: posts to the worker and keeps what the worker last said,
// so that every question the window asks is answered at once.
struct TDiscovery::Impl {
  TDiscovery* q;
  QThread* thread = nullptr;
  Worker* worker = nullptr;
  QString unavailable;
  std::vector<TFoundGame> shown;  // as the worker showed them, in order
  struct Published {
    quint64 generation = 0;
    QString name;  // empty until the daemon established it
  };
  std::map<const QObject*, Published> published;
  quint64 generations = 0;
  std::set<QObject*> watched;  // owners whose end withdraws their game

  // Where the worker posts to; closed when TDiscovery goes, so that a worker
  // still blocked in a call to a hung daemon then posts to nobody.
  std::shared_ptr<TReturnAddress> home;

  // A sink function that runs f on the window's thread, with its arguments.
  template <typename... Args, typename F>
  std::function<void(Args...)> toWindow(F f) {
    return [home = home, f](Args... args) { home->Post([f, args...] { f(args...); }); };
  }

  explicit Impl(TDiscovery* owner) : q(owner), home(std::make_shared<TReturnAddress>(owner)) {
    Worker::Sink sink;
    sink.unavailable = toWindow<QString>([this](const QString& why) {
      unavailable = why;
      emit q->AvailabilityChanged();
    });
    sink.found = toWindow<TFoundGame>([this](const TFoundGame& g) {
      auto row = std::find_if(shown.begin(), shown.end(), [&](const TFoundGame& s) { return s.key == g.key; });
      if (row == shown.end()) shown.push_back(g);
      else *row = g;
      emit q->GameFound(g);
    });
    sink.gone = toWindow<QString>([this](const QString& key) {
      auto row = std::find_if(shown.begin(), shown.end(), [&](const TFoundGame& s) { return s.key == key; });
      if (row == shown.end()) return;
      shown.erase(row);
      emit q->GameGone(key);
    });
    sink.publishedAs = toWindow<const QObject*, quint64, QString>(
        [this](const QObject* owner, quint64 generation, const QString& name) {
          auto it = published.find(owner);
          // Withdrawn or published anew meanwhile: not the game it speaks of.
          if (it == published.end() || it->second.generation != generation) return;
          it->second.name = name;
          emit q->PublishedAs(const_cast<QObject*>(owner), name);
        });
    thread = new QThread;
    thread->setObjectName(QStringLiteral("discovery"));
    worker = new Worker(std::move(sink));
    worker->moveToThread(thread);
    toWorker = std::make_shared<TReturnAddress>(worker);
    thread->start();
    post([w = worker] { w->init(); });
  }

  ~Impl() {
    home->Close();
    // The worker says goodbye to the daemon (its publications go at once
    // rather than when the daemon notices the end), but a hung daemon does
    // not hold up the end: it sees the connection close instead.
    post([w = worker] {
      delete w;
      QThread::currentThread()->quit();
    });
    toWorker->Close();  // nothing more for a worker that is going
    if (thread->wait(QDeadlineTimer(500))) delete thread;
    else abandoned = thread;  // left to the process's end, blocked in the daemon's call
  }

  // The worker's own address: the window's thread posts to it.
  std::shared_ptr<TReturnAddress> toWorker;

  template <typename F>
  void post(F f) {
    toWorker->Post(std::move(f));
  }
};

TDiscovery::TDiscovery() : d(std::make_unique<Impl>(this)) {}

void TDiscovery::Publish(QObject* owner, const QString& playerName, uint16_t port) {
  const quint64 generation = ++d->generations;
  d->published[owner] = {generation, QString()};
  d->post([w = d->worker, owner, generation, name = ServiceNameFor(playerName), port] {
    w->publish(owner, generation, name, port);
  });
  if (d->watched.insert(owner).second)
    connect(owner, &QObject::destroyed, this, [this, owner] {
      d->watched.erase(owner);
      Withdraw(owner);
    });
}

void TDiscovery::Withdraw(QObject* owner) {
  if (!d->published.erase(owner)) return;
  d->post([w = d->worker, owner] { w->withdraw(owner); });
}

QString TDiscovery::PublishedName(const QObject* owner) const {
  auto it = d->published.find(owner);
  return it != d->published.end() ? it->second.name : QString();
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
