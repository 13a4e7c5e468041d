/*
 * Sets up a small fixed-size dialog once, at construction; setupUi must create the controls before
 * FormCreate touches them.
 */
#include "app/tform4.h"

#include "platform/vclwidgets.h"
#include "text/captions.h"

TForm4::TForm4(QWidget* owner) : QDialog(owner) {
  setupUi(this);
  FormCreate();
}

void TForm4::FormCreate() {
  setFont(FormFont());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(209, 115);
  ApplyCaptions(this, "TForm4");
  // Fits the label to its current text and font, so both are set first.
  Label1->adjustSize();
  CentreOnScreen(this);
}
