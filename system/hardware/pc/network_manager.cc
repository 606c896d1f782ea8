/*
 * Lists Wi-Fi networks and joins them by asynchronous D-Bus calls to NetworkManager. A listing
 * runs from refresh() through listDevices() and listWifiDevice(), which gather replies in a shared
 * Snapshot, to finish(), which publishes the result in one step. Change signals start a short
 * timer that leads back to refresh(). A generation number, raised by each refresh and when the
 * service goes away, makes late listing replies drop out. A join runs beside this: its reply only
 * says whether the attempt began, and deviceStateChanged() reports how it ended.
 */
#include "system/hardware/pc/network_manager.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QUuid>
#include <algorithm>
#include <atomic>
#include <memory>

namespace {

const QString NM_SERVICE = "org.freedesktop.NetworkManager";
const QString NM_PATH = "/org/freedesktop/NetworkManager";
const QString NM_IFACE = "org.freedesktop.NetworkManager";
const QString SETTINGS_PATH = "/org/freedesktop/NetworkManager/Settings";
const QString SETTINGS_IFACE = "org.freedesktop.NetworkManager.Settings";
const QString CONNECTION_IFACE = "org.freedesktop.NetworkManager.Settings.Connection";
const QString DEVICE_IFACE = "org.freedesktop.NetworkManager.Device";
const QString WIRELESS_IFACE = "org.freedesktop.NetworkManager.Device.Wireless";
const QString AP_IFACE = "org.freedesktop.NetworkManager.AccessPoint";
const QString ACTIVE_IFACE = "org.freedesktop.NetworkManager.Connection.Active";

// NetworkManager's numbers (its D-Bus API documentation).
constexpr uint DEVICE_TYPE_WIFI = 2;
constexpr uint DEVICE_STATE_ACTIVATED = 100;
constexpr uint DEVICE_STATE_FAILED = 120;
constexpr uint REASON_NO_SECRETS = 7;
constexpr uint REASON_SUPPLICANT_DISCONNECT = 8;
constexpr uint ACTIVE_STATE_ACTIVATED = 2;
constexpr uint AP_FLAGS_PRIVACY = 0x1;
constexpr uint AP_SEC_KEY_MGMT_PSK = 0x100;
constexpr uint AP_SEC_KEY_MGMT_802_1X = 0x200;
// Newer key managements (WPA3 personal, OWE) NetworkManager also joins
// with a "wpa-psk"/open profile; they are listed as not supported here.
constexpr uint AP_SEC_KEY_MGMT_SAE = 0x400;
constexpr uint AP_SEC_KEY_MGMT_EAP_SUITE_B = 0x2000;

using ConnectionSettings = QMap<QString, QVariantMap>;

// A property that is missing or of another type gives an empty path, which callers treat as no
// object.
QString pathOf(const QVariant &v) { return v.value<QDBusObjectPath>().path(); }

QStringList pathsOf(const QVariant &v) {
  QStringList out;
  for (const auto &p : qdbus_cast<QList<QDBusObjectPath>>(v)) out << p.path();
  return out;
}

QVariantMap mapOf(const QDBusMessage &reply) {
  return reply.arguments().isEmpty() ? QVariantMap() : qdbus_cast<QVariantMap>(reply.arguments().first());
}

bool failed(const QDBusMessage &reply) { return reply.type() != QDBusMessage::ReplyMessage; }

// Numbers the bus connections, so each client owns a connection name and closing one leaves the
// others open.
std::atomic<int> client_count{0};

// An SSID is up to 32 bytes of anything: shown as text, with invalid UTF-8
// and control characters (line breaks among them) as U+FFFD.
QString displayName(const QByteArray &ssid) {
  QString name = QString::fromUtf8(ssid);
  for (QChar &c : name) {
    if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
  }
  return name;
}

}  // namespace

// The order of the tests decides for access points that offer several kinds. Key management bits
// 0x100 and 0x400 together (0x500) give Psk, since the password way is open, while 0x400 alone
// gives Unsupported. An enterprise bit wins over both, so 0x300 gives Enterprise.
WifiNetwork::Security wifi_security(uint flags, uint wpa_flags, uint rsn_flags) {
  const uint key_mgmt = wpa_flags | rsn_flags;
  if (key_mgmt & (AP_SEC_KEY_MGMT_802_1X | AP_SEC_KEY_MGMT_EAP_SUITE_B)) return WifiNetwork::Security::Enterprise;
  if (key_mgmt & AP_SEC_KEY_MGMT_PSK) return WifiNetwork::Security::Psk;
  if (key_mgmt & AP_SEC_KEY_MGMT_SAE) return WifiNetwork::Security::Unsupported;
  // Privacy without WPA is WEP, which is not offered.
  if (flags & AP_FLAGS_PRIVACY) return WifiNetwork::Security::Unsupported;
  return WifiNetwork::Security::Open;
}

// What one listing has gathered so far. The reply callbacks share ownership of it, so it lives as
// long as one of them may still run and goes away by itself when a listing is abandoned.
struct NetworkManagerClient::Snapshot {
  struct AccessPoint {
    QString path;
    QByteArray ssid;
    int strength = 0;
    WifiNetwork::Security security = WifiNetwork::Security::Open;
  };
  QString device;
  QVector<AccessPoint> aps;
  QString active_ap;
  QHash<QByteArray, QString> saved;  // SSID -> connection path
  // Calls sent and not yet answered; the listing is complete when this returns to 0.
  int pending = 0;
};

// Opens no window of waiting: the first connection attempt is made at the end, after both timers
// are wired, and the list arrives later through signals.
NetworkManagerClient::NetworkManagerClient(QObject *parent, int timeout_ms)
    : QObject(parent),
      bus_name_(QString("lanvik_nm_%1").arg(client_count++)),
      bus_(bus_name_),
      timeout_ms_(timeout_ms) {
  // Must come before the first join or saved profile reply, as Qt can pack and unpack this nested
  // map only once its type is registered.
  qDBusRegisterMetaType<ConnectionSettings>();
  // Without a system bus (or after losing it) the client tries again now
  // and then, so the list comes back when the bus does.
  reconnect_timer_.setInterval(3000);
  QObject::connect(&reconnect_timer_, &QTimer::timeout, this, [this] {
    if (!bus_.isConnected()) connectBus();
  });
  reconnect_timer_.start();
  refresh_timer_.setSingleShot(true);
  refresh_timer_.setInterval(100);
  QObject::connect(&refresh_timer_, &QTimer::timeout, this, &NetworkManagerClient::refresh);
  connectBus();
}

NetworkManagerClient::~NetworkManagerClient() { QDBusConnection::disconnectFromBus(bus_name_); }

// Runs at the start and then from the reconnect timer while the bus is not connected. watching_
// tells a lost connection, whose state must be cleared first, from one that was never made.
void NetworkManagerClient::connectBus() {
  if (watching_) {
    // The bus went away under us: start over on a fresh connection.
    QDBusConnection::disconnectFromBus(bus_name_);
    watching_ = false;
    serviceChanged(NM_SERVICE, QString(), QString());
  }
  // The address is read each time: the D-Bus library keeps the first one it
  // saw for the whole process.
  const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
  bus_ = address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, bus_name_)
                           : QDBusConnection::connectToBus(address, bus_name_);
  if (!bus_.isConnected()) {
    // Qt keeps even a failed connection under its name and would hand it out again, so it is
    // removed for the next attempt to start anew.
    QDBusConnection::disconnectFromBus(bus_name_);
    return;
  }
  watchSignals();
  // The service watcher reports only changes of owner, so a NetworkManager that was already
  // running has to be asked for once.
  auto msg = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                            "NameHasOwner");
  msg << NM_SERVICE;
  call(
      msg,
      [this](const QDBusMessage &reply) {
        if (!failed(reply) && !reply.arguments().isEmpty() && reply.arguments().first().toBool()) refresh();
      },
      false);
}

void NetworkManagerClient::watchSignals() {
  watching_ = true;
  auto *watcher = new QDBusServiceWatcher(NM_SERVICE, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
  QObject::connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &NetworkManagerClient::serviceChanged);

  // Any of these may change what the list shows: list again (once for a
  // burst of them).
  const QList<QPair<QString, QString>> changes = {
      {"org.freedesktop.DBus.Properties", "PropertiesChanged"},
      {NM_IFACE, "PropertiesChanged"},
      {NM_IFACE, "DeviceAdded"},
      {NM_IFACE, "DeviceRemoved"},
      {WIRELESS_IFACE, "AccessPointAdded"},
      {WIRELESS_IFACE, "AccessPointRemoved"},
      {WIRELESS_IFACE, "PropertiesChanged"},
      {AP_IFACE, "PropertiesChanged"},
      {SETTINGS_IFACE, "NewConnection"},
      {SETTINGS_IFACE, "ConnectionRemoved"},
      {ACTIVE_IFACE, "StateChanged"},
  };
  for (const auto &[iface, name] : changes) {
    // The empty path matches signals from every object, which is needed because access points and
    // connections come and go.
    bus_.connect(NM_SERVICE, "", iface, name, this, SLOT(somethingChanged()));
  }
  // The trailing QDBusMessage hands the slot the path of the sending device, since this match
  // covers all devices.
  bus_.connect(NM_SERVICE, "", DEVICE_IFACE, "StateChanged", this,
               SLOT(deviceStateChanged(uint, uint, uint, QDBusMessage)));
}

// Called with an empty owner when the service stops or the bus is lost. Pending join state is
// forgotten too, as no device signal will come to settle it.
void NetworkManagerClient::serviceChanged(const QString &, const QString &, const QString &new_owner) {
  if (new_owner.isEmpty()) {
    generation_++;  // answers still on their way belong to the old owner
    networks_.clear();
    wifi_device_.clear();
    pending_ssid_.clear();
    pending_added_.clear();
    setAvailable(false);
    emit networksChanged();
  } else {
    refresh();
  }
}

void NetworkManagerClient::somethingChanged() {
  // A running timer is not restarted, or a steady stream of signals could put the refresh off for
  // ever. Signals at 0, 40 and 90 ms lead to one refresh at about 100 ms.
  if (!refresh_timer_.isActive()) refresh_timer_.start();
}

void NetworkManagerClient::setAvailable(bool available) {
  if (available_ == available) return;
  available_ = available;
  emit availableChanged(available);
}

QDBusMessage NetworkManagerClient::method(const QString &path, const QString &iface, const QString &name) const {
  return QDBusMessage::createMethodCall(NM_SERVICE, path, iface, name);
}

QDBusMessage NetworkManagerClient::getAll(const QString &path, const QString &iface) const {
  auto msg = method(path, "org.freedesktop.DBus.Properties", "GetAll");
  msg << iface;
  return msg;
}

// Sends msg and runs done with the reply, be it a result or an error, so done has to check
// failed(). With listing set, a reply from an older generation is dropped without running done.
// Joins and deletions pass false, because a refresh in the meantime must not swallow their answer.
void NetworkManagerClient::call(const QDBusMessage &msg, Reply done, bool listing) {
  const int generation = generation_;
  // The client is the watcher's parent, so destroying the client also ends its outstanding
  // callbacks.
  auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(msg, timeout_ms_), this);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this,
                   [this, watcher, done, listing, generation, member = msg.member()] {
                     // Comes before the early return so that a dropped reply frees its watcher
                     // too, and with it the callback's hold on the Snapshot.
                     watcher->deleteLater();
                     if (listing && generation != generation_) return;
                     const QDBusMessage reply = watcher->reply();
                     // The error's name only: a message could echo what was sent.
                     if (failed(reply)) {
                       qWarning("NetworkManager: %s failed: %s", qPrintable(member), qPrintable(reply.errorName()));
                     }
                     done(reply);
                   });
}

void NetworkManagerClient::refresh() {
  if (!bus_.isConnected()) return;
  // Raised before the first call, so this listing's calls carry the new number and those of a
  // listing still under way become stale.
  ++generation_;
  call(method(NM_PATH, NM_IFACE, "GetDevices"), [this](const QDBusMessage &reply) {
    if (failed(reply)) {
      // Listed before and now silent: keep what is shown; gone: clear.
      if (reply.errorName() == "org.freedesktop.DBus.Error.ServiceUnknown") setAvailable(false);
      return;
    }
    listDevices(pathsOf(reply.arguments().value(0)), 0);
  });
}

// Asks one device at a time, each reply starting the next call, and stops at the first Wi-Fi
// adapter; further adapters are not looked at. A device that fails to answer is passed over like
// one of another type.
void NetworkManagerClient::listDevices(const QStringList &devices, int index) {
  if (index >= devices.size()) {
    // No Wi-Fi adapter: the service is there, the list is empty.
    auto snap = std::make_shared<Snapshot>();
    finish(snap.get());
    return;
  }
  call(getAll(devices[index], DEVICE_IFACE), [this, devices, index](const QDBusMessage &reply) {
    const QVariantMap props = mapOf(reply);
    if (!failed(reply) && props.value("DeviceType").toUInt() == DEVICE_TYPE_WIFI) {
      listWifiDevice(devices[index], pathOf(props.value("ActiveConnection")));
    } else {
      listDevices(devices, index + 1);
    }
  });
}

// Gathers access points, the active connection and saved profiles side by side. Each call is
// counted before it is sent, and each reply, failed or not, counts down once. With two access
// points, one saved profile and no active connection, pending starts at 2, is 3 after the access
// point list, 1 after both details, 1 again after the profile list and 0 after the profile, when
// finish() runs.
void NetworkManagerClient::listWifiDevice(const QString &device, const QString &active_connection) {
  auto snap = std::make_shared<Snapshot>();
  snap->device = device;
  auto done = [this, snap] {
    if (--snap->pending == 0) finish(snap.get());
  };

  snap->pending++;
  call(method(device, WIRELESS_IFACE, "GetAccessPoints"), [this, snap, done](const QDBusMessage &reply) {
    for (const QString &ap : failed(reply) ? QStringList() : pathsOf(reply.arguments().value(0))) {
      snap->pending++;
      call(getAll(ap, AP_IFACE), [snap, ap, done](const QDBusMessage &r) {
        const QVariantMap p = mapOf(r);
        if (!failed(r)) {
          Snapshot::AccessPoint a;
          a.path = ap;
          a.ssid = p.value("Ssid").toByteArray();
          a.strength = std::clamp(int(p.value("Strength").toUInt()), 0, 100);
          a.security =
              wifi_security(p.value("Flags").toUInt(), p.value("WpaFlags").toUInt(), p.value("RsnFlags").toUInt());
          snap->aps.append(a);
        }
        done();
      });
    }
    // Comes after the loop has counted its calls; earlier, the count could reach 0 with details
    // still to come.
    done();
  });

  // D-Bus has no null path, so "/" stands for no active connection.
  if (!active_connection.isEmpty() && active_connection != "/") {
    snap->pending++;
    call(getAll(active_connection, ACTIVE_IFACE), [snap, done](const QDBusMessage &reply) {
      const QVariantMap p = mapOf(reply);
      // A connection still being set up is left out, so a network is not shown as connected before
      // it is. For Wi-Fi the specific object is the access point in use.
      if (!failed(reply) && p.value("State").toUInt() == ACTIVE_STATE_ACTIVATED) {
        snap->active_ap = pathOf(p.value("SpecificObject"));
      }
      done();
    });
  }

  snap->pending++;
  call(method(SETTINGS_PATH, SETTINGS_IFACE, "ListConnections"), [this, snap, done](const QDBusMessage &reply) {
    for (const QString &conn : failed(reply) ? QStringList() : pathsOf(reply.arguments().value(0))) {
      snap->pending++;
      call(method(conn, CONNECTION_IFACE, "GetSettings"), [snap, conn, done](const QDBusMessage &r) {
        if (!failed(r) && !r.arguments().isEmpty()) {
          const auto settings = qdbus_cast<ConnectionSettings>(r.arguments().first());
          const QByteArray ssid = settings.value("802-11-wireless").value("ssid").toByteArray();
          // Profiles that are not for Wi-Fi have no SSID and are skipped. Where several share one,
          // the first to answer is kept.
          if (!ssid.isEmpty() && !snap->saved.contains(ssid)) snap->saved.insert(ssid, conn);
        }
        done();
      });
    }
    done();
  });
}

// Turns access points into networks, one entry per SSID, described by its strongest access point.
// Names are compared as raw bytes, because different SSIDs can look the same once displayName()
// has replaced characters.
void NetworkManagerClient::finish(Snapshot *snap) {
  // Found in a pass of its own, so the entry is marked connected even if a stronger access point
  // of the same network comes first.
  QByteArray active_ssid;
  for (const auto &ap : snap->aps) {
    if (ap.path == snap->active_ap) active_ssid = ap.ssid;
  }
  QVector<WifiNetwork> list;
  QHash<QByteArray, int> index;
  for (const auto &ap : snap->aps) {
    // Hidden networks (no name, or only zero bytes) cannot be picked by name.
    if (ap.ssid.count('\0') == ap.ssid.size()) continue;
    auto it = index.find(ap.ssid);
    if (it == index.end()) {
      WifiNetwork n;
      n.ssid = displayName(ap.ssid);
      n.ssid_bytes = ap.ssid;
      n.connected = ap.ssid == active_ssid;
      // Stays empty without a saved profile, which makes join() create one.
      n.connection = snap->saved.value(ap.ssid);
      // Strengths are clamped to 0 or more, so -1 lets the first access point fill in the entry
      // even at strength 0.
      n.strength = -1;
      it = index.insert(ap.ssid, list.size());
      list.append(n);
    }
    WifiNetwork &n = list[*it];
    if (ap.strength > n.strength) {
      n.strength = ap.strength;
      n.access_point = ap.path;
      n.security = ap.security;
    }
  }
  // Strongest first, then by name: "b" at 80, "c" at 90 and "a" at 80 become c, a, b.
  std::stable_sort(list.begin(), list.end(), [](const WifiNetwork &a, const WifiNetwork &b) {
    if (a.strength != b.strength) return a.strength > b.strength;
    return a.ssid < b.ssid;
  });
  // The fields are set before the signals go out, so a slot that reads them sees the new list.
  wifi_device_ = snap->device;
  networks_ = list;
  setAvailable(true);
  emit networksChanged();
}

// Starts a join and returns at once. A saved profile is activated as it stands and the password is
// not used; otherwise a new profile is sent. Only the latest join is tracked, so a second call
// replaces the first.
void NetworkManagerClient::join(const WifiNetwork &network, const QString &password) {
  if (wifi_device_.isEmpty() || !bus_.isConnected()) {
    emit joinFailed(JoinError::Failed, network.ssid);
    return;
  }
  pending_ssid_ = network.ssid;
  pending_added_.clear();
  const QString ssid = network.ssid;
  const QDBusObjectPath device(wifi_device_);
  // An empty string is no valid object path; "/" leaves the choice of access point to
  // NetworkManager.
  const QDBusObjectPath ap(network.access_point.isEmpty() ? "/" : network.access_point);
  if (!network.connection.isEmpty()) {
    auto msg = method(NM_PATH, NM_IFACE, "ActivateConnection");
    msg << QVariant::fromValue(QDBusObjectPath(network.connection)) << QVariant::fromValue(device)
        << QVariant::fromValue(ap);
    call(
        msg, [this, ssid](const QDBusMessage &reply) { joinReplied(reply, ssid, false); }, false);
    return;
  }
  ConnectionSettings settings;
  settings["connection"] = QVariantMap{
      {"type", "802-11-wireless"}, {"id", network.ssid}, {"uuid", QUuid::createUuid().toString(QUuid::WithoutBraces)}};
  // The raw bytes are sent and not the shown name, which may hold replacement characters and would
  // then match no network.
  settings["802-11-wireless"] = QVariantMap{{"ssid", network.ssid_bytes}, {"mode", "infrastructure"}};
  if (network.security == WifiNetwork::Security::Psk) {
    settings["802-11-wireless-security"] = QVariantMap{{"key-mgmt", "wpa-psk"}, {"psk", password}};
  }
  auto msg = method(NM_PATH, NM_IFACE, "AddAndActivateConnection");
  msg << QVariant::fromValue(settings) << QVariant::fromValue(device) << QVariant::fromValue(ap);
  call(
      msg, [this, ssid](const QDBusMessage &reply) { joinReplied(reply, ssid, true); }, false);
}

// Success means only that the attempt has begun, so the pending SSID stays set for
// deviceStateChanged(). The comparison with ssid keeps a late reply from changing the state of a
// newer join to another network.
void NetworkManagerClient::joinReplied(const QDBusMessage &reply, const QString &ssid, bool added) {
  if (!failed(reply)) {
    // The first value returned is the new profile's path, kept so that it can be deleted if the
    // join fails.
    if (added && pending_ssid_ == ssid) pending_added_ = pathOf(reply.arguments().value(0));
    somethingChanged();
    return;
  }
  if (pending_ssid_ == ssid) pending_ssid_.clear();
  const QString name = reply.errorName();
  JoinError error = JoinError::Failed;
  // Matching the ending covers the error whichever NetworkManager interface name precedes it.
  if (name.endsWith(".PermissionDenied") || name == "org.freedesktop.DBus.Error.AccessDenied") {
    error = JoinError::NotPermitted;
  } else if (name == "org.freedesktop.DBus.Error.NoReply" || name == "org.freedesktop.DBus.Error.Timeout" ||
             name == "org.freedesktop.DBus.Error.ServiceUnknown") {
    error = JoinError::NoAnswer;
  }
  emit joinFailed(error, ssid);
}

// Ends the pending join when the Wi-Fi device reaches the activated or failed state. Steps in
// between only trigger a refresh, as do changes with no join pending.
void NetworkManagerClient::deviceStateChanged(uint new_state, uint, uint reason, const QDBusMessage &msg) {
  if (msg.path() != wifi_device_) return;
  somethingChanged();
  if (pending_ssid_.isEmpty()) return;
  if (new_state == DEVICE_STATE_ACTIVATED) {
    pending_ssid_.clear();
    pending_added_.clear();
  } else if (new_state == DEVICE_STATE_FAILED) {
    // Copied because the pending fields are cleared before the signal. A slot may call join()
    // again straight away, and clearing afterwards would wipe out that new attempt.
    const QString ssid = pending_ssid_;
    // The profile just added holds the password that did not work: drop it,
    // so the next tap asks again instead of retrying it.
    if (!pending_added_.isEmpty()) {
      call(
          method(pending_added_, CONNECTION_IFACE, "Delete"), [](const QDBusMessage &) {}, false);
    }
    pending_ssid_.clear();
    pending_added_.clear();
    // Reasons 7 and 8 are taken as a wrong password; state 120 with another reason is reported as
    // a plain failure.
    const bool secrets = reason == REASON_NO_SECRETS || reason == REASON_SUPPLICANT_DISCONNECT;
    emit joinFailed(secrets ? JoinError::WrongPassword : JoinError::Failed, ssid);
  }
}
