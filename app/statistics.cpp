#include "app/statistics.h"

#include <QCollator>
#include <algorithm>

#include "text/captions.h"
#include "text/visibletext.h"

namespace Statistics {
namespace {

// Every id starts with its kind, so a network player named like a level is
// still a network player.
const QString kLevel = QStringLiteral("level-");
const QString kTwoPlayers = QStringLiteral("two-players");
const QString kNetwork = QStringLiteral("network-");

}  // namespace

QString ComputerId(int level) { return kLevel + QString::number(level); }
QString TwoPlayersId() { return kTwoPlayers; }
QString NetworkId(const QString& opponentName) { return kNetwork + opponentName; }

void Record(const QString& id, TGameResult result, int delta) {
  if (result == grNone) return;
  Settings::ChangeTally(id, [result, delta](Settings::TTally& t) {
    int& count = result == grWon ? t.won : result == grLost ? t.lost : t.drawn;
    // In 64 bits: a count at the top plus one would overflow an int.
    count = int(std::clamp<qint64>(qint64(count) + delta, 0, Settings::MaxCount));
  });
}

void ResetAll() { Settings::ResetTallies(); }

QList<TRow> Rows() {
  struct Keyed {
    int group;     // 0 computer, 1 two players, 2 network
    int level;     // the computer's
    TRow row;
  };
  QList<Keyed> all;
  for (const auto& [id, tally] : Settings::AllTallies()) {
    if (id.startsWith(kLevel)) {
      bool ok = false;
      const int level = id.mid(kLevel.size()).toInt(&ok);
      if (!ok) continue;  // not one this program wrote
      all.append({0, level, {Caption("TStatisticsDialog", ":computer").arg(level), tally}});
    } else if (id == kTwoPlayers) {
      all.append({1, 0, {Caption("TStatisticsDialog", ":twoplayers"), tally}});
    } else if (id.startsWith(kNetwork)) {
      // The file may have been edited by hand: shown as any received name is.
      all.append({2, 0, {VisibleLine(id.mid(kNetwork.size()), MaxNameLength), tally}});
    }
  }
  QCollator byName;
  byName.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(all.begin(), all.end(), [&byName](const Keyed& a, const Keyed& b) {
    if (a.group != b.group) return a.group < b.group;
    if (a.level != b.level) return a.level < b.level;
    return byName.compare(a.row.name, b.row.name) < 0;
  });
  QList<TRow> rows;
  for (const Keyed& k : all) rows.append(k.row);
  return rows;
}

}  // namespace Statistics
