/*
 * Runs a D-Bus daemon and a mock NetworkManager as child processes, so client code can be
 * exercised without the machine's own services. The bus reads the address its daemon prints and
 * exports it to the environment; the mock takes a bus address, and start() launches it and polls
 * until it owns its name. After that the setup methods go through mockCall() as blocking calls
 * over the connection start() opened, so start() has to come first.
 */
#include "system/hardware/pc/nm_mock.h"

#include <signal.h>

#include <QDBusConnectionInterface>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <atomic>

namespace {

// Children die with the process that started them, even when it crashes.
const QStringList DIE_WITH_PARENT = {"--pdeathsig", "KILL", "--"};

// %1 becomes the directory for the socket. The daemon picks the socket's name itself, so clients
// need the address it prints. The open policy lets an ordinary user own a system service's name.
const char *BUS_CONFIG = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Qt keeps connections by name for the whole process, and connecting under a name in use returns
// the old connection. The counter gives each mock its own: nm_mock_0, then nm_mock_1.
std::atomic<int> connection_count{0};

}  // namespace

// On any failure address_ stays empty, which makes ok() false and leaves the environment
// untouched.
PrivateSystemBus::PrivateSystemBus(const QString &dir) {
  QFile conf(dir + "/bus.conf");
  if (!conf.open(QIODevice::WriteOnly)) return;
  conf.write(QString(BUS_CONFIG).arg(dir).toUtf8());
  conf.close();
  daemon_.setProcessChannelMode(QProcess::SeparateChannels);
  daemon_.setStandardErrorFile(dir + "/bus.err");
  // With --nofork the daemon stays the direct child, so kill() and the parent-death signal reach
  // it.
  daemon_.start("setpriv", DIE_WITH_PARENT + QStringList{"dbus-daemon", "--config-file=" + conf.fileName(),
                                                         "--print-address=1", "--nofork"});
  QElapsedTimer t;
  t.start();
  // Waits in steps of at most 100 ms, so an early exit of the daemon ends the loop well before the
  // 5 s limit.
  while (!daemon_.canReadLine() && t.elapsed() < 5000 && daemon_.state() != QProcess::NotRunning) {
    daemon_.waitForReadyRead(100);
  }
  address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  if (address_.isEmpty()) return;
  // qgetenv() returns an empty array for an unset variable as well as an empty one; the flag tells
  // the destructor whether to restore or unset.
  had_old_address_ = qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS");
  old_address_ = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", address_.toUtf8());
}

PrivateSystemBus::~PrivateSystemBus() {
  if (ok()) {
    if (had_old_address_) {
      qputenv("DBUS_SYSTEM_BUS_ADDRESS", old_address_);
    } else {
      qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    }
  }
  daemon_.kill();
  daemon_.waitForFinished(5000);
}

NetworkManagerMock::NetworkManagerMock(const QString &bus_address, const QString &log_path)
    : address_(bus_address), log_path_(log_path), bus_name_(QString("nm_mock_%1").arg(connection_count++)) {}

NetworkManagerMock::~NetworkManagerMock() {
  kill();
  // Qt holds the named connection open until it is dropped by name.
  QDBusConnection::disconnectFromBus(bus_name_);
}

bool NetworkManagerMock::start() {
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert("DBUS_SYSTEM_BUS_ADDRESS", address_);
  proc_.setProcessEnvironment(env);
  proc_.setProcessChannelMode(QProcess::ForwardedChannels);
  // The system's Python, where Debian's python3-dbusmock is installed.
  proc_.start("setpriv", DIE_WITH_PARENT + QStringList{"/usr/bin/python3", "-m", "dbusmock", "--system", "--template",
                                                       "networkmanager", "-l", log_path_});
  // This only shows that setpriv was launched; readiness is judged below by the bus name.
  if (!proc_.waitForStarted(5000)) return false;
  QDBusConnection bus = QDBusConnection::connectToBus(address_, bus_name_);
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 10000 && proc_.state() == QProcess::Running) {
    if (bus.interface()->isServiceRegistered("org.freedesktop.NetworkManager")) return true;
    QThread::msleep(20);
  }
  return false;
}

void NetworkManagerMock::kill() {
  if (proc_.state() == QProcess::NotRunning) return;
  thaw();
  proc_.kill();
  proc_.waitForFinished(5000);
}

void NetworkManagerMock::freeze() {
  // The pid is 0 when nothing runs, and signalling 0 would stop the caller's whole process group.
  // setpriv execs its command, so the pid is the mock's own.
  if (proc_.processId() > 0) ::kill(pid_t(proc_.processId()), SIGSTOP);
}

void NetworkManagerMock::thaw() {
  if (proc_.processId() > 0) ::kill(pid_t(proc_.processId()), SIGCONT);
}

QDBusMessage NetworkManagerMock::mockCall(const QString &path, const QString &method, const QVariantList &args) {
  auto msg =
      QDBusMessage::createMethodCall("org.freedesktop.NetworkManager", path, "org.freedesktop.DBus.Mock", method);
  msg.setArguments(args);
  // A frozen mock costs the full 5 s here and yields an error message.
  return QDBusConnection(bus_name_).call(msg, QDBus::Block, 5000);
}

QString NetworkManagerMock::addWifiDevice(const QString &iface) {
  return mockCall("/org/freedesktop", "AddWiFiDevice", {iface, iface, 100}).arguments().value(0).toString();
}

QString NetworkManagerMock::addAccessPoint(const QString &device, const QString &name, const QByteArray &ssid,
                                           int strength, uint security) {
  // The template takes the SSID as text; bytes that are not UTF-8 are set
  // afterwards on the object itself.
  const QString utf8 = QString::fromUtf8(ssid);
  // Invalid bytes decode to U+FFFD, so they do not survive the round trip: the byte FF comes back
  // as EF BF BD. A D-Bus string cannot hold NUL either.
  const bool exact = utf8.toUtf8() == ssid && !ssid.contains('\0');
  // The address ends in the name's length, so "ap1" gives 00:11:22:33:44:03. The uchar cast sends
  // the strength as a D-Bus byte, not an int.
  const QString path = mockCall("/org/freedesktop", "AddAccessPoint",
                                {device, name, exact ? utf8 : QString("x"),
                                 QString("00:11:22:33:44:%1").arg(name.size(), 2, 10, QChar('0')), 2u, 2412u, 54000u,
                                 QVariant::fromValue(uchar(strength)), security})
                           .arguments()
                           .value(0)
                           .toString();
  if (!exact && !path.isEmpty()) {
    mockCall("/org/freedesktop", "SetProperty",
             {path, "org.freedesktop.NetworkManager.AccessPoint", "Ssid", QVariant::fromValue(QDBusVariant(ssid))});
  }
  return path;
}

QString NetworkManagerMock::addSavedConnection(const QString &device, const QString &name, const QString &ssid) {
  return mockCall("/org/freedesktop", "AddWiFiConnection", {device, name, ssid, "wpa-psk"})
      .arguments()
      .value(0)
      .toString();
}

void NetworkManagerMock::activate(const QString &device, const QString &connection, const QString &access_point) {
  mockCall("/org/freedesktop", "AddActiveConnection", {QStringList{device}, connection, access_point, "0", 2u});
}

bool NetworkManagerMock::replaceMethod(const QString &path, const QString &iface, const QString &name,
                                       const QString &in, const QString &out, const QString &code) {
  // An error reply or a timeout gives false.
  return mockCall(path, "AddMethod", {iface, name, in, out, code}).type() == QDBusMessage::ReplyMessage;
}

bool NetworkManagerMock::emitSignal(const QString &path, const QString &iface, const QString &name,
                                    const QString &signature, const QVariantList &args) {
  return mockCall(path, "EmitSignal", {iface, name, signature, args}).type() == QDBusMessage::ReplyMessage;
}

QString NetworkManagerMock::log() const {
  QFile f(log_path_);
  // Read afresh on each call; a file that cannot be opened gives the same empty string as an empty
  // log.
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
