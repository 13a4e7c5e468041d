// The name prompt shown before the main window at every start.
#pragma once

#include <QDialog>

#include "ui_tform4.h"

// The name prompt.
class TForm4 : public QDialog, public Ui::TForm4 {
  Q_OBJECT
 public:
  explicit TForm4(QWidget* owner);
  void FormCreate();
};
