// One player's session: the match, the opponent of the moment and both names.
// Every move, the player's or the opponent's, takes the same path through it,
// and what happened goes out as signals; it shows nothing itself, so it runs
// without a window (the window connects to the signals and shows them).
//
// Contract: the opponent hears of an own move before MoveMade goes out, so a
// box that a slot opens can never hold the move back. Slots may start or end
// games and delete nothing: the session outlives every call into it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "game/match.h"
#include "game/opponent.h"

class TGameSession : public QObject, public TOpponentEvents {
  Q_OBJECT

 public:
  // Makes the opponent of network play (the other copy, when there is one):
  // at the start, and again whenever a game at this computer ends.
  using NetworkOpponentFn = std::function<std::unique_ptr<TOpponent>(TOpponentEvents& events)>;
  explicit TGameSession(NetworkOpponentFn networkOpponent, QObject* parent = nullptr);
  ~TGameSession() override;

  TMatch Match;
  QString PlayerName;
  QString OpponentName;
  // Who the player plays against now; never null.
  std::unique_ptr<TOpponent> Opponent;

  // The player's move into cell (c, r), when it is their turn and the cell may take it.
  void PlayAt(int c, int r);
  // A press on cell (c, r): the player's move, or, for a second player at
  // this computer in their turn, theirs.
  void PressAt(int c, int r);
  // A game the player opens: the opponent is told, then the board is new.
  void StartNewGame();
  // Who opens the games at this computer: `first` does, or, with `alternate`,
  // whoever did not open the last one (the first game: `first`). Over the
  // network the copy that starts a game moves first, as the wire has it.
  void SetFirstMove(TSide first, bool alternate);
  TSide FirstMove() const { return first_; }
  bool Alternates() const { return alternate_; }
  // A new game as Spel > Nieuw opens it: at this computer by the rule above,
  // over the network as StartNewGame.
  void StartNextGame();
  // A game at this computer that goes on from a position: `moves` (column
  // digits from the empty board, an unfinished game) are on the board and in
  // the match's list as if played, and the player is to move. GameStarted
  // goes out as for a new game. Does nothing when the opponent is not at
  // this computer: the other copy could not follow.
  void StartFromPosition(const std::string& moves);
  // Play at this computer against `opponent`, called `name`: no game yet, the score at zero.
  void StartLocalGame(std::unique_ptr<TOpponent> opponent, const QString& name);
  // Ends the game at this computer (its opponent is told): back to network
  // play with nobody, called `nobody`, an empty board and no score.
  void EndLocalGame(const QString& nobody);
  // The other copy is gone: no game, the board stays as it was.
  void EndGame() { Match.End(); }

  void SendChat(const QString& line) { Opponent->SendChat(line); }
  void SendName() { Opponent->SendName(PlayerName); }
  void SendQuit() { Opponent->SendQuit(); }
  // Advice for the player's move, when the opponent gives it: reported only
  // while it is still the player's turn.
  void AskHint(TOpponent::HintFn report);

  // Undo and redo, at this computer only: the wire has neither. Against the
  // computer one undo takes back its reply and the player's move before it
  // (a search under way is dropped first), so that it is the player's turn
  // again, and a redo plays both again; with two players at this window, one
  // move. Back to the empty board; redo until a new move is made.
  bool MayUndo() const;
  bool MayRedo() const;
  void Undo();
  void Redo();

  // What the opponent did, whoever the opponent is.
  void OnOpponentMove(int column) override;
  void OnOpponentNewGame() override;
  void OnOpponentQuit() override;
  void OnOpponentChat(const QString& line) override;
  void OnOpponentName(const QString& name) override;

 signals:
  // A move changed the match (own moves: after the opponent heard of it).
  void MoveMade(const TMoveOutcome& move);
  // Right after MoveMade of a move that ended the game; its win lines are in `move`.
  void GameEnded(const TMoveOutcome& move);
  // A new game: on an empty board, or on the position StartFromPosition set
  // up; `first` moves first.
  void GameStarted(TSide first);
  // The game at this computer ended: no game, an empty board, network play again.
  void LocalGameEnded();
  // Another opponent plays now (a game at this computer begins).
  void OpponentChanged();
  void ChatReceived(const QString& line);
  // The opponent's name, as it is shown (one line, cut to a sensible length).
  void OpponentNamed(const QString& name);
  void OpponentLeft();
  // The opponent started a new game while one with moves on the board was
  // still running; GameStarted follows.
  void OpponentRestarted();
  // Moves were taken back, the last made first; `result` is the result they
  // had brought, now off the score (grNone: the game was still running).
  void MovesTakenBack(const std::vector<TPlayedMove>& moves, TGameResult result);

 private:
  void moved(const TMoveOutcome& move);
  // Tells the opponent the game as it stands after an undo or redo.
  void sendPosition();
  NetworkOpponentFn networkOpponent_;
  TSide first_ = TSide::Own;
  bool alternate_ = false;
  // Who opened the last game at this computer; nothing yet: none since the
  // opponent came.
  std::optional<TSide> lastFirst_;
};
