#include "app/portdialogs.h"

#include <QHeaderView>
#include <QLabel>

#include "app/connectiontext.h"
#include "net/invitation.h"
#include "platform/msgbox.h"
#include "platform/vclwidgets.h"
#include "text/captions.h"
#include "text/visibletext.h"

namespace {

// What an item of the games list keeps besides its texts.
constexpr int AddressRole = Qt::UserRole;
constexpr int PortRole = Qt::UserRole + 1;

void prepare(QDialog* dialog, TNumberEdit* port, int width, int height, const char* form) {
  dialog->setFont(FormFont());
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  dialog->setFixedSize(width, height);
  ApplyCaptions(dialog, form);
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

void TForm2::FormCreate() {
  prepare(this, NumberEdit1, 480, 160, "TForm2");
  QTreeWidgetItem* header = ListView1->headerItem();
  for (int c = 0; c < header->columnCount(); ++c)
    header->setText(c, Caption("TForm2", header->text(c).toUtf8().constData()));
  ListView1->setColumnWidth(0, 92);
  ListView1->setColumnWidth(1, 84);
  ListView1->header()->setStretchLastSection(true);
  // Long names are cut with an ellipsis rather than scrolled to.
  ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  noteGeometry_ = Label3->geometry();
  ShowGames();
  // A paste comes in whole and is split at once; what is typed is split only
  // when the field is left, or "host:4" would become a port while "host:4000"
  // is still being typed.
  connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (text.size() > typedLength_ + 1) TakeInvitation();
    typedLength_ = Edit1->text().size();
  });
  connect(Edit1, &QLineEdit::editingFinished, this, [this] { TakeInvitation(); });
}

bool TForm2::TakeInvitation() {
  const QString text = Edit1->text().trimmed();
  const QByteArray bytes = text.toUtf8();
  const std::string_view view(bytes.constData(), bytes.size());
  const bool link = IsInvitationLink(view);
  const TInvitationRead read = ReadInvitation(view, true);
  if (!read.Ok()) {
    // What is no link is left as typed: the connect says what is wrong with it.
    if (!link) return true;
    // Once: the box takes the focus, which would finish the editing again.
    const QSignalBlocker quiet(Edit1);
    MsgBox::Error(this, InvitationErrorText(text, read.Error));
    return false;
  }
  Edit1->setText(ShownInvitationAddress(read.Invitation));
  NumberEdit1->setText(QString::number(*read.Invitation.Port));
  typedLength_ = Edit1->text().size();
  return true;
}

void TForm2::accept() {
  if (TakeInvitation()) QDialog::accept();
}

void TForm2::ShowGames() {
  TDiscovery& discovery = TDiscovery::Instance();
  for (const TFoundGame& g : discovery.Games()) AddGame(g);
  connect(&discovery, &TDiscovery::GameFound, this, &TForm2::AddGame);
  connect(&discovery, &TDiscovery::GameGone, this, &TForm2::RemoveGame);
  connect(&discovery, &TDiscovery::AvailabilityChanged, this, &TForm2::UpdateNote);
  connect(ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { ChooseGame(item); });
  connect(ListView1, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    ChooseGame(item);
    accept();
  });
  UpdateNote();
}

void TForm2::AddGame(const TFoundGame& game) {
  QTreeWidgetItem*& item = games_[game.key];
  if (!item) item = new QTreeWidgetItem(ListView1);
  // Names come from anyone on the network: one line, no marks that turn the
  // text around, and never read as markup (the list shows plain text only).
  item->setText(0, VisibleLine(game.name, MaxNameLength));
  item->setText(1, VisibleLine(game.host, MaxNameLength));
  item->setText(2, QString::number(game.port));
  item->setData(0, AddressRole, game.address);
  item->setData(0, PortRole, int(game.port));
  if (item == ListView1->currentItem()) ChooseGame(item);
  UpdateNote();
}

void TForm2::RemoveGame(const QString& key) {
  delete games_.take(key);
  UpdateNote();
}

void TForm2::ChooseGame(const QTreeWidgetItem* item) {
  if (!item) return;
  Edit1->setText(item->data(0, AddressRole).toString());
  NumberEdit1->setText(QString::number(item->data(0, PortRole).toInt()));
}

void TForm2::UpdateNote() {
  // Without the desktop's DNS-SD service no game can ever show up: rather
  // than an empty list that seems to wait, the list's room says why, and
  // that an address typed here still works.
  const QString why = games_.isEmpty() ? TDiscovery::Instance().Unavailable() : QString();
  ListView1->setVisible(why.isEmpty());
  Label3->setWordWrap(!why.isEmpty());
  Label3->setAlignment(why.isEmpty() ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignTop);
  Label3->setGeometry(why.isEmpty() ? noteGeometry_ : ListView1->geometry());
  Label3->setText(why.isEmpty() ? Caption("TForm2", ":games.none") : Caption("TForm2", ":games.unavailable").arg(why));
  Label3->setVisible(games_.isEmpty());
}

TForm3::TForm3(QWidget* owner) : QDialog(owner) {
  setupUi(this);
  FormCreate();
}

void TForm3::FormCreate() { prepare(this, NumberEdit1, 217, 105, "TForm3"); }
