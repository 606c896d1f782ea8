#pragma once

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include "selfdrive/ui/qt/widgets/controls.h"

class NetworkManagerClient;

// Wi-Fi, tethering and the device's address. On the device the two OPEN
// buttons start the system's own screens; on a PC the Wi-Fi one lists the
// networks NetworkManager sees (joining only with LANVIK_WIFI_JOIN=1) and
// tethering is not offered: the host is never made a hotspot.
class TevoNetworkPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TevoNetworkPanel(QWidget *parent);
  // The PC's NetworkManager client (null on the device).
  NetworkManagerClient *networkManager() const { return nm; }

 protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private slots:
  void updateIpAddress();
  void updateWifiRow();

 private:
  QString getIPAddress();
  void openWifi();

  // The rows; more are added after "IP Address".
  ListWidget *list;
  ButtonControl *wifi;
  ButtonControl *tethering;
  LabelControl *ipaddress;
  NetworkManagerClient *nm = nullptr;
  // On a PC the address can change while the panel is open: refreshed off
  // the interface thread, one lookup at a time (none on the device).
  QTimer *ip_timer = nullptr;
  QFutureWatcher<QString> *ip_lookup = nullptr;
  void lookUpIpAddress();
};
