#include "selfdrive/ui/core/request_repeater.h"

#include "selfdrive/ui/core/ui.h"

RequestRepeater::RequestRepeater(QObject *parent, const QString &requestURL, const QString &cacheKey, int period,
                                 bool while_onroad)
    : HttpRequest(parent), requestURL_(requestURL), cacheKey_(cacheKey), while_onroad_(while_onroad) {
  timer = new QTimer(this);
  timer->setTimerType(Qt::VeryCoarseTimer);
  connect(timer, &QTimer::timeout, this, &RequestRepeater::tick);
  if (period > 0) {
    timer->start(period * 1000);
  }

  if (!cacheKey_.isEmpty()) {
    prevResp = QString::fromStdString(params.get(cacheKey_.toStdString()));
    if (!prevResp.isEmpty()) {
      QTimer::singleShot(500, this, [this] {
        // Only a reply that could have been cached is replayed.
        if (NuvroApi::parseObject(prevResp)) emit requestDone(prevResp, true, QNetworkReply::NoError);
      });
    }
    connect(this, &HttpRequest::requestDone, this, &RequestRepeater::cacheResponse);
  }
}

void RequestRepeater::tick() {
  const UIState *s = uiState();
  if ((!s->scene.started || while_onroad_) && s->awake && !active()) {
    sendRequest(requestURL_);
  }
}

void RequestRepeater::cacheResponse(const QString &response, bool success) {
  // Only a reply the listeners can use replaces the last good one.
  if (success && response != prevResp && NuvroApi::parseObject(response)) {
    // Remembered only once stored: a failed write is tried again with the
    // next reply, or the cache on disk would stay stale across restarts.
    const int r = params.put(cacheKey_.toStdString(), response.toStdString());
    if (r == PARAMS_OK || r == PARAMS_NOT_DURABLE) prevResp = response;
  }
}
