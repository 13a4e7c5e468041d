#include "app/learndialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/positiontext.h"
#include "app/coachparts.h"
#include "board/boardview.h"
#include "game/analysisworker.h"
#include "platform/vclwidgets.h"
#include "text/captions.h"

namespace {

QString Text(const char* key) { return Caption("TLearnDialog", key); }

// The moves of the line shown after the second wrong try: enough to see the
// idea, not so many that the board fills with numbers.
constexpr int kLineShown = 8;

}  // namespace

uint64_t TLearnDialog::JudgeNodes = vk::engine::kBoardBudget.outcomeNodes;

TLearnDialog::TLearnDialog(QWidget* owner, const std::string& moves, const TReviewDialog::Players& players, int side)
    : QDialog(owner), moves_(moves), players_(players), side_(side), outcomes_(moves.size() + 1) {
  SetUpCoachWindow(this, "LearnDialog");
  judge_ = new TAnalysisWorker(this);
  analysis_ = new TAnalysisWorker(this);
  // Every column gets at least its outcome, however long that takes: the
  // answer to a try must be true, not "unclear".
  analysis_->Budget = {vk::engine::kBoardBudget.exactNodes, 0};

  auto* layout = new QVBoxLayout(this);
  Label1 = AddHeading(this, layout);
  Board = AddCoachBoard(this, layout, board_, "LearnBoard", players_.firstColour, players_.secondColour, players_.boardColour, players_.holeColour);
  Label2 = AddLine(this, layout, "Label2", true);
  // A screen reader hears each answer as it comes.
  Label2->setAccessibleName(QStringLiteral(":a11y.answer"));

  auto* buttons = new QDialogButtonBox(this);
  Button1 = buttons->addButton(QStringLiteral(":next"), QDialogButtonBox::ActionRole);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setEnabled(false);
  Button2 = buttons->addButton(QStringLiteral(":close"), QDialogButtonBox::RejectRole);
  Button2->setObjectName(QStringLiteral("Button2"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Button1, &QPushButton::clicked, this, [this] {
    if (current_ + 1 < static_cast<int>(mistakes_.size())) showMistake(current_ + 1);
    else finish();
  });
  layout->addWidget(buttons);
  ApplyCaptions(this, "TLearnDialog");
  Label2->setAccessibleName(Text(":a11y.answer"));

  connect(Board, &TBoardView::CellPressed, this, [this](int c, int) { Try(c); });
  connect(judge_, &TAnalysisWorker::OutcomeKnown, this, [this](int index, std::optional<int> outcome) {
    if (index >= 0 && index < static_cast<int>(outcomes_.size())) outcomes_[index] = outcome;
  });
  connect(judge_, &TAnalysisWorker::Finished, this, [this] {
    if (current_ < 0) judged();
  });
  connect(judge_, &TAnalysisWorker::LineKnown, this, [this](const std::string& line) {
    // First the player's side: the line starts with the right move.
    Board->Ghosts = TBoardView::GhostsOf(board_, line, shown_.FirstPlayerToMove() ? cellOwn : cellOpponent, kLineShown);
    Board->update();
  });
  connect(analysis_, &TAnalysisWorker::ColumnKnown, this, &TLearnDialog::columnKnown);
  connect(analysis_, &TAnalysisWorker::Finished, this, [this] {
    analysed_ = true;
    if (revealWanted_) reveal();
  });

  TReviewDialog::FillBoard(board_, *vk::engine::Position::Parse(moves_));
  Label1->setText(Text(":judging"));
  judge_->JudgeNodes = JudgeNodes;
  judge_->Judge(moves_);
  resize(420, 460);
  CentreOnScreen(this);
}

TLearnDialog::~TLearnDialog() = default;

void TLearnDialog::judged() {
  const std::vector<vk::engine::TurningPoint> points = vk::engine::FindTurningPoints(moves_, outcomes_);
  // Nobody chosen (two players at one window): whoever threw the game away first.
  if (side_ < 0 && !points.empty()) side_ = (points.front().move - 1) % 2;
  for (const vk::engine::TurningPoint& point : points)
    if ((point.move - 1) % 2 == side_) mistakes_.push_back(point);
  if (mistakes_.empty()) {
    done_ = true;
    // A move is judged only where the outcomes on both sides of it were
    // worked out in time: where some were not, "nothing" would be a guess.
    const bool allKnown = std::all_of(outcomes_.begin(), outcomes_.end(), [](const auto& o) { return o.has_value(); });
    const QString name = side_ == 1 ? players_.secondName : side_ == 0 ? players_.firstName : QString();
    if (!allKnown) Label1->setText(name.isEmpty() ? Text(":none.both.known") : Text(":none.known").arg(name));
    else Label1->setText(name.isEmpty() ? Text(":none.both") : Text(":none").arg(name));
    return;
  }
  showMistake(0);
}

int TLearnDialog::expected() const {
  return mistakes_[current_].kind == vk::engine::TurningPoint::WinThrownAway ? 1 : 0;
}

void TLearnDialog::showMistake(int index) {
  current_ = index;
  tries_ = 0;
  waiting_ = 0;
  settled_ = false;
  analysed_ = false;
  revealWanted_ = false;
  values_ = {};
  const vk::engine::TurningPoint& point = mistakes_[index];
  shown_ = *vk::engine::Position::Parse(std::string_view(moves_).substr(0, point.move - 1));
  TReviewDialog::FillBoard(board_, shown_);
  Board->Ghosts.clear();
  Board->update();
  DescribeBoard(Board, board_);
  const char* task = point.kind == vk::engine::TurningPoint::WinThrownAway ? ":task.win" : ":task.draw";
  Label1->setText(Text(":count").arg(Text(task).arg(point.move)).arg(index + 1).arg(mistakes_.size()));
  Label2->setText(Text(":yourmove"));
  Button1->setEnabled(false);
  Board->setFocus();
  analysis_->Analyze(shown_);
}

void TLearnDialog::Try(int column) {
  if (current_ < 0 || settled_ || done_ || column < 1 || column > vk::engine::kColumns) return;
  if (!shown_.CanPlay(column)) {
    Label2->setText(Text(":full").arg(column));
    return;
  }
  if (!values_[column - 1]) {
    // Its value is still being worked out: the answer comes with it.
    waiting_ = column;
    Label2->setText(Text(":thinking").arg(column));
    return;
  }
  answer(column);
}

void TLearnDialog::columnKnown(const vk::engine::ColumnValue& value) {
  if (value.column < 1 || value.column > vk::engine::kColumns) return;
  values_[value.column - 1] = value;
  if (waiting_ == value.column) {
    waiting_ = 0;
    answer(value.column);
  }
}

QString TLearnDialog::leadsTo(const vk::engine::ColumnValue& value) const {
  // The value is the mover's; after the move it is the other side's turn, so
  // the words go with the position before it, as Tip's do.
  return OutcomeText(shown_, value.score, value.kind == vk::engine::ColumnValue::Exact,
                     value.kind != vk::engine::ColumnValue::Unknown);
}

void TLearnDialog::answer(int column) {
  const vk::engine::ColumnValue& value = *values_[column - 1];
  if (value.kind != vk::engine::ColumnValue::Unknown && value.Sign() >= expected()) {
    settled_ = true;
    // Found at the first or the second try: either counts.
    ++found_;
    Label2->setText(Text(expected() > 0 ? ":right.win" : ":right.draw").arg(column));
    Button1->setEnabled(true);
    Button1->setFocus();
    return;
  }
  ++tries_;
  if (tries_ < 2) {
    Label2->setText(Text(":wrong").arg(column).arg(leadsTo(value)));
    return;
  }
  settled_ = true;
  Label2->setText(Text(":wrong.last").arg(column).arg(leadsTo(value)));
  revealWanted_ = true;
  if (analysed_) reveal();
}

void TLearnDialog::reveal() {
  revealWanted_ = false;
  QStringList right;
  for (const auto& v : values_)
    if (v && v->kind != vk::engine::ColumnValue::Unknown && v->Sign() >= expected()) right << QString::number(v->column);
  std::sort(right.begin(), right.end());
  Label2->setText(Label2->text() + QLatin1Char(' ') +
                  Text(right.size() == 1 ? ":reveal.one" : ":reveal.many").arg(right.join(Text(":or"))));
  Button1->setEnabled(true);
  Button1->setFocus();
  judge_->Line(shown_);
}

void TLearnDialog::finish() {
  done_ = true;
  Board->Ghosts.clear();
  Board->update();
  Button1->setEnabled(false);
  Label1->setText(Text(":done").arg(found_).arg(mistakes_.size()));
  Label2->clear();
  Button2->setFocus();
}

void TLearnDialog::keyPressEvent(QKeyEvent* event) {
  // The digits play as on the main board.
  if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_7 && !(event->modifiers() & ~Qt::KeypadModifier)) {
    Try(event->key() - Qt::Key_0);
    return;
  }
  QDialog::keyPressEvent(event);
}
