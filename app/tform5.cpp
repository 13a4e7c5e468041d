#include "app/tform5.h"

#include <algorithm>

#include "platform/vclwidgets.h"
#include "text/captions.h"

TForm5::TForm5(QWidget* owner) : QDialog(owner) {
  setupUi(this);
  FormCreate();
}

void TForm5::FormCreate() {
  setFont(FormFont());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  ApplyCaptions(this, "TForm5");
  // The buttons were designed for a narrower font than the ones Linux has:
  // they grow to their text, and the dialog with them, rather than clip it.
  int width = 195;
  int x = Button1->x();
  for (QPushButton* button : {Button1, Button2}) {
    button->resize(std::max(75, button->sizeHint().width()), button->height());
    button->move(x, button->y());
    x += button->width() + 13;
    width = std::max(width, button->geometry().right() + 1 + 16);
  }
  Label1->resize(width - 2 * Label1->x(), Label1->height());
  setFixedSize(width, 97);
  CentreOnScreen(this);
}
