/*
 * Helpers for tests of settings rows: one packs two car capabilities into the bytes of a CarParams
 * message, the other tells from a row's labels whether its description is open.
 */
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
#include "selfdrive/ui/testing/dialogs.h"
#include "selfdrive/ui/testing/taps.h"
#include "selfdrive/ui/testing/wait.h"
#include "tavlo/car.capnp.h"

// CarParams as the car interface stores them (CarParamsPersistent).
inline std::string carParams(bool lanvik_longitudinal, bool experimental_available) {
  capnp::MallocMessageBuilder msg;
  auto cp = msg.initRoot<tavlo::CarParams>();
  cp.setLanvikLongitudinalControl(lanvik_longitudinal);
  cp.setExperimentalLongitudinalAvailable(experimental_available);
  // The byte view points into `words`, so the string copies it while `words` still lives.
  auto words = capnp::messageToFlatArray(msg);
  auto bytes = words.asBytes();
  return std::string(bytes.begin(), bytes.end());
}

// Whether a row's description is open on screen.
inline bool descriptionShown(AbstractControl *row) {
  for (QLabel *l : row->findChildren<QLabel *>()) {
    // The label is found by its text, and an empty description counts as closed, whatever empty
    // labels the row holds.
    if (!row->getDescription().isEmpty() && l->text() == row->getDescription()) return l->isVisible();
  }
  return false;
}
