// The connect dialog TForm2 (address, port, the games on the local network)
// and the listen dialog TForm3 (port). Made afresh for every use; they open
// with the port 1024, and the window fills in the address and port last typed.
#pragma once

#include <QDialog>
#include <QHash>

#include "net/discovery.h"

#include "ui_tform2.h"
#include "ui_tform3.h"

// Verbinden...: where to connect to.
class TForm2 : public QDialog, public Ui::TForm2 {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* owner);
  void FormCreate();

  // The list of games on the network beside the address: live while the
  // dialog is open; choosing one fills address and port, activating it connects.
  void AddGame(const TFoundGame& game);
  void RemoveGame(const QString& key);

  // An invitation link or ADDRESS:PORT in the address field is split into
  // address and port; a malformed link gets a box that says what is wrong,
  // and false. Done at once for a paste, and for typing once the field is left.
  bool TakeInvitation();
  // OK takes the invitation first; it stays open on a malformed link.
  void accept() override;

 private:
  void ShowGames();
  void ChooseGame(const QTreeWidgetItem* item);
  void UpdateNote();
  QHash<QString, QTreeWidgetItem*> games_;
  QRect noteGeometry_;
  qsizetype typedLength_ = 0;  // the address field's length before the last edit
};

// Zoeken...: the port to listen on.
class TForm3 : public QDialog, public Ui::TForm3 {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* owner);
  void FormCreate();
};
