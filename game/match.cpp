/*
 * Applies the rules of a match to the board, the turn and the score. Moves of both sides end in
 * Settle, which records them and decides whether the game is over; TakeBack reverses that work,
 * and Redo sends a move through the same play methods again.
 */
#include "game/match.h"

void TMatch::Start(TSide first) {
  Board.clear();
  moves_.clear();
  redo_.clear();
  Result = grNone;
  State = first == TSide::Own ? gsOwnTurn : gsOpponentTurn;
}

TMoveOutcome TMatch::PlayOwn(int c, int r) {
  TMoveOutcome m;
  if (!MayPlayOwn(c, r)) return m;
  Board.at(c, r) = cellOwn;
  redo_.clear();
  m = {true, TSide::Own, c, r, grNone, {}};
  // The turn passes before Settle, which overwrites it with gsStopped if the game ends.
  State = gsOpponentTurn;
  Settle(m);
  return m;
}

TMoveOutcome TMatch::PlayOpponent(int c) {
  TMoveOutcome m;
  // A move after the game has ended would find the same four again and end
  // it once more: outside a running game it changes nothing.
  if (!TBoard::validColumn(c) || !Running()) return m;
  m = {true, TSide::Opponent, c, Board.drop(c, cellOpponent), grNone, {}};
  redo_.clear();
  State = gsOwnTurn;
  Settle(m);
  return m;
}

void TMatch::Settle(TMoveOutcome& m) {
  moves_.push_back({m.Column, m.Row, m.Side});
  const int32_t cell = m.Side == TSide::Own ? cellOwn : cellOpponent;
  const auto line = [&m](int c1, int r1, int c2, int r2) { m.Lines.push_back({c1, r1, c2, r2}); };
  // Tested before the full board, so a last piece that makes four wins instead of drawing.
  if (CheckFourOn(Board, cell, line)) {
    m.Result = m.Side == TSide::Own ? grWon : grLost;
    ++(m.Side == TSide::Own ? OwnWins : OpponentWins);
  } else if (BoardFull(Board)) {
    m.Result = grDraw;
    ++Draws;
  } else {
    return;
  }
  Result = m.Result;
  State = gsStopped;
}

TTakenBack TMatch::TakeBack() {
  // A game halted by Stop has no result and so cannot be taken back.
  const bool ended = State == gsStopped && Result != grNone;
  if (moves_.empty() || !(Running() || ended)) return {};
  TTakenBack t{true, moves_.back(), ended ? Result : grNone};
  moves_.pop_back();
  if (t.Move.Row != 0) Board.at(t.Move.Column, t.Move.Row) = cellEmpty;
  if (t.Result == grWon) --OwnWins;
  else if (t.Result == grLost) --OpponentWins;
  else if (t.Result == grDraw) --Draws;
  Result = grNone;
  State = t.Move.Side == TSide::Own ? gsOwnTurn : gsOpponentTurn;
  redo_.push_back(t.Move);
  return t;
}

TMoveOutcome TMatch::Redo() {
  if (redo_.empty()) return {};
  const TPlayedMove next = redo_.back();
  // Playing it forgets what else was taken back; that is kept for the next redo.
  std::vector<TPlayedMove> rest(redo_.begin(), redo_.end() - 1);
  // With 7 and then 6 taken back, 6 is played and 7 remains. A refused move returns before
  // clearing redo_, so the list survives.
  const TMoveOutcome m = next.Side == TSide::Own ? PlayOwn(next.Column, next.Row) : PlayOpponent(next.Column);
  if (m.Accepted) redo_ = std::move(rest);
  return m;
}

bool BoardFull(const TBoard& board) {
  // Pieces stack from the bottom, so a filled top cell means a full column.
  for (int c = 1; c <= BoardColumns; ++c)
    if (board.at(c, BoardRows) == cellEmpty) return false;
  return true;
}
