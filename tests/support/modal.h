// Answers modal dialogs from a timer, so the program's real nested loops run
// in tests. Every dialog that opens takes the next answer in the queue; one that
// finds no answer is closed after a while and counted as unexpected.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

class ModalAnswerer {
 public:
  using Answer = std::function<void(QWidget*)>;

  ModalAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
  }

  void Then(Answer a) { answers_.push_back({nullptr, std::move(a)}); }
  // An answer only for dialogs of class T: with several dialogs open at once
  // (one per window), each gets its own answer whichever opens first.
  template <typename T>
  void ThenFor(Answer a) {
    answers_.push_back({[](QWidget* w) { return qobject_cast<T*>(w) != nullptr; }, std::move(a)});
  }
  bool Idle() const { return answers_.empty(); }
  int Unexpected() const { return unexpected_; }
  // What the dialogs answered so far showed: title and text, in order.
  QStringList Seen;

  // Ready-made answers.
  static Answer Accept() {
    return [](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        QAbstractButton* b = box->defaultButton();
        (b ? b : box->buttons().first())->click();
      } else if (auto* d = qobject_cast<QDialog*>(w)) {
        d->accept();
      }
    };
  }
  static Answer Reject() {
    return [](QWidget* w) {
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    };
  }
  static Answer Button(QMessageBox::StandardButton which) {
    return [which](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) box->button(which)->click();
    };
  }

 private:
  void poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w == last_ || !w->isVisible()) {
      waited_ = 0;
      return;
    }
    auto it = answers_.begin();
    while (it != answers_.end() && it->match && !it->match(w)) ++it;
    if (it == answers_.end()) {
      // Nobody expected this dialog: close it after a while so the test does not hang.
      if (++waited_ < 400) return;
      ++unexpected_;
      waited_ = 0;
      last_ = w;
      record(w);
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      return;
    }
    last_ = w;
    record(w);
    Answer a = std::move(it->answer);
    answers_.erase(it);
    a(w);
  }

  void record(QWidget* w) {
    QString text;
    if (auto* box = qobject_cast<QMessageBox*>(w)) text = box->text();
    Seen << w->windowTitle() + QStringLiteral(" | ") + text;
  }

  QTimer timer_;
  struct Queued {
    std::function<bool(QWidget*)> match;
    Answer answer;
  };
  std::deque<Queued> answers_;
  QPointer<QWidget> last_;
  int waited_ = 0;
  int unexpected_ = 0;
};
