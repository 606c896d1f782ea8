#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "selfdrive/ui/qt/widgets/input.h"
#include "selfdrive/ui/translation.h"

// A panel-sized window with a page in it: the page is what dialogs are
// opened from (and what a test hides to make the screen beneath go away).
class DialogHost : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    qputenv("LANVIK_TRANSLATIONS_DIR", BUILT_TRANSLATIONS_DIR);
    static QTranslator translator;
    if (loadTranslation(translator, "main_en")) qApp->installTranslator(&translator);
  }

  explicit DialogHost(QSize size = {2160, 1080}) {
    host.setFixedSize(size);
    page = new QWidget(&host);
    page->setGeometry(host.rect());
    host.show();
  }

  QWidget host;
  QWidget *page;
};

// Drives the modal dialog that the next call opens: `drive` runs from a
// zero-delay timer once the dialog's loop is running. A dialog the driver
// leaves open is rejected after a while, so a fault fails instead of hanging.
template <typename Dialog>
void whenOpen(std::function<void(Dialog *)> drive) {
  QTimer::singleShot(0, [drive] {
    auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      ADD_FAILURE() << "no dialog open";
      return;
    }
    QTimer::singleShot(5000, dialog, [dialog] {
      ADD_FAILURE() << "dialog left open";
      dialog->reject();
    });
    drive(dialog);
  });
}

// The push button of a dialog showing `text`.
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

// The colour a widget shows at `pos` (its own coordinates), as on screen.
inline QColor pixelAt(QWidget *w, QPoint pos) {
  return w->window()->grab().toImage().pixelColor(w->mapTo(w->window(), pos));
}

// A point of a push button's face clear of its text and rounded corners.
inline QPoint buttonFace(QPushButton *btn) { return {20, btn->height() / 2}; }
