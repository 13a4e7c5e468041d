// A settings file with many opponents' statistics, written at once, for the
// tests and benchmarks that need thousands of them (counting each game
// through the settings would write the file once per opponent).
#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "app/settings.h"
#include "app/statistics.h"

// The settings key an opponent's statistics are kept under.
inline QString StatisticsKeyOf(const QString& id) {
  return 'o' + QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// Replaces the settings file with a statistics group of these lines
// ("key=won drawn lost id"); false when it could not be written.
inline bool WriteStatisticsLines(const QStringList& lines) {
  const QString file = Settings::FileName();
  if (!QDir().mkpath(QFileInfo(file).path())) return false;
  QFile f(file);
  return f.open(QIODevice::WriteOnly) && f.write("[statistics]\n" + lines.join('\n').toUtf8() + '\n') > 0;
}

// `count` network opponents named "speler 0000", ..., the i-th with i won, 0
// drawn and 2 lost.
inline QStringList ManyOpponents(int count) {
  QStringList lines;
  for (int i = 0; i < count; ++i) {
    const QString id = Statistics::NetworkId(QStringLiteral("speler %1").arg(i, 4, 10, QLatin1Char('0')));
    lines << StatisticsKeyOf(id) + QStringLiteral("=%1 0 2 ").arg(i) + id;
  }
  return lines;
}
