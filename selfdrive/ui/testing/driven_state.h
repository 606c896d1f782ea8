#pragma once

#include <QTimer>

#include "common/testing/test_env.h"
#include "selfdrive/ui/core/ui.h"
#include "tavlo/messaging/messaging.h"

// A UIState whose ticks the test drives by hand (its timer is stopped), on a
// private bus prefix and parameter store. The publisher must exist before
// the state subscribes: a publisher registering later resets the readers.
struct DrivenState {
  explicit DrivenState(std::vector<const char *> services)
      : pm(std::make_unique<PubMaster>(services)), state(std::make_unique<UIState>()) {
    for (QTimer *t : state->findChildren<QTimer *>()) t->stop();
  }
  void tick(int n = 1) {
    for (int i = 0; i < n; i++) QMetaObject::invokeMethod(state.get(), "update", Qt::DirectConnection);
  }

  std::unique_ptr<PubMaster> pm;
  std::unique_ptr<UIState> state;
};
