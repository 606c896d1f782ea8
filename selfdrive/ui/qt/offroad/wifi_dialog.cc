/*
 * Lists the Wi-Fi networks a NetworkManagerClient reports and lets the user join one. The client's
 * signals drive it: a change of the list or of availability runs rebuild(), which discards the
 * rows and makes new ones with row(). A tap leads to activate(), which asks for a password where
 * one is needed and hands the join to the client; a failure comes back as a signal and ends in an
 * alert. With join_allowed false the list still works, but activate() stops before any join.
 */
#include "selfdrive/ui/qt/offroad/wifi_dialog.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

#include "selfdrive/ui/qt/widgets/resources.h"
#include "selfdrive/ui/qt/widgets/scrollview.h"

QPixmap svgPixmap(const QString &path, const QSize &size) {
  QPixmap pix(size);
  // A new QPixmap has undefined contents, so it is cleared before the SVG is drawn over it.
  pix.fill(Qt::transparent);
  QSvgRenderer svg(path);
  QPainter p(&pix);
  svg.render(&p);
  return pix;
}

namespace {

// An empty path gives a blank label of the same size, which keeps the columns aligned between rows
// with and without the icon. Mouse events pass through the label, so a tap on it reaches the row's
// button.
QLabel *icon(const QString &path, const QSize &size) {
  auto *l = new QLabel;
  l->setFixedSize(size);
  if (!path.isEmpty()) l->setPixmap(svgPixmap(path, size));
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

// The level picks one of the files wifi_strength_0 to wifi_strength_3: 24 gives 0, 25 gives 1, 74
// gives 2 and 75 gives 3.
int strengthLevel(int strength) { return strength >= 75 ? 3 : strength >= 50 ? 2 : strength >= 25 ? 1 : 0; }

}  // namespace

WifiDialog::WifiDialog(NetworkManagerClient *nm, bool join_allowed, QWidget *parent)
    : QDialogBase(parent), nm(nm), join_allowed(join_allowed) {
  initResources();
  auto *main_layout = new QVBoxLayout(this);
  main_layout->setContentsMargins(50, 50, 50, 30);
  main_layout->setSpacing(30);

  auto *header = new QHBoxLayout;
  auto *titles = new QVBoxLayout;
  auto *title = new QLabel(tr("Wi-Fi"));
  title->setStyleSheet("font-size: 70px; font-weight: 500;");
  titles->addWidget(title);
  if (!join_allowed) {
    auto *note = new QLabel(tr("Joining networks is turned off on this machine"));
    note->setStyleSheet("font-size: 45px; color: #BDBDBD;");
    titles->addWidget(note);
  }
  header->addLayout(titles, 1);
  auto *close_btn = new QPushButton(tr("Close"));
  close_btn->setFixedSize(386, 125);
  QObject::connect(close_btn, &QPushButton::clicked, this, &QDialog::reject);
  header->addWidget(close_btn, 0, Qt::AlignTop);
  main_layout->addLayout(header);

  status = new QLabel;
  status->setObjectName("status");
  status->setTextFormat(Qt::PlainText);
  status->setAlignment(Qt::AlignCenter);
  status->setStyleSheet("font-size: 55px; color: #BDBDBD;");
  main_layout->addWidget(status);

  rows_widget = new QWidget;
  rows_layout = new QVBoxLayout(rows_widget);
  rows_layout->setContentsMargins(0, 0, 0, 0);
  rows_layout->setSpacing(20);
  // The stretch stays the last item for good and pushes the rows to the top. rebuild() counts on
  // it when it clears down to one item.
  rows_layout->addStretch(1);
  rows_widget->setStyleSheet(R"(
    QPushButton#wifi_row {
      height: 150px;
      border-radius: 10px;
      background-color: #292929;
    }
    QPushButton#wifi_row:pressed {
      background-color: #3B3B3B;
    }
    QLabel {
      font-size: 55px;
    }
    QLabel[supported="false"] {
      color: #7A7A7A;
    }
  )");
  main_layout->addWidget(new ScrollView(rows_widget, this), 1);

  QObject::connect(nm, &NetworkManagerClient::networksChanged, this, &WifiDialog::rebuild);
  QObject::connect(nm, &NetworkManagerClient::availableChanged, this, &WifiDialog::rebuild);
  QObject::connect(nm, &NetworkManagerClient::joinFailed, this, &WifiDialog::joinFailed);
  // Shows what the client already knows, then asks for fresh data. This needs `status` and
  // `rows_layout` to exist, and the connections come first so that an answer to refresh() is not
  // missed.
  rebuild();
  nm->refresh();
}

void WifiDialog::rebuild() {
  // Rows go later, not now: this may run while one of them is being tapped.
  while (rows_layout->count() > 1) {
    // takeAt() hands over the layout item but does not delete its widget, so the two are freed
    // separately. The widget is hidden at once because deleteLater() acts only back in the event
    // loop, and the old row would stay on screen until then.
    QLayoutItem *item = rows_layout->takeAt(0);
    item->widget()->hide();
    item->widget()->deleteLater();
    delete item;
  }
  const auto &networks = nm->networks();
  if (!nm->available()) {
    status->setText(tr("Not available on this machine"));
  } else if (networks.isEmpty()) {
    status->setText(tr("No Wi-Fi networks found"));
  }
  status->setVisible(!nm->available() || networks.isEmpty());
  // The client's list may still hold entries while it is unavailable; none of them are shown then.
  if (!nm->available()) return;
  for (int i = 0; i < networks.size(); ++i) rows_layout->insertWidget(i, row(networks[i]));
}

QWidget *WifiDialog::row(const WifiNetwork &network) {
  auto *btn = new QPushButton;
  btn->setObjectName("wifi_row");
  btn->setProperty("ssid", network.ssid);
  btn->setProperty("connected", network.connected);
  btn->setProperty("secured", network.security != WifiNetwork::Security::Open);
  auto *l = new QHBoxLayout(btn);
  l->setContentsMargins(40, 0, 40, 0);
  l->setSpacing(30);

  l->addWidget(icon(network.connected ? ":/icons/wifi_check.svg" : "", {70, 70}));
  auto *name = new QLabel(network.ssid);
  name->setObjectName("ssid");
  name->setTextFormat(Qt::PlainText);  // an SSID is anyone's text
  name->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->addWidget(name, 1);

  // Networks with other kinds of security are still listed, but greyed and not tappable.
  const bool supported =
      network.security == WifiNetwork::Security::Open || network.security == WifiNetwork::Security::Psk;
  if (!supported) {
    auto *note = new QLabel(tr("Not supported"));
    note->setStyleSheet("font-size: 40px;");
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->addWidget(note);
  }
  l->addWidget(icon(network.security != WifiNetwork::Security::Open ? ":/icons/wifi_lock.svg" : "", {48, 60}));
  l->addWidget(icon(QString(":/icons/wifi_strength_%1.svg").arg(strengthLevel(network.strength)), {89, 80}));
  btn->setEnabled(supported);
  // Has to follow the last addWidget(), since only labels already in the row are found. The
  // stylesheet in the constructor greys those whose property is false.
  for (auto *label : btn->findChildren<QLabel *>()) label->setProperty("supported", supported);

  // The network is captured by value: the reference points into the client's list, which may have
  // changed by the time of the tap.
  QObject::connect(btn, &QPushButton::clicked, this,
                   [this, network] { openAfterClick(this, [this, network] { activate(network); }); });
  return btn;
}

void WifiDialog::activate(const WifiNetwork &network) {
  if (!join_allowed) {
    ConfirmationDialog::alert(tr("Joining a network changes this machine's own connection, so it is turned off. "
                                 "Start the interface with LANVIK_WIFI_JOIN=1 to allow it."),
                              this);
    return;
  }
  if (network.connected) return;
  // Only a Psk network with no `connection` set needs a password. Open networks, and Psk ones that
  // have a connection, are joined without asking.
  if (network.connection.isEmpty() && network.security == WifiNetwork::Security::Psk) {
    const QString password =
        InputDialog::getText(tr("Enter password"), this, tr("for \"%1\"").arg(network.ssid), true, 8);
    // A null string means the input was cancelled, which is different from an empty one.
    if (password.isNull()) return;
    nm->join(network, password);
  } else {
    nm->join(network);
  }
}

void WifiDialog::joinFailed(NetworkManagerClient::JoinError error, const QString &ssid) {
  // The answer to a join can arrive after the dialog was closed; no alert should pop up then.
  if (!isVisible()) return;
  QString text;
  // There is no default case, so a compiler with switch warnings on can point out a new JoinError
  // that has no text here.
  switch (error) {
    case NetworkManagerClient::JoinError::NotPermitted:
      text = tr("This machine does not permit joining \"%1\".").arg(ssid);
      break;
    case NetworkManagerClient::JoinError::WrongPassword:
      text = tr("Could not join \"%1\": wrong password.").arg(ssid);
      break;
    case NetworkManagerClient::JoinError::NoAnswer:
      text = tr("NetworkManager did not answer. Try again.");
      break;
    case NetworkManagerClient::JoinError::Failed:
      text = tr("Could not join \"%1\".").arg(ssid);
      break;
  }
  ConfirmationDialog::alert(text, this);
}
