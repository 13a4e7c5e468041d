// The board for players without a mouse or without sight: keys that drop
// pieces, the column marker that shows while the board has keyboard focus,
// pieces that fall into place, and what a screen reader hears. It watches the
// board view and draws above its picture through the view's PaintAbove hook;
// the board at rest is the view's alone.
#pragma once

#include <QObject>
#include <QString>

#include "game/match.h"

class QPainter;
class QVariantAnimation;
class QWidget;
class TBoardView;
class TGameSession;

class TBoardAccess : public QObject {
  Q_OBJECT

 public:
  // Serves `view`, which shows `session`'s board; both outlive this object.
  TBoardAccess(TBoardView& view, const TGameSession& session);
  ~TBoardAccess() override;

  // The object that serves the board widget, if any: for its accessible interface.
  static TBoardAccess* For(const QWidget* board);

  // After every move the session made, once the opponent has been told: the
  // piece starts to fall and the move and its result are announced.
  void MoveMade(const TMoveOutcome& move);
  // The board was emptied for a new game, whoever started it.
  void BoardCleared();
  // `count` moves were taken back: a falling piece stops, the undo and the
  // turn are announced.
  void MovesTakenBack(int count);

  // The column the marker stands on (1..7) and whether it is on the screen.
  int MarkerColumn() const { return marker_; }
  bool MarkerShown() const;
  // A piece is falling.
  bool Falling() const;
  // Whether pieces fall; AnimationChanged tells the window, whose menu item
  // and remembered setting follow it.
  bool AnimationOn() const { return animate_; }
  void SetAnimation(bool on);

  // Whether a click anywhere in a column drops into its lowest empty hole;
  // off, only a click on that hole does (the rule of old). The window keeps
  // the menu item and the setting.
  bool ClickAnywhere() const { return clickAnywhere_; }
  void SetClickAnywhere(bool on) { clickAnywhere_ = on; }

  // The column whose landing hole is marked: the pointer's column, or the
  // keyboard marker's while it shows and the keys were used since the
  // pointer moved (the pointer's moves take the marker along, so the two
  // agree); 0 when none is: nobody may click a move now, the column is full,
  // or neither the pointer nor the marker is on the board.
  int LandingColumn() const;
  // Whose piece a click on the board would drop now: cellOwn, cellOpponent
  // (a second player at this computer in their turn), or cellEmpty.
  int32_t Mover() const;
  // The turn or the game may have changed: the landing mark follows.
  void Refresh() {
    updateColumn(marker_);
    updateColumn(pointerColumn_);
  }

  // The news of the last move, for a screen reader: the move, then the
  // turn or the result. The board's accessible description.
  QString LastAnnouncement() const;

  // What a screen reader reads for a column and a cell.
  QString ColumnName(int c) const;
  QString CellName(int c, int r) const;
  bool ColumnFull(int c) const;
  // The lowest empty row of column c; 0 when it is full.
  int LowestEmptyRow(int c) const;

 signals:
  void AnimationChanged(bool on);
  // A piece came to rest in its hole: at the end of its fall, at once when
  // pieces do not fall, or when the next move cut its fall short.
  void PieceLanded();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keyPress(int key, Qt::KeyboardModifiers modifiers);
  void moveMarker(int column);
  // The pointer is at `column` (0: off the board); when it `moved` there,
  // the marker goes with it (a window opening under a resting pointer leaves
  // the marker where it was).
  void pointAt(int column, bool moved);
  void drop(int column);
  void paintAbove(QPainter& canvas);
  void updateColumn(int c);
  // Tells a screen reader, if one listens, that there is news.
  void tell();

  TBoardView& view_;
  const TGameSession& session_;

  int marker_ = 4;
  // Shown after keyboard use; a click gives the board focus without it, so a
  // mouse player's board shows only the landing hole under the pointer.
  bool keyboardUsed_ = false;
  bool animate_ = true;
  bool clickAnywhere_ = false;
  // The column under the pointer while the landing mark follows it; 0: the
  // pointer is off the board, or the keys moved the marker since.
  int pointerColumn_ = 0;
  QVariantAnimation* fall_ = nullptr;
  int fallColumn_ = 0;
  int fallRow_ = 0;
  int32_t fallCell_ = 0;
  // The last move and what followed it, as they were then.
  struct News {
    TMoveOutcome move;
    bool newGame = false;
    int takenBack = 0;
    TGameState state = gsNoGame;
    QString opponent;
  } news_;
};
