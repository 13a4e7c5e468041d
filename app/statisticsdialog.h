// Spel > Statistieken...: games won, drawn and lost against each opponent over
// every run, with a button that forgets them all.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;
class TStatisticsModel;

class TStatisticsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TStatisticsDialog(QWidget* owner = nullptr);

  // Opponent, won, drawn, lost: a view of the rows read at opening, so that
  // thousands of opponents cost the window no more than the rows it shows.
  QTableView* Table1 = nullptr;
  QLabel* Label1 = nullptr;        // shown instead while no game was counted
  QPushButton* Button1 = nullptr;  // reset, after asking
  QPushButton* Button2 = nullptr;  // close

  // Fills the table from the settings again.
  void Refresh();
  // The reset button: asks, then forgets every count.
  void Button1Click();

 private:
  TStatisticsModel* model_ = nullptr;
};
