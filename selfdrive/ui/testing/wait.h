#pragma once

// Waiting in tests: for a condition, for animations, for the paints that
// follow an action. Each waits for what it needs with a generous upper
// bound, never a fixed time: a machine under load is slow, not wrong.

#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <functional>

// Processes events until `done()` holds, at most `timeout_ms`. Use it as
// EXPECT_TRUE(waitUntil(...)) / ASSERT_TRUE: a timeout is reported with
// `what` and the time waited.
inline ::testing::AssertionResult waitUntil(const std::function<bool()> &done, int timeout_ms = 10000,
                                            const char *what = "the condition") {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > timeout_ms) {
      return ::testing::AssertionFailure() << what << " did not hold within " << timeout_ms << " ms";
    }
    QTest::qWait(5);
  }
  return ::testing::AssertionSuccess();
}

// Waits until no animation of any window runs (a switch's knob on its way
// takes no tap), however slowly a loaded machine runs them. True when they
// ended within `timeout_ms` (a screen may also animate for good).
inline bool waitForAnimations(int timeout_ms = 10000) {
  auto running = [] {
    for (QWidget *top : QApplication::topLevelWidgets()) {
      for (QAbstractAnimation *a : top->findChildren<QAbstractAnimation *>()) {
        if (a->state() == QAbstractAnimation::Running) return true;
      }
    }
    return false;
  };
  return bool(waitUntil([&] { return !running(); }, timeout_ms));
}

// Lets switches finish their travel, and the paints that follow.
inline void settle() {
  QTest::qWait(20);
  waitForAnimations();
  QTest::qWait(20);
}
