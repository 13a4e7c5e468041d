/*
 * Maps cursor numbers to Qt cursors and keeps at most one of them as the application's override
 * cursor, with current recording which number is in force.
 */
#include "platform/screencursor.h"

#include <QGuiApplication>
#include <map>

namespace Screen {
namespace {
std::map<int, QCursor>& table() {
  static std::map<int, QCursor> cursors;
  return cursors;
}
int current = crDefault;
}  // namespace

void RegisterCursor(int id, const QCursor& cursor) { table()[id] = cursor; }

QCursor CursorFor(int id) {
  // Stock numbers are answered before the table is searched, so registering a cursor under one of
  // them has no effect here.
  switch (id) {
    case crSizeNS: return QCursor(Qt::SizeVerCursor);
    case crSizeWE: return QCursor(Qt::SizeHorCursor);
    case crDefault: return QCursor(Qt::ArrowCursor);
    default: break;
  }
  auto it = table().find(id);
  return it != table().end() ? it->second : QCursor(Qt::ArrowCursor);
}

void SetCursor(int id) {
  if (id == current) return;
  // Keep at most one override on Qt's stack so that crDefault always clears it.
  if (current != crDefault) QGuiApplication::restoreOverrideCursor();
  current = id;
  if (id != crDefault) QGuiApplication::setOverrideCursor(CursorFor(id));
}

int CurrentCursor() { return current; }

}  // namespace Screen
