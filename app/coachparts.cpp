#include "app/coachparts.h"

#include <QBoxLayout>
#include <QAccessible>
#include <QLabel>
#include <QStringList>

#include "board/boardview.h"
#include "text/captions.h"

QLabel* AddHeading(QWidget* owner, QBoxLayout* layout) {
  auto* label = new QLabel(owner);
  label->setObjectName(QStringLiteral("Label1"));
  label->setWordWrap(true);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  layout->addWidget(label);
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
  layout->addWidget(view, 1);
  return view;
}

void DescribeBoard(TBoardView* view, const TBoard& board) {
  // The main board's words for columns and pieces.
  const auto text = [](const char* key) { return Caption("TForm1", key); };
  QStringList columns;
  for (int c = 1; c <= BoardColumns; ++c) {
    QStringList pieces;
    for (int r = 1; r <= BoardRows && board.at(c, r) != cellEmpty; ++r)
      pieces << text(board.at(c, r) == cellOwn ? ":a11y.own" : ":a11y.opponent");
    columns << text(":a11y.column").arg(c) + QStringLiteral(": ") +
                   (pieces.isEmpty() ? text(":a11y.empty") : pieces.join(QStringLiteral(", ")));
  }
  view->setAccessibleDescription(columns.join(QStringLiteral("; ")));
  QAccessibleEvent changed(view, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}
