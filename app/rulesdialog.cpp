/*
 * Builds the rules window once, in its constructor: a text browser filled from the caption catalog
 * above a single close button, whose rejected signal ends the dialog.
 */
#include "app/rulesdialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/vclwidgets.h"
#include "text/captions.h"

TRulesDialog::TRulesDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("RulesDialog"));
  setFont(FormFont());
  setWindowTitle(QStringLiteral(":title"));
  auto* layout = new QVBoxLayout(this);
  Text1 = new QTextBrowser(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  // The catalog's own text, never a file or a link to follow.
  Text1->setOpenLinks(false);
  Text1->setHtml(Caption("TRulesDialog", ":rules"));
  layout->addWidget(Text1);
  auto* buttons = new QDialogButtonBox(this);
  // RejectRole makes a click emit the box's rejected signal, connected below to QDialog::reject.
  QPushButton* close = buttons->addButton(QStringLiteral(":close"), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("Button1"));
  close->setDefault(true);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Comes after the widgets are made: until here the title and button hold bare keys such as
  // :close.
  ApplyCaptions(this, "TRulesDialog");
  resize(460, 480);
  CentreOnScreen(this);
}
