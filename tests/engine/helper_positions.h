// What the engine tests share: positions from move strings, a table small
// enough that the tests stay quick under the sanitizers, the book's lines.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

#include "engine/book.h"
#include "engine/position.h"

namespace enginetest {

constexpr size_t kTableBytes = size_t{4} << 20;

// A position the test itself wrote down; a typo ends the test at once.
inline vk::engine::Position Parsed(const QString& moves) {
  const std::optional<vk::engine::Position> p = vk::engine::Position::Parse(moves.toStdString());
  if (!p) qFatal("not a position: %s", qPrintable(moves));
  return *p;
}

// Every line of the compiled-in book; a line that does not parse ends the test.
inline std::vector<vk::engine::BookLine> Lines() {
  const std::string_view book = vk::engine::BookText();
  std::vector<vk::engine::BookLine> lines;
  for (const QString& line : QString::fromLatin1(book.data(), qsizetype(book.size())).split('\n', Qt::SkipEmptyParts)) {
    const std::optional<vk::engine::BookLine> parsed = vk::engine::ParseBookLine(line.toStdString());
    if (!parsed) qFatal("not a book line: %s", qPrintable(line));
    lines.push_back(*parsed);
  }
  return lines;
}

}  // namespace enginetest
