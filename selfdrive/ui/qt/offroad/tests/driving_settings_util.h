#pragma once

#include <capnp/message.h>
#include <capnp/serialize.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/qt/widgets/tests/animation_wait.h"
#include "selfdrive/ui/qt/widgets/tests/dialog_answer.h"
#include "tavlo/car.capnp.h"

// CarParams as the car interface stores them (CarParamsPersistent).
inline std::string carParams(bool lanvik_longitudinal, bool experimental_available) {
  capnp::MallocMessageBuilder msg;
  auto cp = msg.initRoot<tavlo::CarParams>();
  cp.setLanvikLongitudinalControl(lanvik_longitudinal);
  cp.setExperimentalLongitudinalAvailable(experimental_available);
  auto words = capnp::messageToFlatArray(msg);
  auto bytes = words.asBytes();
  return std::string(bytes.begin(), bytes.end());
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

// Whether a row's description is open on screen.
inline bool descriptionShown(AbstractControl *row) {
  for (QLabel *l : row->findChildren<QLabel *>()) {
    if (!row->getDescription().isEmpty() && l->text() == row->getDescription()) return l->isVisible();
  }
  return false;
}

// Lets switches finish their travel, and the paints that follow.
inline void settle() {
  QTest::qWait(20);
  waitForAnimations();
  QTest::qWait(20);
}

// Taps a switch at its centre (a release is what flips it).
inline void tap(Toggle *t) {
  const QPoint c = t->rect().center();
  QMouseEvent release(QEvent::MouseButtonRelease, c, t->mapToGlobal(c), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(t, &release);
}
