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

  // A name the player may not take as well (the other player's at this
  // computer): two players of one name could not be told apart.
  void SetTakenName(const QString& name);
  // Whether OK may take `name`: not empty, and not the taken name.
  bool Acceptable(const QString& name) const;

 private:
  void nameEdited();
  QString taken_;
};
