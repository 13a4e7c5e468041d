/*
 * Builds a dialog locked at 195 by 97 pixels, setting font, window flags and captions after
 * setupUi.
 */
#include "game/tform5.h"

#include "app/captions.h"
#include "platform/vclwidgets.h"

TForm5::TForm5(QWidget* owner) : QDialog(owner) {
  setupUi(this);
  FormCreate();
}

void TForm5::FormCreate() {
  setFont(FormFont());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(195, 97);
  ApplyCaptions(this, "TForm5");
}
