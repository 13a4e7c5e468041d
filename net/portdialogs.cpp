/*
 * Gives two dialogs with a port field their fixed size, captions and starting values through one
 * shared helper. Each constructor runs setupUi before FormCreate, because the helper needs the
 * number edit and the labels to exist.
 */
#include "net/portdialogs.h"

#include <QLabel>

#include "app/captions.h"
#include "platform/vclwidgets.h"

namespace {

void prepare(QDialog* dialog, TNumberEdit* port, int width, int height, const char* form) {
  dialog->setFont(FormFont());
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  dialog->setFixedSize(width, height);
  ApplyCaptions(dialog, form);
  // Labels are fitted only after the font and captions steps, since both affect the size they
  // need.
  for (QLabel* label : dialog->findChildren<QLabel*>()) label->adjustSize();
  CentreOnScreen(dialog);
  // No limits: the port text is taken as typed, service names included.
  port->SetMaxValue(0);
  port->SetMinValue(0);
  port->SetValue(1024);
}

}  // namespace

TForm2::TForm2(QWidget* owner) : QDialog(owner) {
  setupUi(this);
  FormCreate();
}

void TForm2::FormCreate() { prepare(this, NumberEdit1, 225, 123, "TForm2"); }

TForm3::TForm3(QWidget* owner) : QDialog(owner) {
  setupUi(this);
  FormCreate();
}

void TForm3::FormCreate() { prepare(this, NumberEdit1, 217, 105, "TForm3"); }
