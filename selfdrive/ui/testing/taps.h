#pragma once

// Finding the rows of a settings screen and tapping them as a finger does.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/qt/widgets/toggle.h"

// Taps a switch at its centre (a release is what flips it), and delivers
// what the tap queued (a confirmation opens once the tap is delivered).
inline void tap(Toggle *t) {
  if (t == nullptr) {
    ADD_FAILURE() << "no switch to tap";
    return;
  }
  const QPoint c = t->rect().center();
  QMouseEvent release(QEvent::MouseButtonRelease, c, t->mapToGlobal(c), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(t, &release);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// The settings row whose title reads `title`, among `parent`'s descendants.
template <typename Row = ParamControl>
Row *rowTitled(QWidget *parent, const QString &title) {
  for (Row *row : parent->findChildren<Row *>()) {
    for (QPushButton *b : row->template findChildren<QPushButton *>()) {
      if (b->text() == title) return row;
    }
  }
  return nullptr;
}
