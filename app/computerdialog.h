// The dialog that starts a game against the computer: its level, and who begins.
#pragma once

#include <QDialog>

#include "engine/levels.h"

class QBoxLayout;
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

// OK (the default, "Button1") and Cancel ("Button2") at the foot of `layout`,
// their keys for ApplyCaptions to fill.
void AddOkCancel(QDialog* dialog, QBoxLayout* layout);
// A list of the computer's levels by name, weakest first, `level` chosen.
QComboBox* LevelComboBox(QWidget* owner, const char* objectName, int level);
