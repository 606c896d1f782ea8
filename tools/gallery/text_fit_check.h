#pragma once

// Finds the texts of a screen that do not fit: a label whose text is wider
// than its room and neither wraps nor elides (ElidedLabel does), a wrapped
// label taller than its room, a button whose text runs past it, and text
// painted by hand (drawFittedText) past the rectangle it is drawn in.

#include <QString>
#include <QWidget>
#include <vector>

struct TextMisfit {
  QString what;   // "label", "wrapped label", "button" or "painted"
  QString where;  // the widget's class and object name
  QString text;
  int pixels;  // how far the text runs past its room, on the worse side
};

// Every misfit among the visible widgets of the visible top-level windows,
// and among the texts they paint by hand (painted once more for that).
std::vector<TextMisfit> findTextMisfits();
