#include "app/coachparts.h"

#include <QBoxLayout>
#include <QLabel>

#include "board/boardview.h"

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
