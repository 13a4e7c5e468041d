#include "app/statisticsdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/statistics.h"
#include "platform/msgbox.h"
#include "platform/vclwidgets.h"
#include "text/captions.h"

TStatisticsDialog::TStatisticsDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("Form8"));
  setFont(FormFont());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral(":statistics"));

  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(QStringLiteral(":none"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(Label1);

  Table1 = new QTableWidget(0, 4, this);
  Table1->setObjectName(QStringLiteral("Table1"));
  Table1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table1->setSelectionMode(QAbstractItemView::NoSelection);
  Table1->setFocusPolicy(Qt::NoFocus);
  Table1->verticalHeader()->hide();
  Table1->setHorizontalHeaderLabels(
      {Caption("TStatisticsDialog", ":opponent"), Caption("TStatisticsDialog", ":won"), Caption("TStatisticsDialog", ":drawn"), Caption("TStatisticsDialog", ":lost")});
  Table1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int c = 1; c < 4; ++c) Table1->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  Table1->setAccessibleName(Caption("TStatisticsDialog", ":statistics"));
  layout->addWidget(Table1);

  auto* buttons = new QDialogButtonBox(this);
  Button1 = buttons->addButton(QStringLiteral(":reset"), QDialogButtonBox::ResetRole);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setAutoDefault(false);
  Button2 = buttons->addButton(QStringLiteral(":close"), QDialogButtonBox::RejectRole);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  ApplyCaptions(this, "TStatisticsDialog");
  Refresh();
  resize(420, 300);
  CentreOnScreen(this);
}

void TStatisticsDialog::Refresh() {
  const QList<Statistics::TRow> rows = Statistics::Rows();
  Table1->setRowCount(int(rows.size()));
  for (int r = 0; r < rows.size(); ++r) {
    const Settings::TTally& t = rows[r].tally;
    const QString cells[4] = {rows[r].name, QString::number(t.won), QString::number(t.drawn), QString::number(t.lost)};
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Table1->setItem(r, c, item);
    }
  }
  Label1->setVisible(rows.isEmpty());
  Button1->setEnabled(!rows.isEmpty());
}

void TStatisticsDialog::Button1Click() {
  if (!MsgBox::AskYesNo(this, Caption("TStatisticsDialog", ":ask.reset"))) return;
  Settings::ResetTallies();
  Refresh();
}
