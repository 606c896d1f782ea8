#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>
#include <functional>

// One Wi-Fi network as listed: every access point of an SSID folded into one.
struct WifiNetwork {
  enum class Security { Open, Psk, Enterprise, Unsupported };

  QString ssid;           // for display: bad UTF-8 replaced
  QByteArray ssid_bytes;  // as broadcast, for the connection settings
  int strength = 0;       // 0..100, the strongest access point's
  Security security = Security::Open;
  bool connected = false;  // the active connection's network
  QString access_point;    // object path of the strongest access point
  QString connection;      // saved connection's object path, "" when none
};

// A client of the system's NetworkManager on the D-Bus system bus (the one
// DBUS_SYSTEM_BUS_ADDRESS names, else the standard socket). Every call is
// asynchronous with a short timeout, so a stalled service never stalls the
// caller's event loop; the list follows the service's signals and the
// service's coming and going. A Wi-Fi password passed to join() goes only
// into the call to the service: it is never logged or kept.
class NetworkManagerClient : public QObject {
  Q_OBJECT

 public:
  enum class JoinError { NotPermitted, WrongPassword, NoAnswer, Failed };

  explicit NetworkManagerClient(QObject *parent = nullptr, int timeout_ms = 2000);
  ~NetworkManagerClient() override;

  // True while the service owns its bus name and answered the last listing.
  bool available() const { return available_; }
  // Strongest first; one entry per SSID; hidden (empty) SSIDs left out.
  const QVector<WifiNetwork> &networks() const { return networks_; }

  // Activates the saved connection of `network`, or adds one (open, or
  // WPA-PSK with `password`) and activates it.
  void join(const WifiNetwork &network, const QString &password = QString());

 signals:
  void availableChanged(bool available);
  void networksChanged();
  void joinFailed(NetworkManagerClient::JoinError error, const QString &ssid);

 public slots:
  // Lists again now (also done on every change the service signals).
  void refresh();

 private slots:
  void serviceChanged(const QString &name, const QString &old_owner, const QString &new_owner);
  void somethingChanged();
  void deviceStateChanged(uint new_state, uint old_state, uint reason, const QDBusMessage &msg);

 private:
  struct Snapshot;
  using Reply = std::function<void(const QDBusMessage &)>;

  void connectBus();
  void watchSignals();
  void setAvailable(bool available);
  // Sends `msg`; `done` gets the reply, or an error message on failure or
  // timeout. Replies to a listing that a newer one replaced are dropped.
  void call(const QDBusMessage &msg, Reply done, bool listing = true);
  QDBusMessage method(const QString &path, const QString &iface, const QString &name) const;
  QDBusMessage getAll(const QString &path, const QString &iface) const;
  void listDevices(const QStringList &devices, int index);
  void listWifiDevice(const QString &device, const QString &active_connection);
  void finish(Snapshot *snap);
  void joinReplied(const QDBusMessage &reply, const QString &ssid, bool added);

  QString bus_name_;
  QDBusConnection bus_;
  QTimer reconnect_timer_;
  QTimer refresh_timer_;
  int timeout_ms_;
  int generation_ = 0;
  bool available_ = false;
  bool watching_ = false;
  QString wifi_device_;
  QVector<WifiNetwork> networks_;

  // The join in progress: its SSID, and the connection it added (removed
  // again when the join fails, so a wrong password is not kept).
  QString pending_ssid_;
  QString pending_added_;
};

// Security of an access point from its Flags, WpaFlags and RsnFlags.
WifiNetwork::Security wifi_security(uint flags, uint wpa_flags, uint rsn_flags);
