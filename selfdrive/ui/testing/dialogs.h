#pragma once

// Driving the modal dialogs a screen opens: one answerer for the dialogs an
// action opens in turn, and the helpers that find and press their buttons.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "selfdrive/ui/qt/widgets/input.h"

// The visible push button of a dialog showing `text`, or null.
inline QPushButton *button(QWidget *dialog, const QString &text) {
  for (auto *btn : dialog->findChildren<QPushButton *>()) {
    if (btn->text() == text && btn->isVisible()) return btn;
  }
  return nullptr;
}

// Texts of the dialog's visible push buttons, left to right.
inline QStringList buttonTexts(QWidget *dialog) {
  QList<QPushButton *> btns;
  for (auto *btn : dialog->findChildren<QPushButton *>()) {
    if (btn->isVisible()) btns.append(btn);
  }
  std::sort(btns.begin(), btns.end(), [dialog](QPushButton *a, QPushButton *b) {
    return a->mapTo(dialog, QPoint()).x() < b->mapTo(dialog, QPoint()).x();
  });
  QStringList texts;
  for (auto *btn : btns) texts << btn->text();
  return texts;
}

// The dialog's texts (labels), joined by "|".
inline QString dialogText(QWidget *d) {
  QStringList texts;
  for (QLabel *l : d->findChildren<QLabel *>()) texts << l->text();
  return texts.join("|");
}

// Presses the visible button showing `text`; a dialog without it is a
// failure, and is cancelled so the test goes on.
inline void press(QDialog *d, const QString &text) {
  if (QPushButton *b = button(d, text)) return b->click();
  ADD_FAILURE() << "no button " << text.toStdString() << " in \"" << dialogText(d).toStdString() << "\" "
                << buttonTexts(d).join("|").toStdString();
  d->reject();
}

// Answers the modal dialogs that open while it lives, one handler per
// dialog in the order they open, and records what each showed. A dialog
// beyond the handlers is a failure and is cancelled, so a fault fails the
// test instead of hanging it. The answer comes from inside the dialog's own
// loop, as a user's tap would.
class DialogAnswers : public QObject {
 public:
  using Handler = std::function<void(QDialog *)>;

  explicit DialogAnswers(std::vector<Handler> handlers = {}) : handlers_(std::move(handlers)) { start(); }
  // Each dialog answered by its button with that text.
  explicit DialogAnswers(const QStringList &buttons) {
    for (const QString &b : buttons) handlers_.push_back([b](QDialog *d) { press(d, b); });
    start();
  }

  // Answers the next dialog to open, then goes away. No dialog within
  // `timeout_ms`, or the dialog left open as long after, is a failure (the
  // dialog is then cancelled), so a fault fails instead of hanging.
  static void once(Handler handler, int timeout_ms = 30000) {
    auto *a = new DialogAnswers({[handler](QDialog *d) {
      // The handler may delete the dialog (or what owns it).
      QPointer<QDialog> dialog(d);
      handler(d);
      if (dialog && dialog->isVisible()) {
        QTimer::singleShot(30000, dialog, [dialog] {
          ADD_FAILURE() << "dialog left open";
          dialog->reject();
        });
      }
    }});
    a->setParent(qApp);
    a->once_ = true;
    QTimer::singleShot(timeout_ms, a, [a] {
      ADD_FAILURE() << "no dialog opened";
      a->deleteLater();
    });
  }

  int opened = 0;       // dialogs seen
  QStringList prompts;  // each dialog's labels, concatenated
  QStringList buttons;  // the last dialog's visible buttons, sorted

 private:
  void start() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start();
  }
  void poll() {
    auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (d == nullptr || !d->isVisible() || handled_.contains(d)) return;
    // The same dialog may be shown again once it has closed.
    handled_.insert(d);
    QObject::connect(d, &QDialog::finished, this, [this, d] { handled_.remove(d); });
    QString prompt;
    for (auto *l : d->findChildren<QLabel *>()) prompt += l->text();
    prompts << prompt;
    buttons = buttonTexts(d);
    buttons.sort();
    if (opened < int(handlers_.size())) {
      handlers_[opened++](d);
      if (once_) {
        timer_.stop();
        deleteLater();
      }
    } else {
      opened++;
      ADD_FAILURE() << "a dialog nobody expected: \"" << prompt.toStdString() << "\"";
      d->reject();
    }
  }

  std::vector<Handler> handlers_;
  bool once_ = false;
  QSet<QDialog *> handled_;
  QTimer timer_;
};

// A handler that records the dialog's texts and presses `button`.
inline DialogAnswers::Handler answer(const QString &button, QString *text = nullptr) {
  return [=](QDialog *d) {
    if (text) *text = dialogText(d);
    press(d, button);
  };
}

// Drives the modal dialog that the next call opens: `drive` runs once it is
// open, from inside its loop. A dialog of another kind, or none opening
// within a generous while, is a failure.
template <typename Dialog>
void whenOpen(std::function<void(Dialog *)> drive) {
  DialogAnswers::once([drive](QDialog *d) {
    auto *dialog = qobject_cast<Dialog *>(d);
    if (dialog == nullptr) {
      ADD_FAILURE() << "another kind of dialog opened: \"" << dialogText(d).toStdString() << "\"";
      d->reject();
      return;
    }
    drive(dialog);
  });
}
