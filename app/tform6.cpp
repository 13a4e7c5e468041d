#include "app/tform6.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

#include "platform/screencursor.h"
#include "platform/vclwidgets.h"
#include "text/about.h"
#include "text/captions.h"

std::function<bool(const QUrl&)> TForm6::UrlOpener = QDesktopServices::openUrl;

TForm6::TForm6(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setupUi(this);
  FormCreate();
  Label4->installEventFilter(this);
  Label6->installEventFilter(this);
  CentreOnScreen(this);
}

void TForm6::FormCreate() {
  // The catalog gives the title, the button and the credits; the first line is
  // composed from the program's name and its edition. The version stands
  // under the icon, where the design leaves room, so that every text of the
  // design stays as it is.
  ApplyCaptions(this, "TForm6");
  VersionLabel = new QLabel(QStringLiteral(VK_VERSION), this);
  VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
  VersionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  VersionLabel->setGeometry(Image1->x() - 12, Image1->y() + Image1->height() + 8, Image1->width() + 24, 13);
  Label1->setText(Caption("TForm6", ":heading").arg(Caption("TForm1", ":apptitle"), Caption("TForm6", ":edition")));
  Label4->setCursor(Screen::CursorFor(Screen::crHand));
  Label6->setCursor(Screen::CursorFor(Screen::crHand));
  for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6}) label->adjustSize();
}

// Each link opens the address it shows, which is the language's own.
void TForm6::Label4Click() { UrlOpener(QUrl(Label4->text())); }

void TForm6::Label6Click() { UrlOpener(QUrl(Label6->text())); }

// Watches the two links only. A click is a left press and release on the link:
// the release comes to the link that was pressed, wherever the mouse is by then,
// and letting go outside it cancels the click.
bool TForm6::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* link = static_cast<QWidget*>(watched);
    if (mouse->button() == Qt::LeftButton && link->rect().contains(mouse->position().toPoint())) {
      if (link == Label4) Label4Click();
      else Label6Click();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TForm6::keyPressEvent(QKeyEvent* event) {
  // The dialog has no cancel button, so Escape closes nothing; the close box still does.
  if (event->matches(QKeySequence::Cancel)) return;
  QDialog::keyPressEvent(event);
}
