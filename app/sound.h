// The game's sounds: a piece landing, a game won, lost or drawn, a chat line
// from the other player. What plays them is a seam: the program's own output
// goes through Qt Multimedia, and tests put in one that counts.
#pragma once

#include <memory>

enum class TSound { Drop, Win, Loss, Draw, Chat };
constexpr int SoundCount = 5;

class TSoundOutput {
 public:
  virtual ~TSoundOutput() = default;
  // Starts `sound` and returns at once: it never waits for the sound device,
  // and without one it plays nothing.
  virtual void Play(TSound sound) = 0;
};

// The program's output: each sound a short WAV file of our own
// (app/sounds/make-sounds.py) carried in the program, played by a
// QSoundEffect made at its first use. With no audio output on the machine it
// makes none and stays silent; a sound that cannot be loaded stays silent
// too. Each trouble is said once on stderr.
std::unique_ptr<TSoundOutput> MakeSoundOutput();
