#pragma once

#include <QFrame>
#include <QMap>
#include <QPair>
#include <QPixmap>
#include <memory>

#include "selfdrive/ui/core/ui.h"
#include "tavlo/messaging/socketmaster.h"

// One status box: (first line, second line) and its accent colour.
typedef QPair<QPair<QString, QString>, QColor> ItemStatus;
Q_DECLARE_METATYPE(ItemStatus);

// The address of the on-device navigation service for an IP address text,
// or an empty string when the text is not exactly one IPv4 or IPv6 address.
QString navServiceUrl(const QString &ip_text);

// The status column at the left of the home window: settings button,
// network strength and type, IP address, the temperature, vehicle and
// connection boxes, and the home/flag button (or the navigation QR code).
class Sidebar : public QFrame {
  Q_OBJECT
  // Writes that change nothing emit no valueChanged, so an unchanged state
  // costs no repaint.
  Q_PROPERTY(ItemStatus connectStatus MEMBER connect_status NOTIFY valueChanged);
  Q_PROPERTY(ItemStatus morrikStatus MEMBER morrik_status NOTIFY valueChanged);
  Q_PROPERTY(ItemStatus tempStatus MEMBER temp_status NOTIFY valueChanged);
  Q_PROPERTY(QString netType MEMBER net_type NOTIFY valueChanged);
  Q_PROPERTY(int netStrength MEMBER net_strength NOTIFY valueChanged);
  Q_PROPERTY(QString ipAddrStr MEMBER ip_addr_str NOTIFY valueChanged);

 public:
  explicit Sidebar(QWidget *parent = nullptr);
  ~Sidebar() override;

 signals:
  void openSettings(int index = 0, const QString &param = "");
  void valueChanged();

 public slots:
  void offroadTransition(bool offroad);
  void updateState(const UIState &s);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void drawMetric(QPainter &p, const QPair<QString, QString> &label, QColor c, int y);

  QPixmap home_img, flag_img, settings_img;
  bool onroad = false, flag_pressed = false, settings_pressed = false;
  const QMap<tavlo::DeviceState::NetworkType, QString> network_type;

  const QRect home_btn = QRect(60, 860, 180, 180);
  const QRect settings_btn = QRect(50, 35, 200, 117);
  const QColor good_color = QColor(255, 255, 255);
  const QColor warning_color = QColor(218, 202, 37);
  const QColor danger_color = QColor(201, 34, 49);

  ItemStatus connect_status, morrik_status, temp_status;
  QString net_type;
  int net_strength = 0;
  QString ip_addr_str = "N/A";
  bool use_qrcode_btn = false;

 private:
  bool drawNavQrCode(QPainter &p);

  std::unique_ptr<PubMaster> pm;
  QString logged_bad_ip;  // the last IP text reported as unusable, to log it once
};
