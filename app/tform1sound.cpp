// The window's board themes and sounds: Spel > Uiterlijk and Spel > Geluid,
// remembered, and the sounds of a game as it goes.
#include <QActionGroup>
#include <QMenu>

#include "app/settings.h"
#include "app/tform1.h"
#include "board/boardaccess.h"
#include "board/theme.h"
#include "platform/vclwidgets.h"

std::function<std::unique_ptr<TSoundOutput>(QWidget*)> TForm1::SoundOutput = [](QWidget*) {
  return MakeSoundOutput();
};

void TForm1::BuildLookAndSound() {
  Theme1 = Game1->addMenu(QStringLiteral(":theme"));
  Theme1->setObjectName(QStringLiteral("Theme1"));
  auto* themes = new QActionGroup(Theme1);
  for (const TBoardTheme& theme : BoardThemes()) {
    QAction* a = Theme1->addAction(QString::fromLatin1(theme.Caption));
    a->setObjectName(QStringLiteral("Theme_%1").arg(QLatin1String(theme.Key)));
    a->setCheckable(true);
    a->setData(QString::fromLatin1(theme.Key));
    themes->addAction(a);
  }
  Sound1 = Game1->addAction(QStringLiteral(":sound"));
  Sound1->setObjectName(QStringLiteral("Sound1"));
  Sound1->setCheckable(true);
}

void TForm1::WireLookAndSound() {
  // The theme last chosen; this board and every one made later show it.
  const TBoardTheme& chosen = BoardThemeNamed(Settings::Theme());
  for (QAction* a : Theme1->actions()) {
    a->setChecked(a->data().toString() == QLatin1String(chosen.Key));
    connect(a, &QAction::triggered, this, [this, a] {
      const TBoardTheme& theme = BoardThemeNamed(a->data().toString());
      ChooseBoardTheme(theme);
      PaintBox1->SetTheme(theme);
      Settings::SetTheme(QString::fromLatin1(theme.Key));
    });
  }
  ChooseBoardTheme(chosen);
  PaintBox1->SetTheme(chosen);
  // The score's discs have the pieces' colours.
  connect(PaintBox1, &TBoardView::LookChanged, StatusBar1, qOverload<>(&QWidget::update));

  Sound1->setChecked(Settings::Sound());
  connect(Sound1, &QAction::toggled, this, [](bool on) { Settings::SetSound(on); });
  connect(BoardAccess.get(), &TBoardAccess::PieceLanded, this, [this] { PlaySound(TSound::Drop); });
  connect(session_.get(), &TGameSession::GameEnded, this, [this](const TMoveOutcome& move) {
    switch (move.Result) {
      // Two players at this computer: one of them has won.
      case grWon: PlaySound(TSound::Win); break;
      case grLost: PlaySound(Opponent->MovesByClick() ? TSound::Win : TSound::Loss); break;
      case grDraw: PlaySound(TSound::Draw); break;
      case grNone: break;
    }
  });
  connect(session_.get(), &TGameSession::ChatReceived, this, [this] { PlaySound(TSound::Chat); });
}

void TForm1::PlaySound(TSound sound) {
  if (!Sound1->isChecked()) return;
  if (!soundOutput_) soundOutput_ = SoundOutput(this);
  if (soundOutput_) soundOutput_->Play(sound);
}
