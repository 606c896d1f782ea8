#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QString>
#include <QVariantList>

// A private D-Bus daemon for a test or a demo, exported as the system bus
// (DBUS_SYSTEM_BUS_ADDRESS) while the object lives: nothing reaches the
// machine's own bus. Its files go into `dir`.
class PrivateSystemBus {
 public:
  explicit PrivateSystemBus(const QString &dir);
  ~PrivateSystemBus();
  bool ok() const { return !address_.isEmpty(); }
  const QString &address() const { return address_; }

 private:
  QProcess daemon_;
  QString address_;
  QByteArray old_address_;
  bool had_old_address_ = false;
};

// python3-dbusmock's NetworkManager on that bus, with its call log, and the
// few things tests set up on it (Wi-Fi device, access points, saved and
// active connections). Every call here waits for the mock's answer.
class NetworkManagerMock {
 public:
  NetworkManagerMock(const QString &bus_address, const QString &log_path);
  ~NetworkManagerMock();

  // Starts the mock and waits until it owns its name; false when it did not.
  bool start();
  void kill();
  void freeze();  // SIGSTOP: it owns its name and answers nothing
  void thaw();

  // Paths of the objects made.
  QString addWifiDevice(const QString &iface = "wlan0");
  // security: NetworkManager's key-management flags (0 open, 0x100 WPA-PSK,
  // 0x200 802.1X).
  QString addAccessPoint(const QString &device, const QString &name, const QByteArray &ssid, int strength,
                         uint security);
  QString addSavedConnection(const QString &device, const QString &name, const QString &ssid);
  void activate(const QString &device, const QString &connection, const QString &access_point);
  // Replaces a method of an object by Python code (dbusmock's AddMethod).
  bool replaceMethod(const QString &path, const QString &iface, const QString &name, const QString &in,
                     const QString &out, const QString &code);
  bool emitSignal(const QString &path, const QString &iface, const QString &name, const QString &signature,
                  const QVariantList &args);

  // The mock's log: one line per call it received.
  QString log() const;

 private:
  QDBusMessage mockCall(const QString &path, const QString &method, const QVariantList &args);

  QString address_;
  QString log_path_;
  QString bus_name_;
  QProcess proc_;
};
