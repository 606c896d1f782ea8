/*
 * Turns the interface state into a painted status column. While the sidebar is visible,
 * updateState reads the messages and writes the results as properties; a write that changes a
 * value emits valueChanged, which schedules a repaint. paintEvent then draws from the stored
 * members alone and reads no messages itself. The button rectangles serve both drawing and hit
 * testing, and a release inside one sends userFlag or emits openSettings.
 */
#include "selfdrive/ui/qt/sidebar.h"

#include <QHostAddress>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <qrcodegen.hpp>

#include "common/params.h"
#include "common/swaglog.h"
#include "common/timing.h"
#include "emblem_png.h"
#include "selfdrive/ui/qt/widgets/fitted_text.h"
#include "selfdrive/ui/qt/widgets/util.h"

namespace {

// Longest text that can still be one IPv6 address with a zone.
constexpr int MAX_IP_TEXT = 64;

// Side of the square the navigation QR code fills, including a one-module border.
constexpr qreal QR_SIDE = 250;

}  // namespace

QString navServiceUrl(const QString &ip_text) {
  if (ip_text.isEmpty() || ip_text.size() > MAX_IP_TEXT) return {};
  QHostAddress addr;
  if (!addr.setAddress(ip_text)) return {};
  if (addr.protocol() == QAbstractSocket::IPv6Protocol) {
    // A zone ("%wlan0") means nothing to the phone that scans the code.
    addr.setScopeId({});
    return "http://[" + addr.toString() + "]:8082/";
  }
  return "http://" + addr.toString() + ":8082/";
}

Sidebar::Sidebar(QWidget *parent)
    : QFrame(parent),
      network_type({
          {tavlo::DeviceState::NetworkType::NONE, tr("--")},
          {tavlo::DeviceState::NetworkType::WIFI, tr("Wi-Fi")},
          {tavlo::DeviceState::NetworkType::ETHERNET, tr("ETH")},
          {tavlo::DeviceState::NetworkType::CELL2_G, tr("2G")},
          {tavlo::DeviceState::NetworkType::CELL3_G, tr("3G")},
          {tavlo::DeviceState::NetworkType::CELL4_G, tr("LTE")},
          {tavlo::DeviceState::NetworkType::CELL5_G, tr("5G")},
      }) {
  qRegisterMetaType<ItemStatus>("ItemStatus");

  home_img = loadBased64Image(QByteArray(EMBLEM_PNG_BASE64), home_btn.size());
  flag_img = home_img;
  settings_img = loadPixmap(assetPath("images/button_settings.png"), settings_btn.size(), Qt::IgnoreAspectRatio);

  // Qt no longer clears the background before a paint, so paintEvent has to fill the whole
  // rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  setFixedWidth(300);

  // Read once here: later changes to these two parameters do not reach a sidebar that already
  // exists.
  Params params;
  use_qrcode_btn = params.getBool("qx_nav") && params.getBool("qx_varnserv");

  QObject::connect(this, &Sidebar::valueChanged, [=] { update(); });
  QObject::connect(uiState(), &UIState::uiUpdate, this, &Sidebar::updateState);

  pm = std::make_unique<PubMaster>(std::vector<const char *>{"userFlag"});
}

Sidebar::~Sidebar() = default;

void Sidebar::mousePressEvent(QMouseEvent *event) {
  if (onroad && home_btn.contains(event->pos())) {
    flag_pressed = true;
    update();
  } else if (settings_btn.contains(event->pos())) {
    settings_pressed = true;
    update();
  }
}

void Sidebar::mouseReleaseEvent(QMouseEvent *event) {
  if (flag_pressed || settings_pressed) {
    // Clears both wherever the release lands, so a press dragged off a button does not leave it
    // dimmed.
    flag_pressed = settings_pressed = false;
    update();
  }
  if (home_btn.contains(event->pos())) {
    MessageBuilder msg;
    msg.initEvent().initUserFlag();
    pm->send("userFlag", msg);
  } else if (settings_btn.contains(event->pos())) {
    emit openSettings();
  }
}

void Sidebar::offroadTransition(bool offroad) {
  onroad = !offroad;
  update();
}

void Sidebar::updateState(const UIState &s) {
  // A hidden sidebar keeps its old values until the first update after it is shown.
  if (!isVisible()) return;

  auto &sm = *(s.sm);
  auto deviceState = sm["deviceState"].getDeviceState();

  setProperty("netType", network_type.value(deviceState.getNetworkType()));
  const int strength = static_cast<int>(deviceState.getNetworkStrength());
  // Strength 0 lights no dot, 1 lights two and 4 lights all five; exactly one lit dot never
  // occurs.
  setProperty("netStrength", strength > 0 ? strength + 1 : 0);

  ItemStatus connectStatus;
  const uint64_t last_ping = deviceState.getLastOstrelPingTime();
  // Zero stands for no ping at all. Without this case its age would be the time since boot, shown
  // as ONLINE at first and as ERROR later.
  if (last_ping == 0) {
    connectStatus = ItemStatus{{tr("CONNECT"), tr("OFFLINE")}, warning_color};
  } else {
    // Unsigned: a ping time from the future counts as very old.
    const uint64_t age = nanos_since_boot() - last_ping;
    // The limit is one nanosecond short of 80 s, so a ping 5 s old is ONLINE and one exactly 80 s
    // old is ERROR.
    connectStatus = age <= 79'999'999'999ULL ? ItemStatus{{tr("CONNECT"), tr("ONLINE")}, good_color}
                                             : ItemStatus{{tr("CONNECT"), tr("ERROR")}, danger_color};
  }
  setProperty("connectStatus", QVariant::fromValue(connectStatus));

  // A value that is no number, or does not fit an int, would make the
  // conversion undefined: show it as absent (0).
  const float temp_c = deviceState.getAmbientTempC();
  const int temp = std::isfinite(temp_c) ? static_cast<int>(std::clamp(temp_c, -999.0f, 999.0f)) : 0;
  QColor tempColor = danger_color;
  switch (deviceState.getThermalStatus()) {
    case tavlo::DeviceState::ThermalStatus::GREEN:
      tempColor = good_color;
      break;
    case tavlo::DeviceState::ThermalStatus::YELLOW:
      tempColor = warning_color;
      break;
    default:
      break;
  }
  setProperty("tempStatus", QVariant::fromValue(ItemStatus{{tr("TEMP"), tr("%1°C").arg(temp)}, tempColor}));

  ItemStatus morrikStatus = {{tr("VEHICLE"), tr("ONLINE")}, good_color};
  // The order sets the priority: an UNKNOWN type hides the GPS state, and GPS is shown only once
  // started; otherwise the box stays at VEHICLE ONLINE.
  if (s.scene.morrikType == tavlo::MorrikState::MorrikType::UNKNOWN) {
    morrikStatus = {{tr("NO"), tr("MORRIK")}, danger_color};
  } else if (s.scene.started) {
    if (!sm["liveLocationKalman"].getLiveLocationKalman().getGpsOK()) {
      morrikStatus = {{tr("GPS"), tr("SEARCH")}, warning_color};
    } else {
      const float accuracy = sm["gpsLocationExternal"].getGpsLocationExternal().getAccuracy();
      // 3.456 becomes "3.46 m"; 150, infinity and NaN all become "99.00 m".
      const float shown = std::isfinite(accuracy) ? std::min(accuracy, 99.0f) : 99.0f;
      morrikStatus = {{tr("GPS"), tr("%1 m").arg(shown, 0, 'f', 2)}, good_color};
    }
  }
  setProperty("morrikStatus", QVariant::fromValue(morrikStatus));

  setProperty("ipAddrStr", QString::fromStdString(s.scene.qxIpAddr));
}

void Sidebar::paintEvent(QPaintEvent *event) {
  (void)event;
  QPainter p(this);
  p.setPen(Qt::NoPen);
  p.setRenderHint(QPainter::Antialiasing);

  p.fillRect(rect(), QColor(0, 0, 0));

  // settings button
  p.setOpacity(settings_pressed ? 0.65 : 1.0);
  p.drawPixmap(settings_btn.x(), settings_btn.y(), settings_img);

  // home/flag button, or the navigation service's QR code
  p.setOpacity(onroad && flag_pressed ? 0.65 : 1.0);
  // The emblem is the fallback whenever no code was drawn, so drawNavQrCode must return false only
  // if it has painted nothing.
  if (!(use_qrcode_btn && ip_addr_str != "N/A" && drawNavQrCode(p))) {
    p.drawPixmap(home_btn.x(), home_btn.y(), onroad ? flag_img : home_img);
  }
  p.setOpacity(1.0);

  // network strength
  p.setPen(Qt::NoPen);
  const QColor gray(0x54, 0x54, 0x54);
  for (int i = 0; i < 5; ++i) {
    p.setBrush(i < net_strength ? Qt::white : gray);
    p.drawEllipse(58 + 37 * i, 196, 27, 27);
  }

  configFont(p, "Inter", 35, "Regular");
  p.setPen(QColor(0xff, 0xff, 0xff));
  // 120 px wide about the same centre as 100 px were: "WLAN" is wider.
  drawFittedText(p, QRect(40, 247, 120, 50), Qt::AlignCenter, net_type);

  configFont(p, "Open Sans", 24, "Bold");
  drawFittedText(p, QRect(40, 260, 230, 100), Qt::AlignCenter, ip_addr_str);

  // metrics
  drawMetric(p, temp_status.first, temp_status.second, 338);
  drawMetric(p, morrik_status.first, morrik_status.second, 496);
  drawMetric(p, connect_status.first, connect_status.second, 654);
}

bool Sidebar::drawNavQrCode(QPainter &p) {
  const QString url = navServiceUrl(ip_addr_str);
  if (url.isEmpty()) {
    // Paints repeat with the same text, so a bad address is logged when it first appears and not
    // on each repaint; an empty one is passed over silently.
    if (!ip_addr_str.isEmpty() && ip_addr_str != logged_bad_ip) {
      LOGW("navigation QR code: not an IP address, showing the emblem");
      logged_bad_ip = ip_addr_str;
    }
    return false;
  }

  try {
    const qrcodegen::QrCode qr = qrcodegen::QrCode::encodeText(url.toUtf8().constData(), qrcodegen::QrCode::Ecc::LOW);
    const int n = qr.getSize();
    const qreal a = QR_SIDE / (n + 2);
    if (a < 1.0) {
      LOGE("navigation QR code: %d modules do not fit %d pixels", n, int(QR_SIDE));
      return false;
    }
    // One path for all dark modules: filled at once, neighbours show no seams.
    QPainterPath modules;
    // Starting 30 px up and left of the button, the square covers x 30 to 280 and y 830 to 1080,
    // more than the 180 px area that takes presses.
    const QPointF origin(home_btn.x() - 30, home_btn.y() - 30);
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        if (qr.getModule(x, y)) modules.addRect(QRectF(origin.x() + a * (x + 1), origin.y() + a * (y + 1), a, a));
      }
    }
    p.setOpacity(1.0);
    p.setPen(Qt::NoPen);
    p.fillPath(modules, Qt::white);
    return true;
  } catch (const std::exception &e) {
    LOGE("navigation QR code: encoding failed: %s", e.what());
    return false;
  }
}

void Sidebar::drawMetric(QPainter &p, const QPair<QString, QString> &label, QColor c, int y) {
  const QRect rect(30, y, 240, 126);

  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(c));
  // Only the left 18 px of the rounded rectangle pass the clip, leaving an accent strip with round
  // left corners. The clip has to go before the outline is drawn, or that would be cut to the
  // strip too.
  p.setClipRect(34, y, 18, 126, Qt::ClipOperation::ReplaceClip);
  p.drawRoundedRect(QRect(34, y + 4, 100, 118), 18, 18);
  p.setClipping(false);

  QPen pen = QPen(QColor(0xff, 0xff, 0xff, 0x55));
  pen.setWidth(2);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(rect, 20, 20);

  p.setPen(QColor(0xff, 0xff, 0xff));
  configFont(p, "Inter", 35, "SemiBold");

  // Only the height of this measurement survives, and both lines use it. The label starts at 30 +
  // 22 = 52, where the strip ends (34 + 18), and its 218 px reach the right edge of the box at
  // 270.
  QRect label_rect = getTextRect(p, Qt::AlignCenter, label.first);
  label_rect.setWidth(218);
  label_rect.moveLeft(rect.left() + 22);
  label_rect.moveTop(rect.top() + 19);
  drawFittedText(p, label_rect, Qt::AlignCenter, label.first);

  label_rect.moveTop(rect.top() + 65);
  drawFittedText(p, label_rect, Qt::AlignCenter, label.second);
}
