#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <vector>

// Answers the modal dialogs that the next action opens, one handler per
// dialog in the order they open. A dialog beyond the handlers is a failure
// (and is cancelled so the test goes on).
class DialogAnswers : public QObject {
 public:
  using Handler = std::function<void(QDialog *)>;
  explicit DialogAnswers(std::vector<Handler> handlers) : handlers_(std::move(handlers)) { poll(); }
  int opened = 0;

 private:
  void poll() {
    QTimer::singleShot(5, this, [this] {
      auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      if (d && !d->property("answered").toBool()) {
        d->setProperty("answered", true);
        if (opened < int(handlers_.size())) {
          handlers_[opened](d);
        } else {
          ADD_FAILURE() << "a dialog nobody expected";
          d->reject();
        }
        opened++;
      }
      poll();
    });
  }
  std::vector<Handler> handlers_;
};

// The dialog's texts (labels), joined by "|".
inline QString dialogText(QDialog *d) {
  QStringList texts;
  for (QLabel *l : d->findChildren<QLabel *>()) texts << l->text();
  return texts.join("|");
}

// Presses the visible button showing `text`.
inline void press(QDialog *d, const QString &text) {
  for (QPushButton *b : d->findChildren<QPushButton *>()) {
    if (b->isVisible() && b->text() == text) return b->click();
  }
  ADD_FAILURE() << "no button " << text.toStdString() << " in " << dialogText(d).toStdString();
  d->reject();
}

// A confirmation: records its text and presses `button`.
inline DialogAnswers::Handler answer(const QString &button, QString *text = nullptr) {
  return [=](QDialog *d) {
    if (text) *text = dialogText(d);
    press(d, button);
  };
}
