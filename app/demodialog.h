// Spel > Demo: the levels at which the computer plays both sides.
#pragma once

#include <QDialog>

class QComboBox;

class TDemoDialog : public QDialog {
  Q_OBJECT

 public:
  TDemoDialog(QWidget* owner, int firstLevel, int secondLevel);

  QComboBox* ComboBox1 = nullptr;  // the side that begins (yellow)
  QComboBox* ComboBox2 = nullptr;  // the other side (red)

  int FirstLevel() const;
  int SecondLevel() const;
};
