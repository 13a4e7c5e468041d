#include "board/boardaccess.h"

#include <QAccessible>
#include <QEasingCurve>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include "board/boardgeometry.h"
#include "board/boardview.h"
#include "game/session.h"
#include "text/captions.h"

namespace {

// Short enough never to keep a player waiting; a frame or two of the fall
// shows even on a slow machine.
constexpr int FallMs = 200;
// Faint enough not to pass for a piece, plain enough to find at a glance.
constexpr qreal LandingOpacity = 0.5;

QHash<const QWidget*, TBoardAccess*>& registry() {
  static QHash<const QWidget*, TBoardAccess*> r;
  return r;
}

QString Text(const char* key) { return Caption("TForm1", key); }

}  // namespace

// Installed by the first board's construction (board/boardaccessible.cpp).
void InstallBoardAccessible();

TBoardAccess::TBoardAccess(TBoardView& view, const TGameSession& session) : view_(view), session_(session) {
  InstallBoardAccessible();
  registry().insert(&view_, this);
  view_.installEventFilter(this);
  // Clicking the board gives it the keys.
  view_.setFocusPolicy(Qt::StrongFocus);
  // The landing hole follows the pointer, pressed or not.
  view_.setMouseTracking(true);
  view_.setAccessibleName(Text(":a11y.board"));
  view_.PaintAbove = [this](QPainter& canvas) { paintAbove(canvas); };

  fall_ = new QVariantAnimation(this);
  fall_->setStartValue(0.0);
  fall_->setEndValue(1.0);
  fall_->setDuration(FallMs);
  // Gravity: slow at the top, fastest as it lands.
  fall_->setEasingCurve(QEasingCurve::InQuad);
  connect(fall_, &QVariantAnimation::valueChanged, this, [this] { updateColumn(fallColumn_); });
  connect(fall_, &QVariantAnimation::finished, this, [this] {
    updateColumn(fallColumn_);
    emit PieceLanded();
  });
}

TBoardAccess::~TBoardAccess() {
  registry().remove(&view_);
  // The view outlives this object while the window is taken down.
  view_.PaintAbove = nullptr;
}

TBoardAccess* TBoardAccess::For(const QWidget* board) { return registry().value(board, nullptr); }

bool TBoardAccess::MarkerShown() const { return keyboardUsed_ && view_.hasFocus(); }

bool TBoardAccess::Falling() const { return fall_->state() == QAbstractAnimation::Running; }

void TBoardAccess::SetAnimation(bool on) {
  animate_ = on;
  if (!on && Falling()) {
    fall_->stop();
    updateColumn(fallColumn_);
    emit PieceLanded();
  }
  emit AnimationChanged(on);
}

int TBoardAccess::LowestEmptyRow(int c) const {
  for (int r = 1; r <= BoardRows; ++r)
    if (session_.Match.Board.at(c, r) == cellEmpty) return r;
  return 0;
}

bool TBoardAccess::ColumnFull(int c) const { return LowestEmptyRow(c) == 0; }

int32_t TBoardAccess::Mover() const {
  const TGameState state = session_.Match.State;
  if (state == gsOwnTurn) return cellOwn;
  if (state == gsOpponentTurn && session_.Opponent->MovesByClick()) return cellOpponent;
  return cellEmpty;
}

int TBoardAccess::LandingColumn() const {
  const int c = pointerColumn_ ? pointerColumn_ : MarkerShown() ? marker_ : 0;
  if (c == 0 || Mover() == cellEmpty || ColumnFull(c)) return 0;
  return c;
}

QString TBoardAccess::ColumnName(int c) const { return Text(":a11y.column").arg(c); }

QString TBoardAccess::CellName(int c, int r) const {
  const int32_t cell = session_.Match.Board.at(c, r);
  const char* what = cell == cellOwn ? ":a11y.own" : cell == cellOpponent ? ":a11y.opponent" : ":a11y.empty";
  return Text(":a11y.cell").arg(QString::number(c), QString::number(r), Text(what));
}

void TBoardAccess::MoveMade(const TMoveOutcome& move) {
  if (move.Row != 0 && animate_) {
    if (Falling()) {
      fall_->stop();
      updateColumn(fallColumn_);
      emit PieceLanded();
    }
    fallColumn_ = move.Column;
    fallRow_ = move.Row;
    fallCell_ = session_.Match.Board.at(move.Column, move.Row);
    fall_->start();
  } else if (move.Row != 0) {
    emit PieceLanded();
  }

  // The words are put together only when someone asks for them: a move
  // without a screen reader costs no text look-ups.
  news_ = {move, false, 0, session_.Match.State, session_.OpponentName};
  tell();
}

void TBoardAccess::BoardCleared() {
  if (Falling()) fall_->stop();
  news_ = {TMoveOutcome{}, true, 0, session_.Match.State, session_.OpponentName};
  tell();
}

void TBoardAccess::MovesTakenBack(int count) {
  if (Falling()) {
    fall_->stop();
    updateColumn(fallColumn_);
  }
  news_ = {TMoveOutcome{}, false, count, session_.Match.State, session_.OpponentName};
  tell();
}

void TBoardAccess::tell() {
  if (QAccessible::isActive()) {
    QAccessibleEvent event(&view_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
}

QString TBoardAccess::LastAnnouncement() const {
  const TMoveOutcome& move = news_.move;
  if (!move.Accepted && !news_.newGame && !news_.takenBack) return QString();
  QString said;
  if (news_.newGame) {
    said = Text(":say.newgame");
  } else if (news_.takenBack) {
    said = news_.takenBack == 1 ? Text(":say.undo1") : Text(":say.undo").arg(news_.takenBack);
  } else if (move.Row != 0) {
    said = move.Side == TSide::Own ? Text(":say.ownmove").arg(move.Column).arg(move.Row)
                                   : Text(":say.opponentmove")
                                         .arg(news_.opponent, QString::number(move.Column), QString::number(move.Row));
  }
  QString next;
  switch (move.Result) {
    case grWon: next = Text(":won"); break;
    case grLost: next = Text(":lost"); break;
    case grDraw: next = Text(":say.draw"); break;
    case grNone:
      next = news_.state == gsOwnTurn ? Text(":game.ownturn")
                                      : Text(":game.opponentturn").arg(news_.opponent);
      break;
  }
  return said.isEmpty() ? next : said + QStringLiteral(". ") + next;
}

bool TBoardAccess::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &view_) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      return keyPress(key->key(), key->modifiers());
    }
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::MouseFocusReason) keyboardUsed_ = false;
      else if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        keyboardUsed_ = true;
      updateColumn(marker_);
      break;
    }
    case QEvent::FocusOut:
      updateColumn(marker_);
      break;
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // The marker follows the mouse, so keys go on from the pointer's column.
      // (A pointer that jumps onto the board may bring an Enter and no move.)
      const auto* pointer = dynamic_cast<const QSinglePointEvent*>(event);
      if (!pointer) break;
      const BoardGeometry g = BoardGeometry::For(view_.width(), view_.height());
      const QPoint p = pointer->position().toPoint();
      const int c = g.Column(p.x(), p.y());
      pointAt(c, event->type() != QEvent::Enter);
      if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
          clickAnywhere_ && c != 0) {
        // The view would press the cell under the pointer as well (a double
        // click is a second press to it).
        drop(c);
        return true;
      }
      break;
    }
    case QEvent::Leave:
      pointAt(0, true);
      break;
    default:
      break;
  }
  return false;
}

bool TBoardAccess::keyPress(int key, Qt::KeyboardModifiers modifiers) {
  // Keys with Ctrl or Alt belong to the menus and the window.
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (key >= Qt::Key_1 && key <= Qt::Key_7) {
    moveMarker(key - Qt::Key_0);
    drop(marker_);
    return true;
  }
  switch (key) {
    case Qt::Key_Left: moveMarker(std::max(1, marker_ - 1)); return true;
    case Qt::Key_Right: moveMarker(std::min(BoardColumns, marker_ + 1)); return true;
    case Qt::Key_Home: moveMarker(1); return true;
    case Qt::Key_End: moveMarker(BoardColumns); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
      moveMarker(marker_);
      drop(marker_);
      return true;
    default:
      return false;
  }
}

void TBoardAccess::moveMarker(int column) {
  const bool changed = column != marker_ || !keyboardUsed_;
  // The keys take over the landing mark from the pointer.
  updateColumn(pointerColumn_);
  pointerColumn_ = 0;
  updateColumn(marker_);
  marker_ = column;
  keyboardUsed_ = true;
  updateColumn(marker_);
  if (changed && QAccessible::isActive()) {
    // The column under the marker is the board's focused child.
    QAccessibleEvent focus(&view_, QAccessible::Focus);
    focus.setChild(marker_ - 1);
    QAccessible::updateAccessibility(&focus);
  }
}

void TBoardAccess::pointAt(int column, bool moved) {
  if (column != pointerColumn_) {
    updateColumn(pointerColumn_);
    pointerColumn_ = column;
    updateColumn(pointerColumn_);
  }
  if (moved && column != 0 && column != marker_) {
    updateColumn(marker_);
    marker_ = column;
    updateColumn(marker_);
  }
}

void TBoardAccess::drop(int column) {
  // A key is a click on the column's lowest empty cell: whatever a click
  // does there (a move on the player's turn, nothing otherwise), a key does.
  const int row = LowestEmptyRow(column);
  if (row == 0) return;
  view_.Press(column, row);
}

void TBoardAccess::updateColumn(int c) {
  if (!TBoard::validColumn(c)) return;
  const BoardGeometry g = BoardGeometry::For(view_.width(), view_.height());
  // The column's box with the strips beside it, where the marker lies.
  view_.update(QRect(g.Left(c) - 5, 0, g.cw + 5, view_.height()));
}

void TBoardAccess::paintAbove(QPainter& canvas) {
  const BoardGeometry g = BoardGeometry::For(view_.width(), view_.height());
  if (Falling() && session_.Match.Board.at(fallColumn_, fallRow_) == fallCell_ && fallCell_ != cellEmpty) {
    const int c = fallColumn_, r = fallRow_;
    const QRect home = HoleRect(g, c, r);
    // The landing hole shows empty until the piece is in it.
    view_.PaintHole(canvas, home);
    // From one cell above the top row down to its place.
    const double t = fall_->currentValue().toDouble();
    const int startY = g.Top(BoardRows) - g.ch;
    QRect piece = home;
    piece.moveTop(startY + static_cast<int>((home.top() - startY) * t));
    canvas.save();
    canvas.setClipRect(QRect(g.Left(c), 0, g.cw, home.bottom() + 1));
    view_.PaintPiece(canvas, piece, fallCell_);
    canvas.restore();
  }
  if (const int c = LandingColumn()) {
    // Where a click would drop the mover's piece: the piece, faint, in the hole.
    view_.PaintPiece(canvas, HoleRect(g, c, LowestEmptyRow(c)), Mover(), LandingOpacity);
  }
  if (MarkerShown()) {
    // An outline in the strips round the column, clear of the holes.
    const int c = marker_;
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(Qt::white, 2));
    // The top rows of the board stay plain blue, so the board keeps its outline.
    canvas.drawRect(QRect(g.Left(c) - 3, 4, g.Right(c) - g.Left(c) + 5, g.Bottom(1) - 2));
  }
}
