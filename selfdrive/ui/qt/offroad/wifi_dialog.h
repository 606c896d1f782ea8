#pragma once

#include <QLabel>
#include <QVBoxLayout>

#include "selfdrive/ui/qt/widgets/input.h"
#include "system/hardware/pc/network_manager.h"

// The Wi-Fi networks NetworkManager sees, full screen: one row per SSID,
// strongest first, with its strength, a lock when it needs a password and a
// check on the one in use. A tap joins the network, asking for a WPA
// password when there is no saved profile; networks that need a login
// (802.1X) or an outdated or newer security are shown but cannot be picked.
// When joining is not allowed the list is only shown, and a tap says why.
class WifiDialog : public QDialogBase {
  Q_OBJECT

 public:
  WifiDialog(NetworkManagerClient *nm, bool join_allowed, QWidget *parent);

 private slots:
  void rebuild();
  void joinFailed(NetworkManagerClient::JoinError error, const QString &ssid);

 private:
  QWidget *row(const WifiNetwork &network);
  void activate(const WifiNetwork &network);

  NetworkManagerClient *nm;
  bool join_allowed;
  QLabel *status;
  QWidget *rows_widget;
  QVBoxLayout *rows_layout;
};

// The SVG at `path` drawn at exactly `size`, so it stays sharp.
QPixmap svgPixmap(const QString &path, const QSize &size);
