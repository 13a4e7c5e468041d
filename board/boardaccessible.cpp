// The board as a screen reader sees it: a table of seven columns, each with
// its six cells from the top row down, named and stated as the board stands.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "board/boardaccess.h"
#include "board/boardgeometry.h"
#include "platform/vclwidgets.h"
#include "text/captions.h"

namespace {

// Answers a screen reader through a tree of accessible objects built once per paint box: the table
// makes its columns, each column holds its cells, and all of them are registered with Qt. Nothing
// about the game is stored here. Names and states are asked of TBoardAccess at each query, and
// rectangles are worked out from the box's current size. InstallBoardAccessible must run before Qt
// can build the tree, since it installs the factory that makes the table.
class TBoardAccessible;

// A column or a cell: a piece of the board with no widget of its own.
class TBoardChildAccessible : public QAccessibleInterface {
 public:
  TBoardChildAccessible(const TBoardAccessible* board, int column) : board_(board), column_(column) {}
  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  // With object() null, Qt cannot find the window through a widget, so the table's window is
  // passed on.
  QWindow* window() const override;
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  TBoardAccess* access() const;
  QWidget* box() const;
  // Rows count upwards from the bottom, so rTop is the higher row number or equal to rBottom.
  QRect cellRect(int c, int rTop, int rBottom) const;
  // Not owned. The table deletes its columns and cells in its own destructor, so this pointer
  // outlasts them.
  const TBoardAccessible* board_;
  int column_;
};

class TCellAccessible : public TBoardChildAccessible {
 public:
  TCellAccessible(const TBoardAccessible* board, QAccessibleInterface* column, int c, int r)
      : TBoardChildAccessible(board, c), column_iface_(column), row_(r) {}
  QAccessibleInterface* parent() const override { return column_iface_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QString text(QAccessible::Text t) const override {
    TBoardAccess* a = access();
    // Kinds of text other than the name give an empty string, as does a missing TBoardAccess.
    return a && t == QAccessible::Name ? a->CellName(column_, row_) : QString();
  }
  QRect rect() const override { return cellRect(column_, row_, row_); }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    if (!isValid()) s.invalid = true;
    return s;
  }

 private:
  QAccessibleInterface* column_iface_;
  int row_;
};

class TColumnAccessible : public TBoardChildAccessible {
 public:
  TColumnAccessible(const TBoardAccessible* board, int c) : TBoardChildAccessible(board, c) {}
  QAccessibleInterface* parent() const override;
  // Index 0 is the top cell: with six rows it holds row 6, and index 5 holds row 1.
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < BoardRows ? cells_[size_t(index)] : nullptr;
  }
  int childCount() const override { return BoardRows; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < BoardRows; ++i)
      if (cells_[size_t(i)] == child) return i;
    return -1;
  }
  // Points are in screen coordinates, like rect(). A point in the strip between two cells finds
  // none.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (QAccessibleInterface* cell : cells_)
      if (cell->rect().contains(x, y)) return cell;
    return nullptr;
  }
  QAccessible::Role role() const override { return QAccessible::Column; }
  QString text(QAccessible::Text t) const override;
  QRect rect() const override { return cellRect(column_, BoardRows, 1); }
  QAccessible::State state() const override;

  // Filled by the table's constructor and not owned here.
  std::array<QAccessibleInterface*, BoardRows> cells_{};
};

class TBoardAccessible : public QAccessibleWidget {
 public:
  explicit TBoardAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Table) {
    for (int c = 1; c <= BoardColumns; ++c) {
      auto* column = new TColumnAccessible(this, c);
      // Top row first: the order in which the board is read.
      for (int i = 0; i < BoardRows; ++i) column->cells_[size_t(i)] = new TCellAccessible(this, column, c, BoardRows - i);
      columns_[size_t(c - 1)] = column;
    }
    // Registering hands each interface to Qt's cache, which then owns it. The ids are kept because
    // they are the means to delete it again.
    for (TColumnAccessible* column : columns_) {
      ids_.push_back(QAccessible::registerAccessibleInterface(column));
      for (QAccessibleInterface* cell : column->cells_) ids_.push_back(QAccessible::registerAccessibleInterface(cell));
    }
  }
  ~TBoardAccessible() override {
    // Columns and cells have no QObject whose end would remove them from the cache, so the table
    // removes them itself.
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  TBoardAccess* access() const { return TBoardAccess::For(widget()); }

  int childCount() const override { return BoardColumns; }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < BoardColumns ? columns_[size_t(index)] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < BoardColumns; ++i)
      if (columns_[size_t(i)] == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (QAccessibleInterface* column : columns_)
      if (column->rect().contains(x, y)) return column;
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    TBoardAccess* a = access();
    // The marker's column counts from 1 and the array from 0, so column 4 is entry 3.
    return a && widget()->hasFocus() ? columns_[size_t(a->MarkerColumn() - 1)] : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    // Answered before TBoardAccess is asked for, so the help text does not depend on it.
    if (t == QAccessible::Help) return Caption("TForm1", ":a11y.boardhelp");
    TBoardAccess* a = access();
    if (t == QAccessible::Description && a) return a->LastAnnouncement();
    return QAccessibleWidget::text(t);
  }

 private:
  std::array<TColumnAccessible*, BoardColumns> columns_{};
  std::vector<QAccessible::Id> ids_;
};

bool TBoardChildAccessible::isValid() const { return board_->isValid() && access() != nullptr; }
QWindow* TBoardChildAccessible::window() const { return board_->window(); }
TBoardAccess* TBoardChildAccessible::access() const { return board_->access(); }
QWidget* TBoardChildAccessible::box() const { return static_cast<QWidget*>(board_->object()); }

QRect TBoardChildAccessible::cellRect(int c, int rTop, int rBottom) const {
  const QWidget* w = box();
  const BoardGeometry g = BoardGeometry::For(w->width(), w->height());
  // This QRect constructor includes its bottom right point, while Right and Bottom are one past
  // the last pixel. In a box 705 wide, cw is 100 and column 2 runs from 105 to 199, 95 pixels.
  const QRect local(QPoint(g.Left(c), g.Top(rTop)), QPoint(g.Right(c) - 1, g.Bottom(rBottom) - 1));
  return QRect(w->mapToGlobal(local.topLeft()), local.size());
}

QAccessibleInterface* TColumnAccessible::parent() const { return const_cast<TBoardAccessible*>(board_); }

QString TColumnAccessible::text(QAccessible::Text t) const {
  TBoardAccess* a = access();
  if (!a) return QString();
  if (t == QAccessible::Name) return a->ColumnName(column_);
  if (t == QAccessible::Description && a->ColumnFull(column_)) return Caption("TForm1", ":a11y.full");
  return QString();
}

QAccessible::State TColumnAccessible::state() const {
  QAccessible::State s;
  TBoardAccess* a = access();
  if (!a) {
    s.invalid = true;
    return s;
  }
  s.focusable = true;
  s.focused = a->MarkerColumn() == column_ && box()->hasFocus();
  // Unlike focused, selected does not need the box to have the focus, so the marked column stays
  // selected when the focus is elsewhere.
  s.selected = a->MarkerColumn() == column_;
  // A full column takes no piece.
  s.disabled = a->ColumnFull(column_);
  return s;
}

QAccessibleInterface* boardFactory(const QString&, QObject* object) {
  // The board is the program's one paint box.
  if (auto* box = qobject_cast<TPaintBox*>(object)) return new TBoardAccessible(box);
  // Null lets Qt try its other factories for this object.
  return nullptr;
}

}  // namespace

void InstallBoardAccessible() {
  // A static is initialised once, so calling this again does not install the factory twice.
  static const bool installed = (QAccessible::installFactory(boardFactory), true);
  (void)installed;
}
