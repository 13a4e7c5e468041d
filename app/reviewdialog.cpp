/*
 * Steps through the moves of a game while two background workers look at it. judge_ goes over the
 * whole game twice, first for the outcomes of its positions and then for their exact scores; as
 * results come in, the turning points, the grades and the texts in the list are worked out afresh
 * from outcomes_ and scores_. analysis_ serves the position on the board alone and is asked again
 * whenever the step changes. The stepping buttons, the keys, the list and the link in Label2 lead
 * to ShowStep, which keeps the board, the list and the labels on the same step.
 */
#include "app/reviewdialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "board/analysisrow.h"
#include "board/boardgeometry.h"
#include "board/boardview.h"
#include "game/analysisworker.h"
#include "platform/vclwidgets.h"
#include "text/captions.h"

namespace {

QString Text(const char* key) { return Caption("TReviewDialog", key); }

}  // namespace

// outcomes_ and scores_ have an entry for each position, the empty board included, and grades_ one
// for each move: a game of 10 moves has 11 positions and 10 grades. Entry i belongs to the
// position after i moves.
TReviewDialog::TReviewDialog(QWidget* owner, const std::string& moves, const Players& players)
    : QDialog(owner), moves_(moves), players_(players), outcomes_(moves.size() + 1), scores_(moves.size() + 1),
      grades_(moves.size(), vk::engine::MoveGrade::Unknown) {
  setObjectName(QStringLiteral("Form9"));
  setFont(FormFont());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral(":title"));

  // Two workers, so that stepping through the game, which gives analysis_ a new position each
  // time, leaves the judging of the whole game alone.
  judge_ = new TAnalysisWorker(this);
  analysis_ = new TAnalysisWorker(this);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->setSpacing(0);
  Board = new TBoardView(board_, this);
  Board->setObjectName(QStringLiteral("ReviewBoard"));
  Board->setMinimumSize(7 * 40 + 5, 6 * 36 + 5);
  // The first player's stones are the board's own, whoever that was.
  Board->OwnColour = players_.firstColour;
  Board->OpponentColour = players_.secondColour;
  Board->BoardColour = players_.boardColour;
  Board->HoleColour = players_.holeColour;
  // The stone the shown move placed, ringed so that the eye finds it.
  Board->PaintAbove = [this](QPainter& canvas) {
    if (step_ <= 0) return;
    const int c = moves_[step_ - 1] - '0';
    // The stone last placed is the top one of its column, so the column's height in shown_ is its
    // row.
    const int r = shown_.Height(c);
    const BoardGeometry g = BoardGeometry::For(Board->width(), Board->height());
    const QRect box(g.Left(c), g.Top(r), g.Right(c) - g.Left(c) - 1, g.Bottom(r) - g.Top(r) - 1);
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(Qt::black, 3));
    // A quarter comes off each side: in a box 40 wide the ring is 20 wide, inside the stone.
    canvas.drawEllipse(box.adjusted(box.width() / 4, box.height() / 4, -box.width() / 4, -box.height() / 4));
  };
  AnalysisRow = new TAnalysisRow(this);
  left->addWidget(Board, 1);
  left->addWidget(AnalysisRow);
  top->addLayout(left, 3);

  auto* right = new QVBoxLayout;
  auto* movesLabel = new QLabel(QStringLiteral(":moves"), this);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  movesLabel->setBuddy(ListBox1);
  // The start takes row 0, so that a row's number is its step and move m stands in row m; ShowStep
  // and markTurningPoints count on it.
  ListBox1->addItem(Text(":start"));
  for (int m = 1; m <= static_cast<int>(moves_.size()); ++m) ListBox1->addItem(moveText(m));
  right->addWidget(movesLabel);
  right->addWidget(ListBox1, 1);
  top->addLayout(right, 2);
  layout->addLayout(top, 1);

  auto* steps = new QHBoxLayout;
  const auto button = [this, steps](const char* name, const char* key) {
    auto* b = new QPushButton(QString::fromLatin1(key), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    steps->addWidget(b);
    return b;
  };
  Button1 = button("Button1", ":first");
  Button2 = button("Button2", ":back");
  Button3 = button("Button3", ":forward");
  Button4 = button("Button4", ":last");
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  steps->addWidget(Label1, 1);
  layout->addLayout(steps);

  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  // Needed for the link to the turning point; text put in the link is escaped for the same reason.
  Label2->setTextFormat(Qt::RichText);
  connect(Label2, &QLabel::linkActivated, this, [this](const QString& step) { ShowStep(step.toInt()); });
  layout->addWidget(Label2);
  Label3 = new QLabel(this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setWordWrap(true);
  layout->addWidget(Label3);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* close = buttons->addButton(QStringLiteral(":close"), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("Button5"));
  Button6 = buttons->addButton(QStringLiteral(":learn"), QDialogButtonBox::ActionRole);
  Button6->setObjectName(QStringLiteral("Button6"));
  Button6->setAutoDefault(false);
  Button6->setEnabled(false);  // until a mistake is found
  connect(Button6, &QPushButton::clicked, this, [this] {
    // The side of the first mistake: the player who most needs the lesson.
    if (Learn && !points_.empty()) Learn((points_.front().move - 1) % 2);
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // After the widgets are made, as they carry caption keys such as ":first" for their text until
  // then.
  ApplyCaptions(this, "TReviewDialog");

  connect(Button1, &QPushButton::clicked, this, [this] { ShowStep(0); });
  // No check at the ends here or for the arrow keys: ShowStep clamps the step and does nothing
  // when it stays the same.
  connect(Button2, &QPushButton::clicked, this, [this] { ShowStep(step_ - 1); });
  connect(Button3, &QPushButton::clicked, this, [this] { ShowStep(step_ + 1); });
  connect(Button4, &QPushButton::clicked, this, [this] { ShowStep(static_cast<int>(moves_.size())); });
  // The arrows step wherever the focus is; the list's own Up and Down do too.
  const auto key = [this](QKeySequence k, auto step) {
    auto* shortcut = new QShortcut(k, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, step);
  };
  key(Qt::Key_Home, [this] { ShowStep(0); });
  key(Qt::Key_Left, [this] { ShowStep(step_ - 1); });
  key(Qt::Key_Right, [this] { ShowStep(step_ + 1); });
  key(Qt::Key_End, [this] { ShowStep(static_cast<int>(moves_.size())); });
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
    // A row set by ShowStep itself comes back through here and stops there, because step_ already
    // has that value. A list without a current row gives -1.
    if (row >= 0) ShowStep(row);
  });

  connect(analysis_, &TAnalysisWorker::ColumnKnown, AnalysisRow, &TAnalysisRow::Show);
  connect(judge_, &TAnalysisWorker::OutcomeKnown, this, &TReviewDialog::outcomeKnown);
  connect(judge_, &TAnalysisWorker::Finished, this, [this] {
    // First the outcomes, which say where the game turned; then the exact
    // scores, which grade every move.
    if (!judged_) {
      // This sets judged_, so the Finished that ends the scoring takes the other branch.
      judged();
      judge_->Score(moves_);
    } else {
      graded_ = true;
      markGrades();
    }
  });
  connect(judge_, &TAnalysisWorker::ScoreKnown, this, &TReviewDialog::scoreKnown);

  Label2->setText(Text(":judging"));
  ShowStep(static_cast<int>(moves_.size()));
  judge_->Judge(moves_);
  resize(720, 420);
  CentreOnScreen(this);
}

TReviewDialog::~TReviewDialog() = default;

QString TReviewDialog::moveText(int move) const {
  const QString& name = move % 2 == 1 ? players_.firstName : players_.secondName;
  // The three texts go in with one call, so a name that holds something like "%3" is not filled in
  // as if it were a place in the caption.
  const QString text = Text(":move").arg(QString::number(move), name, QString(QChar(moves_[move - 1])));
  // The grade in front, so that the column of marks reads down the list.
  switch (grades_[move - 1]) {
    case vk::engine::MoveGrade::Best:
      return QStringLiteral("\u2713 ") + text;
    case vk::engine::MoveGrade::Slower:
      return QStringLiteral("\u2248 ") + text;
    case vk::engine::MoveGrade::Changed:
      return QStringLiteral("\u2717 ") + text;
    case vk::engine::MoveGrade::Unknown:
      break;
  }
  return text;
}

void TReviewDialog::scoreKnown(int index, std::optional<int> score) {
  if (index < 0 || index >= static_cast<int>(scores_.size())) return;
  // An empty score is stored as well: it stands for a position whose exact score is not known, and
  // its moves may stay ungraded.
  scores_[index] = score;
  markGrades();
}

QString TReviewDialog::SummaryText(const QString& name, const vk::engine::GradeCounts& counts) {
  QString text = Text(":grades").arg(name).arg(counts.best).arg(counts.slower).arg(counts.changed);
  if (counts.unknown > 0) text += Text(":grades.unknown").arg(counts.unknown);
  return text;
}

void TReviewDialog::markGrades() {
  // Replaces all the grades, including those set to Changed by the loop below, which therefore has
  // to run again after it each time.
  grades_ = vk::engine::GradeMoves(moves_, scores_);
  // A move whose exact scores were out of reach may still be known to have
  // changed the outcome: the list says so where it names the turning point.
  for (const vk::engine::TurningPoint& point : vk::engine::FindTurningPoints(moves_, outcomes_))
    if (grades_[point.move - 1] == vk::engine::MoveGrade::Unknown) grades_[point.move - 1] = vk::engine::MoveGrade::Changed;
  markTurningPoints();  // the list's texts carry the grades
  const vk::engine::GradeSummary sum = vk::engine::SummarizeGrades(grades_);
  QString text = SummaryText(players_.firstName, sum.first) + QLatin1Char('\n') +
                 SummaryText(players_.secondName, sum.second);
  // The counts so far are shown during the scoring, under a line that says it is still going on;
  // graded_ is set before the last call, which drops that line.
  if (!graded_) text = Text(":grading") + QLatin1Char('\n') + text;
  Label3->setText(text);
}

void TReviewDialog::ShowStep(int step) {
  step = std::clamp(step, 0, static_cast<int>(moves_.size()));
  if (step == step_) return;
  // Before setCurrentRow below, whose signal calls ShowStep again: with the old value here the
  // call would not be seen as a repeat.
  step_ = step;
  // Every beginning of the game has to parse, so moves_ must be legal throughout; the result is
  // not checked.
  shown_ = *vk::engine::Position::Parse(std::string_view(moves_).substr(0, step));
  FillBoard(board_, shown_);
  // Stepping back from a won end has to take the line away. In the call below the side to move is
  // the loser, so after a win on move 7 the second player is to move and the four are cellOwn.
  Board->WinLines.clear();
  // The four that ended the game, as the game showed it.
  if (shown_.LastMoveWon())
    CheckFourOn(board_, shown_.FirstPlayerToMove() ? cellOpponent : cellOwn,
                [this](int c1, int r1, int c2, int r2) { Board->WinLines.push_back({c1, r1, c2, r2}); });
  Board->update();
  if (ListBox1->currentRow() != step) ListBox1->setCurrentRow(step);
  Label1->setText(step == 0 ? Text(":atstart").arg(moves_.size())
                            : Text(":atmove").arg(QString::number(step), QString::number(moves_.size())));
  Button1->setEnabled(step > 0);
  Button2->setEnabled(step > 0);
  Button3->setEnabled(step < static_cast<int>(moves_.size()));
  Button4->setEnabled(step < static_cast<int>(moves_.size()));
  // The row is told the position before the analysis starts, so that it already expects the
  // columns that come in.
  AnalysisRow->Expect(shown_);
  analysis_->Analyze(shown_);
}

void TReviewDialog::FillBoard(TBoard& board, const vk::engine::Position& p) {
  // Here cellOwn is always the first player, unlike in the puzzle window, to match the colours
  // given to the board.
  board.clear();
  for (int c = 1; c <= BoardColumns; ++c)
    for (int r = 1; r <= BoardRows; ++r)
      board.at(c, r) = p.Cell(c, r) == 1 ? cellOwn : p.Cell(c, r) == 2 ? cellOpponent : cellEmpty;
}

void TReviewDialog::outcomeKnown(int index, std::optional<int> outcome) {
  if (index < 0 || index >= static_cast<int>(outcomes_.size())) return;
  // Outcomes are taken one at a time, so a turning point can show up in the list while the rest
  // are still being judged.
  outcomes_[index] = outcome;
  markTurningPoints();
}

void TReviewDialog::judged() {
  // Set first: markTurningPoints chooses between the text for judging and the final verdict by it.
  judged_ = true;
  markTurningPoints();
}

void TReviewDialog::showTurningPoint() {
  // A link to the moment before the move, where the better one was still there to play.
  const vk::engine::TurningPoint& first = points_.front();
  // The link carries a step, not a move: for a mistake on move 9 it is 8, the position in which
  // that move was chosen. points_ must not be empty here.
  Label2->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(first.move - 1).arg(TurningPointText(first).toHtmlEscaped()));
}

QString TReviewDialog::TurningPointText(const vk::engine::TurningPoint& point) {
  const char* key = point.kind == vk::engine::TurningPoint::WinThrownAway ? ":winaway" : ":drawaway";
  return Text(key).arg(QString::number(point.move), QString::number(point.column));
}

void TReviewDialog::markTurningPoints() {
  points_ = vk::engine::FindTurningPoints(moves_, outcomes_);
  // Every move's row goes back to plain first, since a new outcome can put another point in front
  // and the bold one then has to lose its mark. Row 0 is the start and has no grade.
  for (int m = 1; m < ListBox1->count(); ++m) {
    QListWidgetItem* item = ListBox1->item(m);
    item->setText(moveText(m));
    item->setBackground(QBrush());
    item->setForeground(QBrush());
    QFont f = ListBox1->font();
    item->setFont(f);
  }
  for (size_t i = 0; i < points_.size(); ++i) {
    const vk::engine::TurningPoint& point = points_[i];
    QListWidgetItem* item = ListBox1->item(point.move);
    const char* key = point.kind == vk::engine::TurningPoint::WinThrownAway ? ":mark.winaway" : ":mark.drawaway";
    item->setText(moveText(point.move) + QStringLiteral("  ") + Text(key));
    item->setForeground(QColor(0xc6, 0x28, 0x28));
    // The first of them is where the game was lost: it stands out most.
    if (i == 0) {
      QFont bold = ListBox1->font();
      bold.setBold(true);
      item->setFont(bold);
      item->setBackground(QColor(0xff, 0xe0, 0xb2));
    }
  }
  Button6->setEnabled(!points_.empty());
  if (!judged_) {
    // A point found so far is shown at once, though an earlier one may still replace it.
    if (points_.empty()) Label2->setText(Text(":judging"));
    else showTurningPoint();
    return;
  }
  if (!points_.empty()) {
    showTurningPoint();
    return;
  }
  // One unknown outcome can hide a turning point, so the plain statement that nothing changed is
  // kept for when all are known; otherwise the text is the one for what is known.
  const bool allKnown = std::all_of(outcomes_.begin(), outcomes_.end(), [](const auto& o) { return o.has_value(); });
  Label2->setText(Text(allKnown ? ":nochange" : ":nochangeknown"));
}
