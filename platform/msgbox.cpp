#include "platform/msgbox.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

namespace MsgBox {
namespace {

QMessageBox::StandardButton show(QWidget* owner, const QString& title, QMessageBox::Icon icon,
                                 const QString& text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, title, text, buttons, owner);
  box.setWindowModality(Qt::ApplicationModal);
  box.setDefaultButton(defaultButton);
  // Plain buttons, as the boxes always had; some styles add pictures to them.
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
  // The old boxes had plain-text messages; a peer's name must never become markup.
  box.setTextFormat(Qt::PlainText);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString& title() {
  // Until the program names itself, the platform's default: the program's name.
  static QString t = QCoreApplication::applicationName();
  return t;
}

QString& socketTitle() {
  // The socket library's own caption until the program names it from its catalog.
  static QString t = QStringLiteral("Winsock Error");
  return t;
}

}  // namespace

void SetSocketErrorTitle(const QString& t) { socketTitle() = t; }

void SetApplicationTitle(const QString& t) { title() = t; }
QString ApplicationTitle() { return title(); }

void Error(QWidget* owner, const QString& text) {
  show(owner, ApplicationTitle(), QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

void Plain(QWidget* owner, const QString& text) {
  show(owner, ApplicationTitle(), QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool AskYesNo(QWidget* owner, const QString& text) {
  return show(owner, ApplicationTitle(), QMessageBox::Critical, text, QMessageBox::Yes | QMessageBox::No,
              QMessageBox::Yes) == QMessageBox::Yes;
}

void SocketError(QWidget* owner, const QString& text) {
  show(owner, socketTitle(), QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok);
}

void StandardError(QWidget* owner, const QString& text) { Error(owner, text); }

}  // namespace MsgBox
