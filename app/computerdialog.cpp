/*
 * Builds a modal-style form with a level list and two radio buttons, and reads the choice straight
 * from those controls. The constructor puts caption keys on the widgets, has them replaced in one
 * call, and only then sizes and centres the window. Level and ComputerBegins keep no copy of their
 * own, so they report whatever is selected at the moment of the call.
 */
#include "app/computerdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/levels.h"
#include "platform/vclwidgets.h"
#include "text/captions.h"

TComputerDialog::TComputerDialog(QWidget* owner, int level) : QDialog(owner) {
  setObjectName(QStringLiteral("Form7"));
  setFont(FormFont());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral(":computer"));

  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  for (int l = vk::engine::kMinLevel; l <= vk::engine::kMaxLevel; ++l) {
    const QString key = QStringLiteral(":level%1").arg(l);
    // The level travels as the item's data, so Level() does not depend on kMinLevel being row 0.
    ComboBox1->addItem(Caption("TComputerDialog", key.toLatin1().constData()), l);
  }
  // findData gives -1 for a level outside the list; the first row, kMinLevel, is then selected.
  ComboBox1->setCurrentIndex(ComboBox1->findData(level) < 0 ? 0 : ComboBox1->findData(level));
  auto* levelLabel = new QLabel(QStringLiteral(":level"), this);
  levelLabel->setBuddy(ComboBox1);
  form->addRow(levelLabel, ComboBox1);
  layout->addLayout(form);

  RadioButton1 = new QRadioButton(QStringLiteral(":youbegin"), this);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2 = new QRadioButton(QStringLiteral(":computerbegins"), this);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  // Radio buttons with the same parent exclude each other, so with one checked from the start
  // ComputerBegins needs to look at RadioButton2 only.
  RadioButton1->setChecked(true);
  layout->addWidget(RadioButton1);
  layout->addWidget(RadioButton2);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral(":ok"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("Button1"));
  ok->setDefault(true);
  buttons->addButton(QStringLiteral(":cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Button2"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Comes after the widgets have their keys and before adjustSize, which must measure the final
  // texts.
  ApplyCaptions(this, "TComputerDialog");
  adjustSize();
  CentreOnScreen(this);
}

int TComputerDialog::Level() const { return ComboBox1->currentData().toInt(); }

bool TComputerDialog::ComputerBegins() const { return RadioButton2->isChecked(); }
