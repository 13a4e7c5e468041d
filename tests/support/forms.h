// Main windows for tests, with the player's name given to start-up in place of
// the prompt (the prompt itself has tests of its own).
#pragma once

#include <QLineEdit>
#include <memory>

#include "app/tform1.h"
#include "modal.h"

// Empties the test's own config folder (tests/support/testenv.cpp): each
// window made below starts as on a first run, whatever a test before chose.
void ForgetSettings();

inline std::unique_ptr<TForm1> MakeForm(ModalAnswerer&, const QString& name = QStringLiteral("Speler")) {
  ForgetSettings();
  const auto prompt = TForm1::NamePrompt;
  TForm1::NamePrompt = [name](QWidget*) { return name; };
  auto form = std::make_unique<TForm1>();
  TForm1::NamePrompt = prompt;
  form->show();
  return form;
}

// Two players at the window from now on, the second one named `second`
// without the prompt (which has tests of its own).
inline void StartTwoPlayers(TForm1& f, const QString& second) {
  const auto prompt = TForm1::SecondNamePrompt;
  TForm1::SecondNamePrompt = [second](QWidget*, const QString&) { return second; };
  f.TwoPlayers1->trigger();
  TForm1::SecondNamePrompt = prompt;
}
