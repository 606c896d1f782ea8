/*
 * Picks the alert for the current tick and paints it across the bottom of the road view.
 * Alert::get copies a controlsState message that arrived in this tick; without one it judges how
 * long the controls have been silent, and a default Alert of size NONE means there is nothing to
 * show. OnroadAlerts::updateAlert stores the chosen alert with its background colour and asks for
 * a repaint. paintEvent then draws what was stored last and reads no messages itself.
 */
#include "selfdrive/ui/qt/onroad/alerts.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <map>

#include "common/timing.h"
#include "selfdrive/ui/qt/widgets/fitted_text.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

QString fromText(capnp::Text::Reader text) { return QString::fromUtf8(text.cStr(), int(text.size())); }

// Controls are given 5 s (at 20 Hz) after going onroad before their silence
// counts.
const uint64_t CONTROLS_GRACE_FRAMES = 5 * 20;

}  // namespace

Alert Alert::get(const SubMaster &sm, uint64_t started_frame) {
  if (sm.updated("controlsState")) {
    const auto cs = sm["controlsState"].getControlsState();
    return {fromText(cs.getAlertText1()), fromText(cs.getAlertText2()), fromText(cs.getAlertType()), cs.getAlertSize(),
            cs.getAlertSound()};
  }
  // The interface's own alerts; the others come with their texts from controls.
  if (sm.frame - started_frame > CONTROLS_GRACE_FRAMES) {
    // A message received on the transition tick itself is from before the drive.
    if (sm.rcv_frame("controlsState") <= started_frame) {
      return {QCoreApplication::translate("OnroadAlerts", "lanvik Unavailable"),
              QCoreApplication::translate("OnroadAlerts", "Waiting for controls to start"), "controlsWaiting",
              AlertSize::MID, AudibleAlert::NONE};
    }
    const uint64_t now = nanos_since_boot(), rcv_time = sm.rcv_time("controlsState");
    // The comparison keeps the unsigned subtraction from wrapping if the receive time is ahead of
    // now. The division drops the fraction, so 5.9 s of silence counts as 5 and the alerts below
    // begin at 6 full seconds.
    const uint64_t missing = now > rcv_time ? (now - rcv_time) / 1000000000ULL : 0;
    if (missing > 5) {
      // The last message received still tells whether controls were engaged. If so, this alert
      // holds for 6 to 14 s of silence, and from 15 s on the permanent one takes over.
      if (sm["controlsState"].getControlsState().getEnabled() && missing < 15) {
        return {QCoreApplication::translate("OnroadAlerts", "TAKE CONTROL IMMEDIATELY"),
                QCoreApplication::translate("OnroadAlerts", "Controls Unresponsive"), "controlsUnresponsive",
                AlertSize::FULL, AudibleAlert::WARNING_IMMEDIATE};
      }
      return {QCoreApplication::translate("OnroadAlerts", "Controls Unresponsive"),
              QCoreApplication::translate("OnroadAlerts", "Reboot Device"), "controlsUnresponsivePermanent",
              AlertSize::MID, AudibleAlert::NONE};
    }
  }
  return {};
}

void OnroadAlerts::updateAlert(const Alert &a, const QColor &color) {
  if (!alert.equal(a) || color != bg) {
    alert = a;
    bg = color;
    // update() queues the painting, so several changes before the event loop runs end in one
    // paintEvent with the last values.
    update();
  }
}

void OnroadAlerts::paintEvent(QPaintEvent *) {
  if (alert.size == AlertSize::NONE) return;

  // The full-screen alert covers the overlay as it was first painted.
  static const std::map<AlertSize, int> alert_sizes = {
      {AlertSize::SMALL, 271},
      {AlertSize::MID, 420},
      {AlertSize::FULL, height()},
  };
  const auto size = alert_sizes.find(alert.size);
  if (size == alert_sizes.end()) return;
  const int h = size->second;
  // Anchored to the bottom edge: in a view 1080 high, a MID alert starts at y = 1080 - 420 = 660.
  const QRect r(0, height() - h, width(), h);

  QPainter p(this);
  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(bg));
  p.drawRect(r);

  QLinearGradient g(0, r.y(), 0, r.bottom());
  g.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.05));
  g.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.35));
  // DestinationOver puts the gradient behind the pixels already drawn, so it shows only where they
  // are not opaque. SourceOver has to be back before the text, which would otherwise land behind
  // the background too.
  p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
  p.fillRect(r, g);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);

  p.setPen(QColor(0xff, 0xff, 0xff));
  p.setRenderHint(QPainter::TextAntialiasing);
  const QPoint c = r.center();
  if (alert.size == AlertSize::SMALL) {
    configFont(p, "Inter", 74, "SemiBold");
    drawFittedText(p, r, Qt::AlignCenter, alert.text1);
  } else if (alert.size == AlertSize::MID) {
    configFont(p, "Inter", 88, "Bold");
    drawFittedText(p, QRect(0, c.y() - 125, width(), 150), Qt::AlignHCenter | Qt::AlignTop, alert.text1);
    configFont(p, "Inter", 66, "Regular");
    drawFittedText(p, QRect(0, c.y() + 21, width(), 90), Qt::AlignHCenter, alert.text2);
  } else if (alert.size == AlertSize::FULL) {
    // Long headlines get a smaller font and start higher. "TAKE CONTROL IMMEDIATELY" has 24
    // characters, so it is drawn at 132 instead of 177.
    const bool l = alert.text1.length() > 15;
    configFont(p, "Inter", l ? 132 : 177, "Bold");
    drawFittedText(p, QRect(0, r.y() + (l ? 240 : 270), width(), 600), Qt::AlignHCenter | Qt::TextWordWrap,
                   alert.text1);
    configFont(p, "Inter", 88, "Regular");
    drawFittedText(p, QRect(0, r.height() - (l ? 361 : 420), width(), 300), Qt::AlignHCenter | Qt::TextWordWrap,
                   alert.text2);
  }
}
