// Spel > Statistieken...: games won, drawn and lost against each opponent over
// every run, with a button that forgets them all.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

class TStatisticsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TStatisticsDialog(QWidget* owner = nullptr);

  QTableWidget* Table1 = nullptr;  // opponent, won, drawn, lost
  QLabel* Label1 = nullptr;        // shown instead while no game was counted
  QPushButton* Button1 = nullptr;  // reset, after asking
  QPushButton* Button2 = nullptr;  // close

  // Fills the table from the settings again.
  void Refresh();
  // The reset button: asks, then forgets every count.
  void Button1Click();
};
