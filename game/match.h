// One match between the local player and an opponent, whoever the opponent is:
// the board, whose turn it is, the score and how the last game ended. No Qt
// here; the window turns what a move did into repaints, boxes and status texts.
#pragma once

#include <cstdint>
#include <vector>

#include "game/board.h"

enum TGameState : int32_t { gsNoGame = 0, gsStopped = 1, gsOwnTurn = 2, gsOpponentTurn = 3 };

// How a game ended; grNone while it runs or before the first one.
enum TGameResult : int32_t { grNone = 0, grWon = 1, grLost = 2, grDraw = 3 };

enum class TSide { Own, Opponent };

// A run of four, from its first cell to its last.
struct TWinLine {
  int c1, r1, c2, r2;
};

// What one move did to the match.
struct TMoveOutcome {
  bool Accepted = false;  // false: nothing at all changed
  TSide Side = TSide::Own;
  int Column = 0;
  int Row = 0;  // where the piece landed; 0 when its column was full
  TGameResult Result = grNone;  // the game ended with this move
  std::vector<TWinLine> Lines;  // every run of four a winning move made
};

// One move of the game under way, in the order played.
struct TPlayedMove {
  int Column = 0;
  int Row = 0;  // 0: the column was full, the move only passed the turn
  TSide Side = TSide::Own;
};

// A move taken back: which it was, and the result it had brought (grNone
// when the game was still running), which is off the score again.
struct TTakenBack {
  bool Accepted = false;  // false: there was nothing to take back
  TPlayedMove Move;
  TGameResult Result = grNone;
};

class TMatch {
 public:
  TBoard Board;
  TGameState State = gsNoGame;
  int32_t OwnWins = 0;
  int32_t OpponentWins = 0;
  int32_t Draws = 0;
  TGameResult Result = grNone;

  // A new game on an empty board; the side named moves first.
  void Start(TSide first);
  // The game ends where it stands (the board stays on screen).
  void Stop() { State = gsStopped; }
  // No game at all, as when the opponent is gone.
  void End() { State = gsNoGame; }
  void ResetScore() { OwnWins = OpponentWins = Draws = 0; }

  bool Running() const { return State == gsOwnTurn || State == gsOpponentTurn; }

  // The moves of the current game since Start, oldest first; a board set up
  // by hand is not in it.
  const std::vector<TPlayedMove>& Moves() const { return moves_; }

  // The local player may fill exactly the lowest empty cell of a column, on
  // their own turn only.
  bool MayPlayOwn(int c, int r) const { return State == gsOwnTurn && Board.mayPlace(c, r); }
  TMoveOutcome PlayOwn(int c, int r);

  // The opponent names a column only. Outside 1..7, or while no game runs,
  // the move is no move at all. A full column takes no piece but still passes
  // the turn, as the other copy expects.
  TMoveOutcome PlayOpponent(int c);

  // Takes the last move of the game back, while it runs or once it has a
  // result: its cell empties, the turn goes back to the side that made it, and
  // a result it brought comes off the score and reopens the game.
  TTakenBack TakeBack();
  // The moves taken back since a move was last made, the next to play again
  // last. A new move or game forgets them.
  const std::vector<TPlayedMove>& Redoable() const { return redo_; }
  // Plays the last move taken back again, as it was, when it is its side's
  // turn; the outcome is that of any move.
  TMoveOutcome Redo();

 private:
  // Records the move `m` describes, then runs the four-test, the draw-test and
  // the score for the side that made it, filling in m's result and win lines.
  void Settle(TMoveOutcome& m);

  std::vector<TPlayedMove> moves_;
  std::vector<TPlayedMove> redo_;
};

// True when every cell of the board holds a piece.
bool BoardFull(const TBoard& board);
