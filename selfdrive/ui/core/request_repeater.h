#pragma once

#include <QTimer>

#include "common/params.h"
#include "selfdrive/ui/core/api.h"

// Polls one backend address every `period` seconds while the screen is awake
// and (unless while_onroad) the car is off, one request at a time. The last
// good reply (a JSON object) is kept in the parameter `cacheKey` and replayed
// 500 ms after construction, so listeners show it before the network answers.
// A period of zero or less never polls.
class RequestRepeater : public HttpRequest {
  Q_OBJECT

 public:
  RequestRepeater(QObject *parent, const QString &requestURL, const QString &cacheKey = "", int period = 0,
                  bool while_onroad = false);

 private:
  void tick();
  void cacheResponse(const QString &response, bool success);

  Params params;
  QTimer *timer;
  QString requestURL_;
  QString cacheKey_;
  bool while_onroad_;
  QString prevResp;
};
