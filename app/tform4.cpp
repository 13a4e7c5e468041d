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
  Label1->adjustSize();
  CentreOnScreen(this);
  // An empty name left the score, the status and the review with nobody in
  // them: OK (and Return, its default) waits for a name.
  connect(Edit1, &QLineEdit::textChanged, this, &TForm4::nameEdited);
  nameEdited();
}

void TForm4::SetTakenName(const QString& name) {
  taken_ = name.trimmed();
  nameEdited();
}

bool TForm4::Acceptable(const QString& name) const {
  const QString n = name.trimmed();
  return !n.isEmpty() && n.compare(taken_, Qt::CaseInsensitive) != 0;
}

void TForm4::nameEdited() { Button1->setEnabled(Acceptable(Edit1->text())); }
