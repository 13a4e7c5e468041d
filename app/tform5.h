// The play-again question the losing side sees.
#pragma once

#include <QDialog>

#include "ui_tform5.h"

// The play-again question.
class TForm5 : public QDialog, public Ui::TForm5 {
  Q_OBJECT
 public:
  explicit TForm5(QWidget* owner);
  void FormCreate();
};
