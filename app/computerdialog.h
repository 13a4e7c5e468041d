// The dialog that starts a game against the computer: its level, and who begins.
#pragma once

#include <QDialog>

#include "engine/levels.h"

class QComboBox;
class QRadioButton;

class TComputerDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TComputerDialog(QWidget* owner = nullptr, int level = vk::engine::kDefaultLevel);

  QComboBox* ComboBox1 = nullptr;       // the level, weakest first
  QRadioButton* RadioButton1 = nullptr;  // the player begins
  QRadioButton* RadioButton2 = nullptr;  // the computer begins

  int Level() const;
  bool ComputerBegins() const;
};
