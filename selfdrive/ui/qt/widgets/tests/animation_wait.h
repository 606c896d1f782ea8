#pragma once

#include <QAbstractAnimation>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

// Waits until no animation of any window runs (a switch's knob on its way
// takes no tap), however slowly a loaded machine runs them; at most 5 s.
inline void waitForAnimations() {
  QElapsedTimer t;
  t.start();
  auto running = [] {
    for (QWidget *top : QApplication::topLevelWidgets()) {
      for (QAbstractAnimation *a : top->findChildren<QAbstractAnimation *>()) {
        if (a->state() == QAbstractAnimation::Running) return true;
      }
    }
    return false;
  };
  while (running() && t.elapsed() < 5000) QTest::qWait(20);
}
