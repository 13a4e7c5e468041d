#include "app/settings.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QStringDecoder>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

// The file is an INI file, in the form Qt's QSettings writes (earlier versions
// of this program kept it with QSettings, so a player's old file reads on):
//
//   [player]
//   name=Marieke
//
// It is read and written here rather than by QSettings because the file is
// outside input: QSettings reads whatever the path names (a FIFO blocks it for
// good, 100 MB are read whole), gives up on every line after a stray quote and
// then writes the file back without them, replaces a symbolic link by a file
// of its own, and turns "@Variant(...)" values into arbitrary Qt types.
namespace Settings {
namespace {

// A settings file is a few hundred bytes; what lies beyond this is not read.
constexpr qint64 MaxFileBytes = 1 << 20;
// Symbolic links followed before a path is given up as a loop.
constexpr int MaxLinks = 40;

// "section/key" -> value, in the order QSettings writes them (sorted).
using Entries = std::map<QString, QString>;

enum class FileState {
  Missing,     // no file yet: the defaults hold, and a write makes one
  Read,        // read whole and understood line by line
  Salvaged,    // read (or its first MaxFileBytes), with lines that made no sense
  NotRegular,  // a FIFO, device, folder...: neither read nor written over
  Unreadable,  // a regular file that cannot be read: not written over either
};

struct Loaded {
  FileState state = FileState::Missing;
  Entries entries;
  QString why;  // for the stderr line, when the state is not Missing or Read
};

QString configFile() {
  // $XDG_CONFIG_HOME or ~/.config, read each time: the tests change it.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/vierkolom/vierkolom.conf");
}

QByteArray local(const QString& path) { return QFile::encodeName(path); }

// The file that a path ends in after its symbolic links; the path itself
// when it is no link or names nothing yet. Empty for a loop.
QByteArray finalTarget(QByteArray path) {
  for (int i = 0; i < MaxLinks; ++i) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char target[4096];
    const ssize_t n = ::readlink(path.constData(), target, sizeof target - 1);
    if (n < 0) return {};
    target[n] = 0;
    if (target[0] == '/') {
      path = QByteArray(target, n);
    } else {
      const int slash = path.lastIndexOf('/');
      path = (slash < 0 ? QByteArray() : path.left(slash + 1)) + QByteArray(target, n);
    }
  }
  return {};
}

// Said on stderr once a process for each kind of trouble, so that a player who
// starts the program from a terminal learns why a choice is not kept, and the
// log does not fill with the same line at every value read.
void sayOnce(bool& said, const QString& line) {
  if (said) return;
  said = true;
  std::fprintf(stderr, "vierkolom: %s\n", qPrintable(line));
}
bool saidNotRegular = false;
bool saidUnreadable = false;
bool saidWriteFailed = false;

// --- Reading ---

bool isHexDigit(char16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
uint hexValue(char16_t c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// One value as QSettings writes it: quoted stretches, backslash escapes, and a
// ';' outside quotes starting a comment. False when it does not make sense.
bool unescape(QStringView text, QString& value) {
  value.clear();
  bool quoted = false;
  qsizetype i = 0;
  qsizetype end = text.size();
  while (i < end && text[i].isSpace()) ++i;
  QString out;
  qsizetype lastSignificant = 0;  // trailing spaces outside quotes are not the value's
  for (; i < end; ++i) {
    const QChar c = text[i];
    if (c == '"') {
      quoted = !quoted;
      lastSignificant = out.size();
      continue;
    }
    if (!quoted && c == ';') break;
    if (c != '\\') {
      out += c;
      if (quoted || !c.isSpace()) lastSignificant = out.size();
      continue;
    }
    if (++i >= end) return false;
    const QChar e = text[i];
    switch (e.unicode()) {
      case 'a': out += QChar('\a'); break;
      case 'b': out += QChar('\b'); break;
      case 'f': out += QChar('\f'); break;
      case 'n': out += QChar('\n'); break;
      case 'r': out += QChar('\r'); break;
      case 't': out += QChar('\t'); break;
      case 'v': out += QChar('\v'); break;
      case '"': case '\\': case '\'': case '?': out += e; break;
      case 'x': {
        uint code = 0;
        qsizetype digits = 0;
        while (i + 1 < end && isHexDigit(text[i + 1].unicode()) && digits < 4) {
          code = code * 16 + hexValue(text[++i].unicode());
          ++digits;
        }
        if (digits == 0) return false;
        out += QChar(char16_t(code));
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          uint code = uint(e.unicode() - '0');
          for (int n = 0; n < 2 && i + 1 < end && text[i + 1] >= '0' && text[i + 1] <= '7'; ++n)
            code = code * 8 + uint(text[++i].unicode() - '0');
          out += QChar(char16_t(code));
          break;
        }
        return false;
    }
    lastSignificant = out.size();
  }
  if (quoted) return false;
  out.truncate(lastSignificant);
  // QSettings' marks for types: a doubled '@' is a plain '@'; anything else
  // (@Variant, @ByteArray, @Rect...) is not a value this program wrote, and is
  // never turned into one.
  if (out.startsWith('@')) {
    if (!out.startsWith(QLatin1String("@@"))) return false;
    out.remove(0, 1);
  }
  value = out;
  return true;
}

bool plainKey(QStringView key) {
  if (key.isEmpty() || key.size() > 64) return false;
  for (QChar c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
          c == '.'))
      return false;
  return true;
}

// Every line that makes sense is kept; whether any did not is returned.
bool parse(const QByteArray& bytes, Entries& entries) {
  bool faults = false;
  QString section;
  bool sectionOk = true;
  for (qsizetype start = 0; start < bytes.size();) {
    qsizetype stop = bytes.indexOf('\n', start);
    if (stop < 0) stop = bytes.size();
    const QByteArrayView raw(bytes.constData() + start, stop - start);
    start = stop + 1;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString line = QString(utf8(raw)).trimmed();
    if (utf8.hasError()) {
      faults = true;
      continue;
    }
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
    if (line.startsWith('[')) {
      const QString name = line.endsWith(']') ? line.mid(1, line.size() - 2).trimmed() : QString();
      sectionOk = plainKey(name);
      if (!sectionOk) faults = true;
      section = name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ? QString() : name;
      continue;
    }
    const qsizetype eq = line.indexOf('=');
    QString value;
    const QString key = line.left(eq).trimmed();
    if (eq < 0 || !sectionOk || !plainKey(key) || !unescape(QStringView(line).mid(eq + 1), value)) {
      faults = true;
      continue;
    }
    entries[section.isEmpty() ? key : section + '/' + key] = value;
  }
  return faults;
}

// Never blocks: what is not a regular file is not opened for reading (and is
// opened without waiting where the check and the open race), and no more than
// MaxFileBytes are read.
Loaded load(const QString& path) {
  Loaded result;
  const QByteArray name = local(path);
  struct stat st {};
  if (::stat(name.constData(), &st) != 0) {
    if (errno == ENOENT) return result;
    result.state = FileState::Unreadable;
    result.why = QString::fromLocal8Bit(std::strerror(errno));
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.state = FileState::NotRegular;
    return result;
  }
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    result.state = FileState::Unreadable;
    result.why = QString::fromLocal8Bit(std::strerror(errno));
    return result;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    result.state = FileState::NotRegular;
    return result;
  }
  QByteArray bytes;
  bytes.resize(qsizetype(std::min<qint64>(st.st_size, MaxFileBytes) + 1));
  qsizetype have = 0;
  while (have < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.state = FileState::Unreadable;
      result.why = QString::fromLocal8Bit(std::strerror(errno));
      ::close(fd);
      return result;
    }
    if (n == 0) break;
    have += n;
  }
  ::close(fd);
  bytes.truncate(have);
  bool tooLong = false;
  if (bytes.size() > MaxFileBytes) {
    // Only whole lines of the first MaxFileBytes.
    tooLong = true;
    bytes.truncate(MaxFileBytes);
    bytes.truncate(std::max<qsizetype>(0, bytes.lastIndexOf('\n')));
  }
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  const bool faults = parse(bytes, result.entries);
  result.state = faults || tooLong ? FileState::Salvaged : FileState::Read;
  if (tooLong) result.why = QStringLiteral("larger than %1 bytes").arg(MaxFileBytes);
  else if (faults) result.why = QStringLiteral("lines that are not settings");
  return result;
}

// --- Writing ---

QByteArray escape(const QString& value) {
  QString text = value;
  if (text.startsWith('@')) text.prepend('@');
  QByteArray out;
  bool quotes = false;
  bool hexFollows = false;  // after \x, a hex digit would be read as part of it
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = text[i].unicode();
    if (u == ';' || u == ',' || u == '=') quotes = true;
    if (hexFollows && isHexDigit(u)) {
      out += "\\x" + QByteArray::number(u, 16);
      continue;
    }
    hexFollows = false;
    switch (u) {
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\v': out += "\\v"; break;
      case '"': case '\\': out += '\\'; out += char(u); break;
      default:
        if (u < 0x20 || u == 0x7f) {
          out += "\\x" + QByteArray::number(u, 16);
          hexFollows = true;
        } else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
          out += QStringView(text).mid(i, 2).toUtf8();
          ++i;
        } else {
          out += QStringView(text).mid(i, 1).toUtf8();
        }
    }
  }
  if (quotes || out.startsWith(' ') || out.endsWith(' ')) out = '"' + out + '"';
  return out;
}

QByteArray render(const Entries& entries) {
  QByteArray out;
  QString section = QStringLiteral("\n");  // no section has this name
  for (const auto& [path, value] : entries) {
    const qsizetype slash = path.lastIndexOf('/');
    const QString s = slash < 0 ? QStringLiteral("General") : path.left(slash);
    if (s != section) {
      if (!out.isEmpty()) out += '\n';
      out += '[' + s.toUtf8() + "]\n";
      section = s;
    }
    out += path.mid(slash + 1).toUtf8() + '=' + escape(value) + '\n';
  }
  return out;
}

bool writeAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// Replaces target by the bytes, whole or not at all: a new file in the same
// folder, renamed over it. Keeps the old file's mode (and owner, for root).
// Returns the reason it could not, or an empty string.
QString replaceFile(const QByteArray& target, const QByteArray& bytes) {
  struct stat old {};
  const bool existed = ::stat(target.constData(), &old) == 0;
  if (existed && !S_ISREG(old.st_mode)) return QStringLiteral("it is not a regular file");
  const int slash = target.lastIndexOf('/');
  const QByteArray folder = slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : target.left(slash);
  if (!existed) QDir().mkpath(QFile::decodeName(folder));
  QByteArray temp = target + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
  bool ok = writeAll(fd, bytes);
  int error = ok ? 0 : errno;
  if (ok && existed) {
    ::fchmod(fd, old.st_mode & 07777);
    if (::geteuid() == 0) (void)!::fchown(fd, old.st_uid, old.st_gid);
  } else if (ok) {
    ::fchmod(fd, 0644);
  }
  if (ok && ::fsync(fd) != 0) ok = false, error = errno;
  if (::close(fd) != 0 && ok) ok = false, error = errno;
  if (ok && ::rename(temp.constData(), target.constData()) != 0) ok = false, error = errno;
  if (!ok) {
    ::unlink(temp.constData());
    return QString::fromLocal8Bit(std::strerror(error ? error : EIO));
  }
  return {};
}

// What can be read now, with a damaged file moved aside and what was read
// from it written back, so that it is said (and the old file kept) once.
Loaded current() {
  const QString path = configFile();
  Loaded l = load(path);
  switch (l.state) {
    case FileState::Missing:
    case FileState::Read:
      break;
    case FileState::NotRegular:
      sayOnce(saidNotRegular, QStringLiteral("%1 is not a regular file: settings are neither read from it nor "
                                             "written to it").arg(path));
      break;
    case FileState::Unreadable:
      sayOnce(saidUnreadable, QStringLiteral("cannot read %1 (%2): settings are not written over it")
                                  .arg(path, l.why));
      break;
    case FileState::Salvaged: {
      const QByteArray target = finalTarget(local(path));
      const QByteArray aside = target + ".bad";
      if (target.isEmpty() || ::rename(target.constData(), aside.constData()) != 0) {
        const QString error = QString::fromLocal8Bit(std::strerror(target.isEmpty() ? ELOOP : errno));
        sayOnce(saidWriteFailed, QStringLiteral("%1 has %2, and could not be moved aside: %3").arg(path, l.why, error));
        break;
      }
      const QString failed = l.entries.empty() ? QString() : replaceFile(target, render(l.entries));
      std::fprintf(stderr, "vierkolom: %s has %s; moved aside to %s, %d settings kept%s\n", qPrintable(path),
                   qPrintable(l.why), aside.constData(), int(l.entries.size()),
                   failed.isEmpty() ? "" : qPrintable(QStringLiteral(" (but not written: %1)").arg(failed)));
      l.state = FileState::Read;
      break;
    }
  }
  return l;
}

QString text(const char* key) {
  const Loaded l = current();
  auto it = l.entries.find(QLatin1String(key));
  return it == l.entries.end() ? QString() : it->second;
}

void set(std::initializer_list<std::pair<const char*, QString>> values) {
  Loaded l = current();
  if (l.state == FileState::NotRegular || l.state == FileState::Unreadable) return;  // said by current()
  for (const auto& [key, value] : values) l.entries[QLatin1String(key)] = value;
  const QString path = configFile();
  const QByteArray target = finalTarget(local(path));
  const QString failed = target.isEmpty() ? QStringLiteral("too many symbolic links") : replaceFile(target, render(l.entries));
  if (failed.isEmpty()) {
    saidWriteFailed = false;  // a later failure is news again
    return;
  }
  sayOnce(saidWriteFailed, QStringLiteral("could not write %1: %2").arg(path, failed));
}

}  // namespace

QString FileName() { return configFile(); }

// Written at once: a copy that is killed keeps what the player chose.
QString PlayerName() { return text("player/name"); }
void SetPlayerName(const QString& name) { set({{"player/name", name}}); }

QString Address() { return text("connect/address"); }
QString Port() { return text("connect/port"); }
void SetAddress(const QString& address, const QString& port) {
  set({{"connect/address", address}, {"connect/port", port}});
}
QString ListenPort() { return text("listen/port"); }
void SetListenPort(const QString& port) { set({{"listen/port", port}}); }

namespace {
// "true" and the like are on, "false", "0" and an empty value off; no value: `fallback`.
bool flag(const char* key, bool fallback) {
  const Loaded l = current();
  auto it = l.entries.find(QLatin1String(key));
  if (it == l.entries.end()) return fallback;
  const QString v = it->second.trimmed().toLower();
  return !(v.isEmpty() || v == QLatin1String("false") || v == QLatin1String("0"));
}
void setFlag(const char* key, bool on) { set({{key, on ? QStringLiteral("true") : QStringLiteral("false")}}); }
}  // namespace

bool Animation() { return flag("board/animation", true); }
void SetAnimation(bool on) { setFlag("board/animation", on); }

bool Analysis() { return flag("board/analysis", false); }
void SetAnalysis(bool on) { setFlag("board/analysis", on); }

int ComputerLevel(int fallback) {
  bool ok = false;
  const int level = text("computer/level").trimmed().toInt(&ok);
  return ok ? level : fallback;
}
void SetComputerLevel(int level) { set({{"computer/level", QString::number(level)}}); }

namespace {

bool flag(const char* key) {
  const QString v = text(key).trimmed().toLower();
  return v == QLatin1String("true") || v == QLatin1String("1");
}
QString flagText(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

QString SecondPlayerName() { return text("player/second"); }
void SetSecondPlayerName(const QString& name) { set({{"player/second", name}}); }

bool ComputerBegins() { return flag("computer/begins"); }
void SetComputerBegins(bool on) { set({{"computer/begins", flagText(on)}}); }
bool AlternateFirstMove() { return flag("game/alternate"); }
void SetAlternateFirstMove(bool on) { set({{"game/alternate", flagText(on)}}); }

namespace {

// One key per opponent in [statistics], so that two copies counting against
// different opponents at once keep both: a key from a hash of the name (a key
// holds only plain characters), the value "won drawn lost name". An empty
// value is an opponent forgotten by a reset.
const QString kTallies = QStringLiteral("statistics/");

QByteArray tallyKey(const QString& opponent) {
  const QByteArray hash = QCryptographicHash::hash(opponent.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return (kTallies + QLatin1Char('o')).toLatin1() + hash;
}

struct TallyEntry {
  QString opponent;
  TTally tally;
};
std::optional<TallyEntry> parseTally(const QString& value) {
  const QStringList parts = value.split(QLatin1Char(' '));
  if (parts.size() < 4) return std::nullopt;
  int counts[3];
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    counts[i] = parts[i].toInt(&ok);
    if (!ok || counts[i] < 0) return std::nullopt;
  }
  return TallyEntry{value.section(QLatin1Char(' '), 3), {counts[0], counts[1], counts[2]}};
}

}  // namespace

TTally Tally(const QString& opponent) {
  const auto entry = parseTally(text(tallyKey(opponent).constData()));
  return entry && entry->opponent == opponent ? entry->tally : TTally{};
}
void SetTally(const QString& opponent, const TTally& tally) {
  const QString value = QStringLiteral("%1 %2 %3 ").arg(tally.won).arg(tally.drawn).arg(tally.lost) + opponent;
  set({{tallyKey(opponent).constData(), value}});
}
QStringList TalliedOpponents() {
  QStringList out;
  for (const auto& [key, value] : current().entries)
    if (key.startsWith(kTallies))
      if (const auto entry = parseTally(value)) out << entry->opponent;
  return out;
}
void ResetTallies() {
  for (const QString& opponent : TalliedOpponents()) set({{tallyKey(opponent).constData(), QString()}});
}

}  // namespace Settings
