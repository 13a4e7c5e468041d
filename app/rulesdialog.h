// Help > Spelregels: the rules of four in a row and the keys of this program,
// in the language in use, readable while a game runs (the window stays usable).
#pragma once

#include <QDialog>

class QTextBrowser;

class TRulesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TRulesDialog(QWidget* owner = nullptr);

  QTextBrowser* Text1 = nullptr;  // the rules and the keys
};
