/*
 * Asks for a level and who begins, and holds the level list and the OK/Cancel row that the demo
 * dialog uses too. Labels and buttons are first given catalog keys, which ApplyCaptions turns into
 * text at the end of the constructor. The caller reads the choice from the widgets through Level
 * and ComputerBegins.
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
  ComboBox1 = LevelComboBox(this, "ComboBox1", level);
  auto* levelLabel = new QLabel(QStringLiteral(":level"), this);
  levelLabel->setBuddy(ComboBox1);
  form->addRow(levelLabel, ComboBox1);
  layout->addLayout(form);

  RadioButton1 = new QRadioButton(QStringLiteral(":youbegin"), this);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2 = new QRadioButton(QStringLiteral(":computerbegins"), this);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  // Radio buttons with the same parent exclude each other, so one of the two stays checked and
  // ComputerBegins needs to look at RadioButton2 alone.
  RadioButton1->setChecked(true);
  layout->addWidget(RadioButton1);
  layout->addWidget(RadioButton2);

  AddOkCancel(this, layout);

  // This order matters: the keys become text first, then the window is sized to that text, then
  // centred at its final size.
  ApplyCaptions(this, "TComputerDialog");
  adjustSize();
  CentreOnScreen(this);
}

// Call this before ApplyCaptions, which looks up both keys under the calling dialog's own form
// name.
void AddOkCancel(QDialog* dialog, QBoxLayout* layout) {
  auto* buttons = new QDialogButtonBox(dialog);
  QPushButton* ok = buttons->addButton(QStringLiteral(":ok"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("Button1"));
  ok->setDefault(true);
  buttons->addButton(QStringLiteral(":cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Button2"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  layout->addWidget(buttons);
}

QComboBox* LevelComboBox(QWidget* owner, const char* objectName, int level) {
  auto* box = new QComboBox(owner);
  box->setObjectName(QString::fromLatin1(objectName));
  for (int l = vk::engine::kMinLevel; l <= vk::engine::kMaxLevel; ++l) {
    const QString key = QStringLiteral(":level%1").arg(l);
    // The item gets its final text here, always from TComputerDialog's captions, whichever dialog
    // asks. The level goes along as item data, so reading it back does not depend on the list's
    // index.
    box->addItem(Caption("TComputerDialog", key.toLatin1().constData()), l);
  }
  // findData gives -1 for a level outside the range; the list then starts at its first item, the
  // weakest level.
  box->setCurrentIndex(box->findData(level) < 0 ? 0 : box->findData(level));
  return box;
}

int TComputerDialog::Level() const { return ComboBox1->currentData().toInt(); }

bool TComputerDialog::ComputerBegins() const { return RadioButton2->isChecked(); }
