// Main windows for tests: the name prompt is answered as a player would.
#pragma once

#include <QLineEdit>
#include <memory>

#include "app/tform1.h"
#include "app/tform4.h"
#include "modal.h"

inline std::unique_ptr<TForm1> MakeForm(ModalAnswerer& modal, const QString& name = QStringLiteral("Speler")) {
  modal.Then([name](QWidget* w) {
    auto* prompt = qobject_cast<TForm4*>(w);
    if (!prompt) return;
    prompt->Edit1->setText(name);
    prompt->accept();
  });
  auto form = std::make_unique<TForm1>();
  form->show();
  return form;
}
