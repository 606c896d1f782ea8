#include "selfdrive/ui/qt/offroad/network_panel.h"

#include <QVBoxLayout>
#include <QtConcurrent>

#include "selfdrive/ui/qt/offroad/wifi_dialog.h"
#include "selfdrive/ui/qt/widgets/ssh_keys.h"
#include "system/hardware/dovra/hardware.h"
#include "system/hardware/pc/network_manager.h"

namespace {

// The note of a row that cannot be used here, a little smaller than a value
// so that it fits beside the button on the narrower panel too.
void setNote(ButtonControl *row, const QString &note) {
  row->setValue(note);
  if (auto *value = row->findChild<ElidedLabel *>()) value->setStyleSheet("color: #aaaaaa; font-size: 40px;");
}

}  // namespace

TevoNetworkPanel::TevoNetworkPanel(QWidget *parent) : QWidget(parent) {
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(50, 0, 50, 0);

  list = new ListWidget(this);
  list->setSpacing(30);

  wifi = new ButtonControl(tr("Wi-Fi Settings"), tr("OPEN"));
  QObject::connect(wifi, &ButtonControl::clicked, this, &TevoNetworkPanel::openWifi);
  list->addItem(wifi);

  tethering = new ButtonControl(tr("Tethering Settings"), tr("OPEN"));
  QObject::connect(tethering, &ButtonControl::clicked, [] { HardwareDovra::launch_tethering(); });
  list->addItem(tethering);

  ipaddress = new LabelControl(tr("IP Address"), "");
  list->addItem(ipaddress);

  list->addItem(new SshToggle());
  list->addItem(new SshControl());

  layout->addWidget(list);
  layout->addStretch(1);

  if (!HardwareDovra::has_settings_activities()) {
    setNote(tethering, tr("Not available on this machine"));
    tethering->setEnabled(false);
    nm = new NetworkManagerClient(this);
    QObject::connect(nm, &NetworkManagerClient::availableChanged, this, &TevoNetworkPanel::updateWifiRow);
    updateWifiRow();
  }

  // The device's lookup runs ifconfig: it happens when the panel opens and
  // not again while it is open. A PC's is a cheap interface list, repeated.
  if (!HardwareDovra::has_settings_activities()) {
    ip_timer = new QTimer(this);
    ip_timer->setObjectName("ip_refresh");
    ip_timer->setInterval(2000);
    QObject::connect(ip_timer, &QTimer::timeout, this, &TevoNetworkPanel::lookUpIpAddress);
  }
}

void TevoNetworkPanel::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  updateIpAddress();
  if (ip_timer) ip_timer->start();
}

void TevoNetworkPanel::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  if (ip_timer) ip_timer->stop();
}

// A repeated refresh never waits on the lookup: it runs on the thread pool
// and the row changes when it is done; a tick while one runs is skipped.
void TevoNetworkPanel::lookUpIpAddress() {
  if (ip_lookup) return;
  ip_lookup = new QFutureWatcher<QString>(this);
  QObject::connect(ip_lookup, &QFutureWatcher<QString>::finished, this, [this] {
    ipaddress->setText(ip_lookup->result());
    ip_lookup->deleteLater();
    ip_lookup = nullptr;
  });
  ip_lookup->setFuture(QtConcurrent::run([] { return QString::fromStdString(HardwareDovra::get_ip_address()); }));
}

void TevoNetworkPanel::updateIpAddress() { ipaddress->setText(getIPAddress()); }

QString TevoNetworkPanel::getIPAddress() { return QString::fromStdString(HardwareDovra::get_ip_address()); }

void TevoNetworkPanel::updateWifiRow() {
  setNote(wifi, nm->available() ? "" : tr("Not available on this machine"));
  wifi->setEnabled(nm->available());
}

void TevoNetworkPanel::openWifi() {
  if (nm == nullptr) {
    HardwareDovra::launch_wifi();
    return;
  }
  // Joining changes the host's own connection: only when asked for.
  auto *dialog = new WifiDialog(nm, qgetenv("LANVIK_WIFI_JOIN") == "1", this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->exec();
}
