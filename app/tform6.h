// The About dialog: which program this is, who made and translated it, and two
// links that open the project's pages in the user's web browser.
#pragma once

#include <QDialog>
#include <functional>

#include "ui_tform6.h"

class QUrl;

// The About dialog. The design's controls are its fields, as on every window of the program.
class TForm6 : public QDialog, public Ui::TForm6 {
  Q_OBJECT

 public:
  explicit TForm6(QWidget* parent = nullptr);

  // Hands an address to the desktop's browser. Replaceable so that tests can
  // watch the links without starting a browser; the result is never examined.
  static std::function<bool(const QUrl&)> UrlOpener;

  // The program's version, under the icon.
  QLabel* VersionLabel = nullptr;

  void Label4Click();
  void Label6Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();
};
