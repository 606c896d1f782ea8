#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QPushButton>
#include <QTranslator>

#include "selfdrive/ui/core/translation.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "selfdrive/ui/testing/dialogs.h"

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

// The colour a widget shows at `pos` (its own coordinates), as on screen.
inline QColor pixelAt(QWidget *w, QPoint pos) {
  return w->window()->grab().toImage().pixelColor(w->mapTo(w->window(), pos));
}

// A point of a push button's face clear of its text and rounded corners.
inline QPoint buttonFace(QPushButton *btn) { return {20, btn->height() / 2}; }
