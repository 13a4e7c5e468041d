/*
 * Asks for two levels, one for each side of a demo game, using the level list and OK/Cancel row of
 * the computer dialog. The constructor sets catalog keys, has ApplyCaptions replace them, and then
 * sizes and centres the window.
 */
#include "app/demodialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/computerdialog.h"
#include "platform/vclwidgets.h"
#include "text/captions.h"

TDemoDialog::TDemoDialog(QWidget* owner, int firstLevel, int secondLevel) : QDialog(owner) {
  setObjectName(QStringLiteral("DemoDialog"));
  setFont(FormFont());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral(":title"));
  auto* layout = new QVBoxLayout(this);
  auto* note = new QLabel(QStringLiteral(":note"), this);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* form = new QFormLayout;
  // The names in both lists come from TComputerDialog's captions and are already text, so
  // TDemoDialog's captions need no level keys.
  ComboBox1 = LevelComboBox(this, "ComboBox1", firstLevel);
  ComboBox2 = LevelComboBox(this, "ComboBox2", secondLevel);
  auto* first = new QLabel(QStringLiteral(":first"), this);
  first->setBuddy(ComboBox1);
  auto* second = new QLabel(QStringLiteral(":second"), this);
  second->setBuddy(ComboBox2);
  form->addRow(first, ComboBox1);
  form->addRow(second, ComboBox2);
  layout->addLayout(form);
  AddOkCancel(this, layout);
  ApplyCaptions(this, "TDemoDialog");
  adjustSize();
  CentreOnScreen(this);
}

// The level is the item's data, not its index, so it holds wherever the range of levels starts.
int TDemoDialog::FirstLevel() const { return ComboBox1->currentData().toInt(); }

int TDemoDialog::SecondLevel() const { return ComboBox2->currentData().toInt(); }
