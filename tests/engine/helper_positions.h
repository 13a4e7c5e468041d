// What the engine tests share: positions from move strings, and a table small
// enough that the tests stay quick under the sanitizers.
#pragma once

#include <QString>
#include <QtGlobal>

#include "engine/position.h"

namespace enginetest {

constexpr size_t kTableBytes = size_t{4} << 20;

// A position the test itself wrote down; a typo ends the test at once.
inline vk::engine::Position Parsed(const QString& moves) {
  const std::optional<vk::engine::Position> p = vk::engine::Position::Parse(moves.toStdString());
  if (!p) qFatal("not a position: %s", qPrintable(moves));
  return *p;
}

}  // namespace enginetest
