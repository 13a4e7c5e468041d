/*
 * Builds the shared pieces of the coach's windows and puts a position into words for a screen
 * reader. The window title is set as a catalog key, so the caller runs ApplyCaptions once its
 * widgets exist, as TLearnDialog does. The widgets belong to the owner passed in, and the returned
 * pointers are for further setup, not for deleting.
 */
#include "app/coachparts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QAccessible>
#include <QLabel>
#include <QStringList>

#include "board/boardview.h"
#include "platform/vclwidgets.h"
#include "text/captions.h"

void SetUpCoachWindow(QDialog* dialog, const char* name) {
  dialog->setObjectName(QString::fromLatin1(name));
  dialog->setFont(FormFont());
  // CustomizeWindowHint drops the default title bar buttons, so just the hints named here apply.
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  dialog->setWindowTitle(QStringLiteral(":title"));
}

QLabel* AddLine(QWidget* owner, QBoxLayout* layout, const char* name, bool wrap) {
  auto* label = new QLabel(owner);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(wrap);
  layout->addWidget(label);
  return label;
}

QLabel* AddHeading(QWidget* owner, QBoxLayout* layout) {
  QLabel* label = AddLine(owner, layout, "Label1", true);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

TBoardView* AddCoachBoard(QWidget* owner, QBoxLayout* layout, const TBoard& board, const char* name, uint32_t own,
                          uint32_t opponent, uint32_t boardColour, uint32_t hole) {
  auto* view = new TBoardView(board, owner);
  view->setObjectName(QString::fromLatin1(name));
  view->setMinimumSize(7 * 40 + 5, 6 * 36 + 5);
  view->OwnColour = own;
  view->OpponentColour = opponent;
  view->BoardColour = boardColour;
  view->HoleColour = hole;
  // The digits play, as on the main board.
  view->setFocusPolicy(Qt::StrongFocus);
  // Stretch 1 against the labels' 0 gives the board the spare height.
  layout->addWidget(view, 1);
  return view;
}

// The text is a snapshot: call this again after each change to the board.
void DescribeBoard(TBoardView* view, const TBoard& board) {
  // The main board's words for columns and pieces.
  const auto text = [](const char* key) { return Caption("TForm1", key); };
  QStringList columns;
  for (int c = 1; c <= BoardColumns; ++c) {
    QStringList pieces;
    // Row 1 is the bottom and pieces stack without gaps, so the first empty cell ends the column;
    // an empty row 1 gives the word for empty.
    for (int r = 1; r <= BoardRows && board.at(c, r) != cellEmpty; ++r)
      pieces << text(board.at(c, r) == cellOwn ? ":a11y.own" : ":a11y.opponent");
    columns << text(":a11y.column").arg(c) + QStringLiteral(": ") +
                   (pieces.isEmpty() ? text(":a11y.empty") : pieces.join(QStringLiteral(", ")));
  }
  view->setAccessibleDescription(columns.join(QStringLiteral("; ")));
  QAccessibleEvent changed(view, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}
