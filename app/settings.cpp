#include "app/settings.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QSet>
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
// How long a change waits for another copy's change to end. A write takes
// milliseconds; a copy that holds the lock this long hangs, and the change is
// written without it rather than never.
constexpr int LockWaitMs = 2000;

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
bool saidLockTimeout = false;

void (*beforeReplace)(const QByteArray& tempPath) = nullptr;
int fileReads = 0;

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
    // UTF-8, as this program and QSettings write it; a line that is not is
    // 8-bit text from before, read as Latin-1 the way Qt 5's QSettings read
    // it, and written back as UTF-8 with the next change.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString line = utf8(raw);
    if (utf8.hasError()) line = QString::fromLatin1(raw);
    line = line.trimmed();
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
  ++fileReads;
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

void makeFolderOf(const QByteArray& file) {
  const int slash = file.lastIndexOf('/');
  QDir().mkpath(QFile::decodeName(slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : file.left(slash)));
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

// Makes `aside` a second name of the damaged file at `target` before the new
// file replaces it: a hard link, so that there is a settings file at every
// moment; where the file system has none, a rename. False, with errno, when
// neither worked; `renamed` says whether target is gone for now.
bool keepAside(const QByteArray& target, const QByteArray& aside, bool& renamed) {
  renamed = false;
  if (::unlink(aside.constData()) != 0 && errno != ENOENT) return false;
  if (::link(target.constData(), aside.constData()) == 0) return true;
  if (::rename(target.constData(), aside.constData()) != 0) return false;
  renamed = true;
  return true;
}

// Replaces target by the bytes, whole or not at all: a new file in the same
// folder, renamed over it. Keeps the old file's mode (and owner, for root).
// With `keepOldAs`, the old file gets that name too, but only once the new
// one is written whole: on a full disk nothing changes. Returns the reason
// it could not, or an empty string.
QString replaceFile(const QByteArray& target, const QByteArray& bytes, const QByteArray& keepOldAs = {}) {
  struct stat old {};
  const bool existed = ::stat(target.constData(), &old) == 0;
  if (existed && !S_ISREG(old.st_mode)) return QStringLiteral("it is not a regular file");
  if (!existed) makeFolderOf(target);
  // mkostemp makes it 0600, and so it stays until it is in place: a write
  // that is killed leaves nobody else the player's name and statistics.
  QByteArray temp = target + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
  bool ok = writeAll(fd, bytes);
  int error = ok ? 0 : errno;
  if (ok && ::fsync(fd) != 0) ok = false, error = errno;
  if (ok && beforeReplace) beforeReplace(temp);
  bool renamedAside = false;
  if (ok && !keepOldAs.isEmpty() && !keepAside(target, keepOldAs, renamedAside)) ok = false, error = errno;
  if (ok && ::rename(temp.constData(), target.constData()) != 0) {
    ok = false, error = errno;
    if (renamedAside) ::rename(keepOldAs.constData(), target.constData());
  }
  if (ok) {
    // On the file that now has the settings' name: it was never readable by
    // others under its temporary one.
    ::fchmod(fd, existed ? old.st_mode & 07777 : 0644);
    if (existed && ::geteuid() == 0) (void)!::fchown(fd, old.st_uid, old.st_gid);
  }
  if (::close(fd) != 0 && ok && !renamedAside) ok = false, error = errno;
  if (!ok) {
    ::unlink(temp.constData());
    return QString::fromLocal8Bit(std::strerror(error ? error : EIO));
  }
  return {};
}

// --- Two copies, and a write that was killed ---

// Held around every read-modify-write: an flock on a file beside the settings
// file (not QSettings' ".lock", whose lock file means something else to an
// older copy). The lock ends with its holder's process, so a killed copy never
// blocks the next; one that hangs is waited for at most `waitMs`.
class WriteLock {
 public:
  WriteLock(const QByteArray& target, int waitMs) {
    if (target.isEmpty()) return;
    fd = ::open((target + ".flock").constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return;  // a folder that cannot be written: the write says why
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        held = true;
        return;
      }
      if (errno != EWOULDBLOCK && errno != EINTR) return;
      busy = true;
      if (deadline.hasExpired()) return;
      const struct timespec pause {0, 5'000'000};
      ::nanosleep(&pause, nullptr);
    }
  }
  ~WriteLock() {
    if (fd >= 0) ::close(fd);  // and the lock with it
  }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

  bool held = false;
  bool busy = false;  // another copy held it (and, when not held, still does)

 private:
  int fd = -1;
};

// A temporary file of a write to `name`: name + "." + the six letters or
// digits mkostemp puts in place of XXXXXX.
bool isTempName(const char* entry, const QByteArray& name) {
  const size_t n = size_t(name.size());
  if (std::strlen(entry) != n + 7 || std::strncmp(entry, name.constData(), n) != 0 || entry[n] != '.') return false;
  for (size_t i = n + 1; i < n + 7; ++i) {
    const char c = entry[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Removes what writes that were killed left in the config folder: regular
// files of this user's with the exact name of our temporary files, nothing
// else and nowhere else. Only while no other copy writes, since a copy's
// write under way has such a file too; a start that finds one writing leaves
// them for a later reading.
void removeLeftovers(const QString& path) {
  static QString doneFor;
  if (doneFor == path) return;
  const QByteArray file = local(path);
  const int slash = file.lastIndexOf('/');
  const QByteArray folder = file.left(slash);
  const QByteArray name = file.mid(slash + 1);
  const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) {
    doneFor = path;  // nothing there to remove
    return;
  }
  const WriteLock lock(finalTarget(file), 0);
  if (!lock.held && lock.busy) {
    ::close(dirFd);
    return;
  }
  doneFor = path;
  DIR* dir = ::fdopendir(dirFd);
  if (!dir) {
    ::close(dirFd);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (!isTempName(entry->d_name, name)) continue;
    struct stat st {};
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

// Writes l's entries over the file l was read from. A damaged file is moved
// aside (vierkolom.conf.bad) in the same step, once they are written whole,
// so that it is said (and the old file kept) once, and a full disk loses
// nothing. True when written.
bool writeBack(const QString& path, Loaded& l) {
  const QByteArray target = finalTarget(local(path));
  const bool damaged = l.state == FileState::Salvaged;
  const QByteArray aside = target + ".bad";
  const QString failed = target.isEmpty() ? QStringLiteral("too many symbolic links")
                                          : replaceFile(target, render(l.entries), damaged ? aside : QByteArray());
  if (!failed.isEmpty()) {
    if (damaged)
      sayOnce(saidWriteFailed, QStringLiteral("%1 has %2, and is left as it is until what could be read from it "
                                              "can be written: %3").arg(path, l.why, failed));
    else
      sayOnce(saidWriteFailed, QStringLiteral("could not write %1: %2").arg(path, failed));
    return false;
  }
  if (damaged)
    std::fprintf(stderr, "vierkolom: %s has %s; moved aside to %s, %d settings kept\n", qPrintable(path),
                 qPrintable(l.why), aside.constData(), int(l.entries.size()));
  saidWriteFailed = false;  // a later failure is news again
  l.state = FileState::Read;
  return true;
}

// What can be read now, with a damaged file mended on the way. `locked`: the
// caller holds the write lock; otherwise it is taken here to mend the file,
// which is then read again (another copy may have mended it meanwhile).
Loaded current(bool locked = false) {
  const QString path = configFile();
  if (!locked) removeLeftovers(path);  // its own lock would wait for the caller's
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
    case FileState::Salvaged:
      if (!locked) {
        const WriteLock lock(finalTarget(local(path)), LockWaitMs);
        return current(true);
      }
      writeBack(path, l);
      break;
  }
  return l;
}

QString text(const char* key) {
  const Loaded l = current();
  auto it = l.entries.find(QLatin1String(key));
  return it == l.entries.end() ? QString() : it->second;
}

// Reads, lets `change` alter the entries and writes them back, under the lock.
void update(const std::function<void(Entries&)>& change) {
  const QString path = configFile();
  removeLeftovers(path);
  const QByteArray target = finalTarget(local(path));
  if (!target.isEmpty()) makeFolderOf(target);  // for the lock's file
  const WriteLock lock(target, LockWaitMs);
  if (!lock.held && lock.busy)
    sayOnce(saidLockTimeout, QStringLiteral("another copy of the program has been writing %1 for over %2 s: "
                                            "written without waiting for it").arg(path).arg(LockWaitMs / 1000));
  Loaded l = current(true);
  if (l.state == FileState::NotRegular || l.state == FileState::Unreadable) return;  // said by current()
  change(l.entries);
  writeBack(path, l);
}

void set(std::initializer_list<std::pair<const char*, QString>> values) {
  update([&values](Entries& entries) {
    for (const auto& [key, value] : values) entries[QLatin1String(key)] = value;
  });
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

bool ClickAnywhere() { return flag("board/clickanywhere", false); }
void SetClickAnywhere(bool on) { setFlag("board/clickanywhere", on); }

QString Theme() { return text("board/theme"); }
void SetTheme(const QString& key) { set({{"board/theme", key}}); }

bool Sound() { return flag("sound/on", true); }
void SetSound(bool on) { setFlag("sound/on", on); }

bool Analysis() { return flag("board/analysis", false); }
void SetAnalysis(bool on) { setFlag("board/analysis", on); }

namespace {

int number(const char* key, int fallback) {
  bool ok = false;
  const int n = text(key).trimmed().toInt(&ok);
  return ok ? n : fallback;
}

}  // namespace

int ComputerLevel(int fallback) { return number("computer/level", fallback); }
void SetComputerLevel(int level) { set({{"computer/level", QString::number(level)}}); }

bool ShowLine() { return flag("analysis/line", false); }
void SetShowLine(bool on) { setFlag("analysis/line", on); }

PuzzleProgress Puzzles() {
  PuzzleProgress p;
  // A number that does not read is left out: the rest of the progress stays.
  for (const QString& n : text("puzzles/solved").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int i = n.trimmed().toInt(&ok);
    if (ok && i >= 0 && !p.solved.contains(i)) p.solved << i;
  }
  p.streak = std::max(0, number("puzzles/streak", 0));
  p.rating = std::clamp(number("puzzles/rating", 1000), 100, 3000);
  return p;
}
void SetPuzzles(const PuzzleProgress& progress) {
  QStringList solved;
  for (int i : progress.solved) solved << QString::number(i);
  set({{"puzzles/solved", solved.join(QLatin1Char(','))},
       {"puzzles/streak", QString::number(progress.streak)},
       {"puzzles/rating", QString::number(progress.rating)}});
}

int DemoLevel(int side, int fallback) { return number(side == 0 ? "demo/first" : "demo/second", fallback); }
void SetDemoLevels(int first, int second) {
  set({{"demo/first", QString::number(first)}, {"demo/second", QString::number(second)}});
}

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
// value is an opponent forgotten by a reset of an earlier version.
const QString kTallies = QStringLiteral("statistics/");

QString tallyKey(const QString& opponent) {
  const QByteArray hash = QCryptographicHash::hash(opponent.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return kTallies + QLatin1Char('o') + QLatin1String(hash);
}

// A count as written: digits only, at most MaxCount.
std::optional<int> parseCount(QStringView text) {
  if (text.isEmpty() || text.size() > 10) return std::nullopt;
  qint64 value = 0;
  for (QChar c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c.unicode() - '0');
  }
  if (value > MaxCount) return std::nullopt;
  return int(value);
}

// Entries that are not counts, each said once a process: a reading that
// meets any not said before says them in one line.
QSet<QString> saidAbsurd;
void sayAbsurd(const QStringList& fresh) {
  if (fresh.isEmpty()) return;
  std::fprintf(stderr, "vierkolom: %s has %d statistics %s not counts of games, left out: %s\n",
               qPrintable(configFile()), int(fresh.size()), fresh.size() == 1 ? "entry that is" : "entries that are",
               qPrintable(fresh.first().left(100) + (fresh.size() > 1 ? QStringLiteral(", ...") : QString())));
}

// The entry under `key`, when it is one this program could have written:
// three counts, a name, and the key that name hashes to. Anything else is left
// out, and noted in `absurd` when not said before: counting on from it would
// only carry the damage on.
std::optional<TOpponentTally> parseTally(const QString& key, const QString& value, QStringList& absurd) {
  if (value.isEmpty()) return std::nullopt;  // forgotten
  const QStringList parts = value.split(QLatin1Char(' '));
  std::optional<int> counts[3];
  for (int i = 0; i < 3 && i < parts.size(); ++i) counts[i] = parseCount(parts[i]);
  const QString opponent = value.section(QLatin1Char(' '), 3);
  if (!counts[0] || !counts[1] || !counts[2] || opponent.isEmpty() || tallyKey(opponent) != key) {
    const QString entry = key + QLatin1Char('=') + value;
    if (!saidAbsurd.contains(entry)) {
      saidAbsurd.insert(entry);
      absurd << entry;
    }
    return std::nullopt;
  }
  return TOpponentTally{opponent, {*counts[0], *counts[1], *counts[2]}};
}

TTally tallyIn(const Entries& entries, const QString& opponent) {
  const QString key = tallyKey(opponent);
  const auto it = entries.find(key);
  if (it == entries.end()) return {};
  QStringList absurd;
  const auto entry = parseTally(key, it->second, absurd);
  sayAbsurd(absurd);
  return entry ? entry->tally : TTally{};
}

QString tallyText(const QString& opponent, const TTally& tally) {
  return QStringLiteral("%1 %2 %3 ").arg(tally.won).arg(tally.drawn).arg(tally.lost) + opponent;
}

}  // namespace

TTally Tally(const QString& opponent) { return tallyIn(current().entries, opponent); }

void SetTally(const QString& opponent, const TTally& tally) {
  ChangeTally(opponent, [&tally](TTally& t) { t = tally; });
}

void ChangeTally(const QString& opponent, const std::function<void(TTally&)>& change) {
  update([&](Entries& entries) {
    TTally tally = tallyIn(entries, opponent);
    change(tally);
    entries[tallyKey(opponent)] = tallyText(opponent, tally);
  });
}

QList<TOpponentTally> AllTallies() {
  QList<TOpponentTally> out;
  const Entries entries = current().entries;
  // The map is sorted: the statistics are one stretch of it.
  QStringList absurd;
  for (auto it = entries.lower_bound(kTallies); it != entries.end() && it->first.startsWith(kTallies); ++it)
    if (auto entry = parseTally(it->first, it->second, absurd)) out.append(std::move(*entry));
  sayAbsurd(absurd);
  return out;
}

QStringList TalliedOpponents() {
  QStringList out;
  for (const TOpponentTally& t : AllTallies()) out << t.opponent;
  return out;
}

void ResetTallies() {
  update([](Entries& entries) {
    auto it = entries.lower_bound(kTallies);
    while (it != entries.end() && it->first.startsWith(kTallies)) it = entries.erase(it);
  });
}

void SetBeforeReplace(void (*hook)(const QByteArray& tempPath)) { beforeReplace = hook; }
int FileReads() { return fileReads; }

}  // namespace Settings
