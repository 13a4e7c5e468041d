/*
 * Shows the win, draw and loss counts per opponent in a modal table and lets the player wipe them.
 * The constructor builds the widgets with caption keys as texts, has ApplyCaptions replace those,
 * and then calls Refresh, which needs the table, label, model and reset button to exist. Refresh
 * takes one snapshot from Statistics::Rows, sizes the count columns from it and hands it to the
 * model, from which the view draws its cells. A confirmed reset clears the stored counts and runs
 * Refresh again, so the window follows the settings only at those two moments.
 */
#include "app/statisticsdialog.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/statistics.h"
#include "platform/msgbox.h"
#include "platform/vclwidgets.h"
#include "text/captions.h"

// The rows of one reading of the statistics; the view asks only for those it shows.
class TStatisticsModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The rows are swapped between the begin and end calls because a view must drop its indexes and
  // row count before the old list goes; a bare assignment would leave it asking for rows that no
  // longer exist.
  void SetRows(QList<Statistics::TRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  // A valid parent is a cell, and cells in a flat table have no children, hence 0.
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 4; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    // The name in column 0 falls through to the view's default alignment; only the counts are set
    // right, so their digits line up.
    if (role == Qt::TextAlignmentRole && index.column() > 0) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    const Statistics::TRow& row = rows_[index.row()];
    switch (index.column()) {
      case 0: return row.name;
      case 1: return QString::number(row.tally.won);
      case 2: return QString::number(row.tally.drawn);
      default: return QString::number(row.tally.lost);
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    // The section range must match the size of keys below, which it indexes.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 3) return {};
    static const char* const keys[4] = {":opponent", ":won", ":drawn", ":lost"};
    return Caption("TStatisticsDialog", keys[section]);
  }

 private:
  QList<Statistics::TRow> rows_;
};

TStatisticsDialog::TStatisticsDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("Form8"));
  setFont(FormFont());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral(":statistics"));

  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(QStringLiteral(":none"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(Label1);

  model_ = new TStatisticsModel(this);
  Table1 = new QTableView(this);
  Table1->setObjectName(QStringLiteral("Table1"));
  Table1->setModel(model_);
  Table1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table1->setSelectionMode(QAbstractItemView::NoSelection);
  Table1->setFocusPolicy(Qt::NoFocus);
  Table1->verticalHeader()->hide();
  // Every row as high as the first: the view then lays out only what it shows.
  Table1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Table1->verticalHeader()->setMinimumSectionSize(1);  // the style's minimum is taller than a line
  Table1->verticalHeader()->setDefaultSectionSize(Table1->fontMetrics().height() + 6);
  Table1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  // The counts' columns are as wide as their header or their longest number,
  // worked out from the rows (Refresh) rather than measured in every row.
  for (int c = 1; c < 4; ++c) Table1->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
  Table1->setAccessibleName(Caption("TStatisticsDialog", ":statistics"));
  layout->addWidget(Table1);

  auto* buttons = new QDialogButtonBox(this);
  Button1 = buttons->addButton(QStringLiteral(":reset"), QDialogButtonBox::ResetRole);
  Button1->setObjectName(QStringLiteral("Button1"));
  // Return must not start a reset: this button gives up the automatic default, and the close
  // button takes it.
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
  // Indexed by table column; entry 0, the name's, stays unused.
  int largest[4] = {};
  for (const Statistics::TRow& row : rows) {
    largest[1] = std::max(largest[1], row.tally.won);
    largest[2] = std::max(largest[2], row.tally.drawn);
    largest[3] = std::max(largest[3], row.tally.lost);
  }
  const QFontMetrics text = Table1->fontMetrics();
  const QFontMetrics header = Table1->horizontalHeader()->fontMetrics();
  for (int c = 1; c < 4; ++c) {
    // With 7, 120 and 45 wins the largest is 120, so three digits: the column fits "000" or its
    // title, whichever is wider, plus 16 pixels. No rows gives 0, still one digit.
    const int digits = int(QString::number(largest[c]).size());
    const QString title = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    Table1->horizontalHeader()->resizeSection(
        c, std::max(text.horizontalAdvance(QString(digits, QLatin1Char('0'))), header.horizontalAdvance(title)) + 16);
  }
  model_->SetRows(rows);
  const bool none = rows.isEmpty();
  Label1->setVisible(none);
  Button1->setEnabled(!none);
}

void TStatisticsDialog::Button1Click() {
  if (!MsgBox::AskYesNo(this, Caption("TStatisticsDialog", ":ask.reset"))) return;
  // Must come before Refresh, which reads the settings anew and then finds no rows.
  Statistics::ResetAll();
  Refresh();
}
