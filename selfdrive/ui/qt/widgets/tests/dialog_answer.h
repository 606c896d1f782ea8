#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

// Answers the next modal dialog by clicking its button with that text, and
// tells whether one was shown.
class DialogAnswer : public QObject {
 public:
  explicit DialogAnswer(const QString &button) : button_(button) { poll(); }
  bool shown = false;
  QString text;  // the dialog's prompt and buttons, as plain strings

 private:
  void poll() {
    QTimer::singleShot(0, this, [this] {
      QWidget *modal = QApplication::activeModalWidget();
      if (!modal) return poll();
      shown = true;
      for (QPushButton *b : modal->findChildren<QPushButton *>()) {
        text += b->text() + "|";
      }
      for (QPushButton *b : modal->findChildren<QPushButton *>()) {
        if (b->isVisible() && b->text() == button_) return b->click();
      }
      ADD_FAILURE() << "no button " << button_.toStdString() << " in " << text.toStdString();
      static_cast<QDialog *>(modal)->reject();
    });
  }
  QString button_;
};
