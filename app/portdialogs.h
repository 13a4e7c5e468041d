// The connect and listen dialogs: made afresh for every use, so they always
// open with an empty address and the port 1024.
#pragma once

#include <QDialog>
#include <QHash>

#include "net/discovery.h"

#include "ui_tform2.h"
#include "ui_tform3.h"

class TForm2 : public QDialog, public Ui::TForm2 {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* owner);
  void FormCreate();

  // The list of games on the network beside the address: live while the
  // dialog is open; choosing one fills address and port, activating it connects.
  void AddGame(const TFoundGame& game);
  void RemoveGame(const QString& key);

 private:
  void ShowGames();
  void ChooseGame(const QTreeWidgetItem* item);
  void UpdateNote();
  QHash<QString, QTreeWidgetItem*> games_;
};

class TForm3 : public QDialog, public Ui::TForm3 {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* owner);
  void FormCreate();
};
