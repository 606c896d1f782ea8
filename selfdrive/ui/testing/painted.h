#pragma once

// Pictures to compare what a widget paints with.

#include <QImage>
#include <QLabel>

// What a plain-text QLabel in the same place, with the same style and
// alignment, paints: equal to the label's own picture only when nothing of
// the text was cut.
inline QImage paintedByPlainLabel(QLabel *l) {
  QLabel ref(l->text(), l->parentWidget());
  ref.setTextFormat(Qt::PlainText);
  ref.setAlignment(l->alignment());
  ref.setStyleSheet(l->styleSheet());
  ref.setGeometry(l->geometry());
  return ref.grab().toImage();
}
