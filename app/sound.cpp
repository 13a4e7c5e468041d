#include "app/sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <array>
#include <cstdio>

namespace {

const char* const kFiles[SoundCount] = {"drop", "win", "loss", "draw", "chat"};

class TEffects : public TSoundOutput {
 public:
  void Play(TSound sound) override {
    const int i = static_cast<int>(sound);
    if (i < 0 || i >= SoundCount) return;
    if (!effects_[i]) {
      // Asked once, at the first sound: a machine without audio (a server, a
      // test run) makes no effect at all.
      if (!device_) {
        device_ = true;
        // The test suite's runs stay silent without asking (tests/CMakeLists.txt).
        noDevice_ = qEnvironmentVariableIsSet("VK_NO_SOUND");
        if (!noDevice_ && QMediaDevices::defaultAudioOutput().isNull()) {
          noDevice_ = true;
          std::fputs("vierkolom: no audio output: the game stays silent\n", stderr);
        }
      }
      if (noDevice_) return;
      effects_[i] = std::make_unique<QSoundEffect>();
      effects_[i]->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1String(kFiles[i]))));
      QSoundEffect* effect = effects_[i].get();
      QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, i] {
        if (effect->status() == QSoundEffect::Error)
          std::fprintf(stderr, "vierkolom: the sound %s.wav could not be played\n", kFiles[i]);
      });
    }
    // Not loaded yet: it plays once it is. Failed: nothing.
    if (effects_[i]->status() != QSoundEffect::Error) effects_[i]->play();
  }

 private:
  bool device_ = false;
  bool noDevice_ = false;
  std::array<std::unique_ptr<QSoundEffect>, SoundCount> effects_;
};

}  // namespace

std::unique_ptr<TSoundOutput> MakeSoundOutput() { return std::make_unique<TEffects>(); }
