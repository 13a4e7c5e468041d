// Whoever plays against the local player: the other copy over the network,
// the computer, or a second player at the same window. The session talks to it
// through TOpponent only and hears from it through TOpponentEvents only, so it
// never asks which kind it has: what differs is asked through the questions below.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace vk::engine {
struct Hint;
class Position;
}  // namespace vk::engine

// What the local side tells its opponent.
class TOpponent {
 public:
  virtual ~TOpponent() = default;
  virtual void SendMove(int column) = 0;
  virtual void SendNewGame() = 0;
  virtual void SendQuit() = 0;
  virtual void SendChat(const QString& line) = 0;
  virtual void SendName(const QString& name) = 0;

  // Plays at this computer (the engine, a second player here) rather than
  // over the network.
  virtual bool AtThisComputer() const { return false; }
  // A click on the board in the opponent's turn is the opponent's move: a
  // second player at this window.
  virtual bool MovesByClick() const { return false; }
  // The computer's level (1..); 0 for a person.
  virtual int Level() const { return 0; }

  // Advice for the local player's move, reported once known (on the UI
  // thread); an opponent that gives none never reports.
  using HintFn = std::function<void(const vk::engine::Hint& hint, const vk::engine::Position& position)>;
  virtual bool GivesHints() const { return false; }
  virtual void AskHint(HintFn) {}

  // Undo and redo at this computer: the game as it now stands (its columns,
  // oldest first). Whatever the opponent was working on is dropped at once;
  // with `yourMove` it moves from there. Never sent over the network, whose
  // wire has no such thing.
  virtual void SendPosition(const std::vector<int>& columns, bool yourMove) {
    (void)columns;
    (void)yourMove;
  }
};

// What the opponent does, delivered back into the session's one path.
class TOpponentEvents {
 public:
  virtual void OnOpponentMove(int column) = 0;
  virtual void OnOpponentNewGame() = 0;
  virtual void OnOpponentQuit() = 0;
  virtual void OnOpponentChat(const QString& line) = 0;
  virtual void OnOpponentName(const QString& name) = 0;

 protected:
  ~TOpponentEvents() = default;
};
