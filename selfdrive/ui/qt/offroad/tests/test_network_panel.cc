// The network panel and its Wi-Fi list against python3-dbusmock's
// NetworkManager on a private bus (never the machine's).

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <memory>

#include "common/testing/test_env.h"
#include "selfdrive/ui/qt/offroad/network_panel.h"
#include "selfdrive/ui/qt/offroad/wifi_dialog.h"
#include "selfdrive/ui/qt/widgets/controls.h"
#include "system/hardware/dovra/hardware.h"
#include "system/hardware/pc/hardware_pc.h"
#include "system/hardware/pc/nm_mock.h"

// The host's interface list, held while a test says so (at most 3 s), so
// that a lookup is slow the way the device's tool can be.
std::atomic<bool> g_hold_interfaces{false};

// Defined in the test program with the C library's own name and linkage, so calls to getifaddrs
// bind to this one first and can be delayed without touching the code under test.
extern "C" int getifaddrs(struct ifaddrs **list) {
  using Real = int (*)(struct ifaddrs **);
  // RTLD_NEXT looks past this definition to the next one in load order; calling getifaddrs by name
  // here would recurse. The static keeps the lookup to one time.
  static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getifaddrs"));
  // The flag is read again on each round, so clearing it lets a held call through within about 10
  // ms. The cap of 300 rounds of 10 ms means a test that fails while holding cannot hang the
  // lookup for good.
  for (int i = 0; i < 300 && g_hold_interfaces; i++) usleep(10 * 1000);
  return real(list);
}

namespace {

// Security flags handed to addAccessPoint. Rows from PSK and EAP both count as secured, but only
// the EAP one is expected to be disabled.
constexpr uint OPEN = 0x0;
constexpr uint PSK = 0x100;
constexpr uint EAP = 0x200;
// Compared letter for letter with label texts, both in the panel's rows and in the dialog's status
// line.
const char *NA = "Not available on this machine";

// A plain copy of what one row shows, so a whole list can be compared in one step, order included,
// without holding on to widgets.
struct Row {
  QString ssid;
  bool enabled, connected, secured;
  bool operator==(const Row &o) const {
    return ssid == o.ssid && enabled == o.enabled && connected == o.connected && secured == o.secured;
  }
};

// Lives in the same namespace as Row so that PrintToString finds it; a failed comparison then
// prints readable rows instead of raw bytes.
std::ostream &operator<<(std::ostream &os, const Row &r) {
  return os << "{" << r.ssid.toStdString() << (r.enabled ? " enabled" : " disabled")
            << (r.connected ? " connected" : "") << (r.secured ? " secured" : "") << "}";
}

// The dialog's rows top to bottom; the SSID as its label shows it.
QList<QPushButton *> rowButtons(QWidget *dialog) {
  QList<QPushButton *> out;
  for (auto *b : dialog->findChildren<QPushButton *>("wifi_row")) {
    // isVisibleTo asks whether the row would show if the dialog did, so rows hidden on purpose are
    // left out whatever the state of the dialog itself.
    if (b->isVisibleTo(dialog)) out << b;
  }
  // findChildren follows the object tree, not the screen. Sorting by y gives the order a user
  // sees, which holds as long as the rows share one parent.
  std::sort(out.begin(), out.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
  return out;
}

// Reads the state from the widgets themselves. The connected and secured flags come from dynamic
// properties, and a property that was not set reads as false.
std::vector<Row> rows(QWidget *dialog) {
  std::vector<Row> out;
  for (auto *b : rowButtons(dialog)) {
    auto *label = b->findChild<QLabel *>("ssid");
    // text() returns the same string whatever the format, so only this check tells that markup in
    // an SSID is not rendered.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    out.push_back({label->text(), b->isEnabled(), b->property("connected").toBool(), b->property("secured").toBool()});
  }
  return out;
}

// Matches the "ssid" property rather than the label and returns null when no row has it. Callers
// look the row up again each time instead of keeping the pointer while the list changes.
QPushButton *rowFor(QWidget *dialog, const QString &ssid) {
  for (auto *b : rowButtons(dialog)) {
    if (b->property("ssid").toString() == ssid) return b;
  }
  return nullptr;
}

// Runs `drive` on the first modal dialog of type T that opens within 5 s.
template <typename T>
void onModal(std::function<void(T *)> drive) {
  // On the heap and without a parent, because onModal returns before the dialog opens. The timer
  // keeps firing inside a modal dialog's own event loop, which is how `drive` gets to run there.
  // Both branches below dispose of it.
  auto *poll = new QTimer;
  auto start = std::make_shared<QElapsedTimer>();
  start->start();
  QObject::connect(poll, &QTimer::timeout, [=] {
    // The cast gives null when there is no modal dialog or it is of another type, so polling goes
    // on past dialogs meant for someone else. Two of these pollers can therefore wait side by side
    // for different types.
    if (auto *d = qobject_cast<T *>(QApplication::activeModalWidget())) {
      poll->deleteLater();
      // Stopped before `drive` runs, since `drive` may process events and a further tick would
      // drive the same dialog twice. deleteLater keeps the timer, and the lambda connected to it,
      // alive until this call has returned.
      poll->stop();
      drive(d);
    } else if (start->elapsed() > 5000) {
      // Gives up without a failure. A caller that needs the dialog has to record that `drive` ran.
      poll->deleteLater();
      poll->stop();
    }
  });
  poll->start(20);
}

// The texts of an alert opened within 5 s (then closed), or "" when none.
QString nextAlertText(const std::function<void()> &cause) {
  // Shared with the poller's lambda, so the string stays valid even if the poller outlives this
  // call.
  auto text = std::make_shared<QString>();
  onModal<ConfirmationDialog>([text](ConfirmationDialog *d) {
    for (auto *l : d->findChildren<QLabel *>()) *text += l->text();
    d->reject();
  });
  // The poller has to be in place first: `cause` may open the alert modally and not return until
  // something closes it.
  cause();
  (void)QTest::qWaitFor([&] { return !text->isEmpty(); }, 5000);
  return *text;
}

// Counts log lines whose second word is exactly the method. The anchor matters:
// "ActivateConnection" must follow the first space directly, so a line with
// "AddAndActivateConnection" is not counted for it.
int countOf(const QString &log, const QString &method) {
  return log.count(QRegularExpression("^\\S+ " + method + " ", QRegularExpression::MultilineOption));
}

// Brings up only the bus and a host window. The service is started by the tests that want it, so a
// test can also begin without one.
class NetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = QString::fromStdString(env.tmp_dir());
    bus = std::make_unique<PrivateSystemBus>(dir);
    ASSERT_TRUE(bus->ok()) << "dbus-daemon did not start";
    host.setFixedSize(2160, 1080);
    host.show();
  }

  // May be called again after a kill. It replaces the mock and the device path, so anything added
  // to the former mock has to be added again. False means that the service or its device did not
  // come up.
  bool startMock() {
    // The counter gives each mock a log of its own, mock0.log and then mock1.log, so calls made to
    // an earlier one are not counted again.
    mock = std::make_unique<NetworkManagerMock>(bus->address(), dir + QString("/mock%1.log").arg(mocks++));
    if (!mock->start()) return false;
    device = mock->addWifiDevice();
    return !device.isEmpty();
  }

  // Declared first and so destroyed last: the mock goes before the bus it is on, and both before
  // the directory that holds their files.
  TestEnv env;
  QString dir;
  std::unique_ptr<PrivateSystemBus> bus;
  std::unique_ptr<NetworkManagerMock> mock;
  QString device;
  int mocks = 0;
  QWidget host;
};

TEST_F(NetworkTest, ListsOneRowPerNetworkStrongestFirstAsPlainText) {
  ASSERT_TRUE(startMock());
  // The weaker of the two "Home" points is added first, so keeping whichever came first would show
  // up as the wrong strength.
  mock->addAccessPoint(device, "home_far", "Home", 40, PSK);
  const QString home = mock->addAccessPoint(device, "home", "Home", 90, PSK);
  mock->addAccessPoint(device, "cafe", "Café <b>free</b> &amp;", 70, OPEN);
  mock->addAccessPoint(device, "corp", "Corp", 60, EAP);
  // The strongest signal of all; if networks without a name were not dropped, this one would head
  // the list.
  mock->addAccessPoint(device, "hidden", "", 99, OPEN);
  mock->addAccessPoint(device, "odd", QByteArray("\xff\xfeNet"), 30, PSK);
  mock->addAccessPoint(device, "zeros", QByteArray(4, '\0'), 98, OPEN);  // hidden too
  mock->addAccessPoint(device, "lines", "Two\nLines", 20, OPEN);
  mock->activate(device, mock->addSavedConnection(device, "home_conn", "Home"), home);

  NetworkManagerClient nm;
  WifiDialog dialog(&nm, true, &host);
  dialog.show();
  // Eight access points make five rows: the two "Home" points merge and the two hidden ones drop
  // out, leaving strengths 90, 70, 60, 30 and 20. The bytes ff and fe are not valid UTF-8 and each
  // becomes U+FFFD, as does the line break, which keeps a row on one line.
  const std::vector<Row> expected = {
      {"Home", true, true, true},
      {"Café <b>free</b> &amp;", true, false, false},
      {"Corp", false, false, true},  // 802.1X: shown, not offered
      {QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbdNet"), true, false, true},
      {QString::fromUtf8("Two\xef\xbf\xbdLines"), true, false, false},
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return rows(&dialog) == expected; }, 5000))
      << ::testing::PrintToString(rows(&dialog));
  // The merged row stands for the stronger point, 90 and not 40.
  EXPECT_EQ(nm.networks().first().strength, 90);

  // Live: a new network shows without asking, in its place.
  mock->addAccessPoint(device, "late", "Late", 95, OPEN);
  // At 95 it goes above "Home" with 90, so being connected does not pin a row to the top. The size
  // is tested first, which keeps index 0 valid.
  EXPECT_TRUE(QTest::qWaitFor([&] { return rows(&dialog).size() == 6 && rows(&dialog)[0].ssid == "Late"; }, 5000));
}

TEST_F(NetworkTest, TapJoinsAsTheNetworkNeeds) {
  ASSERT_TRUE(startMock());
  const QString saved = mock->addAccessPoint(device, "saved", "Saved", 80, PSK);
  mock->addSavedConnection(device, "saved_conn", "Saved");
  mock->addAccessPoint(device, "open", "Open", 70, OPEN);
  mock->addAccessPoint(device, "psk", "Psk", 60, PSK);

  NetworkManagerClient nm;
  WifiDialog dialog(&nm, true, &host);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return rows(&dialog).size() == 3; }, 5000));

  struct Case {
    const char *ssid;
    const char *password;  // typed into the password dialog; null: none expected; "": cancelled
    const char *method;    // the call NetworkManager gets, null for none
    QStringList in_call;   // texts the call carries
  };
  const Case cases[] = {
      {"Saved", nullptr, "ActivateConnection", {"/org/freedesktop/NetworkManager/Settings/saved_conn"}},
      {"Psk", "", nullptr, {}},
      {"Psk", "correct horse", "AddAndActivateConnection", {"\"Psk\"", "wpa-psk", "correct horse"}},
      {"Open", nullptr, "AddAndActivateConnection", {"\"Open\""}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.ssid) + " " + (c.password ? c.password : "-"));
    // The log only grows, so each case counts from where it starts. Both methods are summed
    // because either one is a join.
    const int activations =
        countOf(mock->log(), "ActivateConnection") + countOf(mock->log(), "AddAndActivateConnection");
    bool asked = false;
    if (c.password) {
      // Set up before the click, which may not return until the dialog has been closed.
      onModal<InputDialog>([&](InputDialog *d) {
        asked = true;
        EXPECT_EQ(d->findChild<QLineEdit *>()->echoMode(), QLineEdit::Password);
        if (*c.password) {
          d->findChild<QLineEdit *>()->setText(c.password);
          // Called by name through the meta-object system, so renaming the slot breaks this at run
          // time and not when compiling.
          QMetaObject::invokeMethod(d, "handleEnter");
        } else {
          d->reject();
        }
      });
    }
    QPushButton *row = rowFor(&dialog, c.ssid);
    ASSERT_NE(row, nullptr);
    row->click();
    if (c.method) {
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            return countOf(mock->log(), "ActivateConnection") + countOf(mock->log(), "AddAndActivateConnection") >
                   activations;
          },
          5000))
          << mock->log().toStdString();
      // Takes the latest call of that method, as earlier cases leave theirs in the log: "Open"
      // comes after the one made for "Psk".
      const auto calls = mock->log().split('\n').filter(QRegularExpression("^\\S+ " + QString(c.method) + " "));
      const QString last = calls.isEmpty() ? QString() : calls.last();
      for (const auto &t : c.in_call) EXPECT_TRUE(last.contains(t)) << last.toStdString();
    } else {
      // That no call is made can only be shown by giving it time to arrive.
      QTest::qWait(500);
      EXPECT_EQ(countOf(mock->log(), "ActivateConnection") + countOf(mock->log(), "AddAndActivateConnection"),
                activations);
    }
    // Needed because onModal gives up silently; without it a password dialog that never opened
    // would go unnoticed.
    EXPECT_EQ(asked, c.password != nullptr);
    QTest::qWait(200);  // let the list settle after the join
  }
  // The joined open network is the connected one now.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return rowFor(&dialog, "Open") && rowFor(&dialog, "Open")->property("connected").toBool(); }, 5000));
  (void)saved;
}

TEST_F(NetworkTest, WithoutTheOptInATapOnlyExplains) {
  ASSERT_TRUE(startMock());
  mock->addAccessPoint(device, "open", "Open", 70, OPEN);
  NetworkManagerClient nm;
  WifiDialog dialog(&nm, false, &host);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return rows(&dialog).size() == 1; }, 5000));
  const QString alert = nextAlertText([&] { rowFor(&dialog, "Open")->click(); });
  EXPECT_TRUE(alert.contains("LANVIK_WIFI_JOIN=1")) << alert.toStdString();
  QTest::qWait(300);
  // The network has no saved connection, so a join would have used this method. The wait before it
  // leaves time for a late call.
  EXPECT_EQ(countOf(mock->log(), "AddAndActivateConnection"), 0);
}

// Failures end in an alert; the password reaches NetworkManager and no log
// of ours (standard error is where the interface's messages go here).
TEST_F(NetworkTest, FailedJoinsAlertAndThePasswordIsNeverLogged) {
  ASSERT_TRUE(startMock());
  mock->addAccessPoint(device, "psk", "Psk", 60, PSK);
  const QString password = "s3cret-passw0rd";

  const QString err_path = dir + "/stderr.txt";
  // Flushed before the switch, so that text buffered earlier does not land in the captured file.
  fflush(stderr);
  const int saved_err = dup(STDERR_FILENO);
  FILE *err = fopen(err_path.toUtf8().constData(), "w");
  // Swapped at the descriptor, not the FILE, so output from any library in the process is caught
  // as well. The duplicate taken above is what restores it later.
  dup2(fileno(err), STDERR_FILENO);

  struct Case {
    const char *name;
    const char *code;  // replaces AddAndActivateConnection
    bool fail_later;   // the device fails for want of the right secret
    const char *alert;
  };
  // The two ways a join fails: the first case answers the call itself with an error, the second
  // accepts it and returns two object paths, so the failure can only come from the later device
  // signal.
  const Case cases[] = {
      {"not permitted",
       "raise dbus.exceptions.DBusException('Not authorized', name='org.freedesktop.NetworkManager.PermissionDenied')",
       false, "does not permit"},
      {"wrong password",
       "ret = (dbus.ObjectPath('/org/freedesktop/NetworkManager/Settings/new'), "
       "dbus.ObjectPath('/org/freedesktop/NetworkManager/ActiveConnection/new'))",
       true, "wrong password"},
  };
  NetworkManagerClient nm;
  WifiDialog dialog(&nm, true, &host);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return rows(&dialog).size() == 1; }, 5000));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(mock->replaceMethod("/org/freedesktop/NetworkManager", "org.freedesktop.NetworkManager",
                                    "AddAndActivateConnection", "a{sa{sv}}oo", "oo", c.code));
    // Taken before the click, so the wait below sees this case's call and not the one before.
    const int calls = countOf(mock->log(), "AddAndActivateConnection");
    // Waits at the same time as the alert's poller inside nextAlertText; the dialog types keep
    // them apart, password first and alert after.
    onModal<InputDialog>([&](InputDialog *d) {
      d->findChild<QLineEdit *>()->setText(password);
      QMetaObject::invokeMethod(d, "handleEnter");
    });
    const QString alert = nextAlertText([&] {
      rowFor(&dialog, "Psk")->click();
      if (c.fail_later) {
        // The signal must follow the call, or there would be no join for it to fail. An ASSERT in
        // a lambda leaves only the lambda, so the checks after it still run.
        ASSERT_TRUE(QTest::qWaitFor([&] { return countOf(mock->log(), "AddAndActivateConnection") > calls; }, 5000));
        // Time for the call's reply to reach the client before the device reports its failure.
        QTest::qWait(100);
        mock->emitSignal(device, "org.freedesktop.NetworkManager.Device", "StateChanged", "uuu",
                         {QVariant::fromValue(120u), QVariant::fromValue(60u), QVariant::fromValue(7u)});
      }
    });
    EXPECT_TRUE(alert.contains(c.alert)) << alert.toStdString();
    EXPECT_TRUE(alert.contains("Psk")) << alert.toStdString();
    EXPECT_FALSE(alert.contains(password));
  }

  // Flushed while the descriptor still points at the file, so that the last messages are in it
  // when it is read.
  fflush(stderr);
  dup2(saved_err, STDERR_FILENO);
  close(saved_err);
  fclose(err);
  QFile f(err_path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray logged = f.readAll();
  EXPECT_TRUE(logged.contains("AddAndActivateConnection failed")) << "nothing was logged: the check saw nothing";
  EXPECT_FALSE(logged.contains(password.toUtf8())) << logged.toStdString();
  // Gives the absence check its meaning: the password did travel, and the mock's record of calls
  // is separate from the captured standard error.
  EXPECT_TRUE(mock->log().contains(password)) << "the join did not carry the password";
}

TEST_F(NetworkTest, PanelAndListFollowTheServiceComingAndGoing) {
  TevoNetworkPanel panel(&host);
  panel.show();
  // Wi-Fi and tethering come first; the SSH rows follow them.
  auto controls = panel.findChildren<ButtonControl *>().mid(0, 2);
  ASSERT_EQ(controls.size(), 2);
  // Reduces a row to two facts: the "not available" text if one of its labels shows it, and
  // whether an enabled OPEN button exists. Other label texts are ignored and a missing button
  // counts as disabled.
  auto rowState = [](ButtonControl *c) {
    QString value;
    for (auto *l : c->findChildren<QLabel *>()) {
      if (l->text() == NA) value = l->text();
    }
    QPushButton *open = nullptr;
    for (auto *b : c->findChildren<QPushButton *>()) {
      if (b->text() == "OPEN") open = b;
    }
    return std::make_pair(value, open && open->isEnabled());
  };
  ButtonControl *wifi = controls[0], *tethering = controls[1];
  const auto unavailable = std::make_pair(QString(NA), false);
  const auto available = std::make_pair(QString(), true);

  // No NetworkManager on the bus.
  QTest::qWait(300);
  EXPECT_EQ(rowState(wifi), unavailable);
  EXPECT_EQ(rowState(tethering), unavailable);

  // It appears: the row comes back by itself.
  ASSERT_TRUE(startMock());
  mock->addAccessPoint(device, "open", "Open", 70, OPEN);
  EXPECT_TRUE(QTest::qWaitFor([&] { return rowState(wifi) == available; }, 5000));
  EXPECT_EQ(rowState(tethering), unavailable);  // never on a PC

  // Uses the panel's own client, so the row and the list have to follow one and the same
  // connection to the service.
  WifiDialog dialog(panel.networkManager(), true, &host);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return rows(&dialog).size() == 1; }, 5000));

  // Killed: the clear state in both places.
  mock->kill();
  auto *status = dialog.findChild<QLabel *>("status");
  EXPECT_TRUE(QTest::qWaitFor([&] { return rowState(wifi) == unavailable; }, 5000));
  // Not waited for separately: by the time the panel's row has changed, the list must be empty
  // too.
  EXPECT_TRUE(rows(&dialog).empty());
  EXPECT_TRUE(status->isVisible());
  EXPECT_EQ(status->text(), NA);

  // Restarted: back.
  ASSERT_TRUE(startMock());
  // A different network from before; had the old "Open" row survived the restart there would be
  // two rows, not one.
  mock->addAccessPoint(device, "other", "Other", 50, PSK);
  EXPECT_TRUE(QTest::qWaitFor([&] { return rows(&dialog).size() == 1 && rowState(wifi) == available; }, 5000));
  EXPECT_FALSE(status->isVisible());
}

// A NetworkManager that stopped answering must not stop the interface: the
// event loop keeps running, the list stays as it was, a join times out.
// The address row refreshes while the panel is open, without waiting on a
// slow lookup; the timer's ticks are the test's to give.
TEST_F(NetworkTest, AddressRefreshNeverWaitsOnTheLookup) {
  HardwarePC *pc = HardwareDovra::pc();
  ASSERT_NE(pc, nullptr);
  // Set before the panel is built, to a value from a range reserved for documentation, so it
  // cannot be mistaken for the host's real address.
  pc->set_ip_address("192.0.2.7");
  TevoNetworkPanel panel(&host);
  panel.show();
  LabelControl *row = nullptr;
  for (auto *r : panel.findChildren<LabelControl *>()) {
    if (r->findChild<QPushButton *>()->text() == "IP Address") row = r;
  }
  ASSERT_NE(row, nullptr);
  // The second elided label holds the value. It is read afresh on each call, so it can be polled.
  auto shown = [row] { return row->findChildren<ElidedLabel *>().value(1)->text(); };
  EXPECT_EQ(shown(), "192.0.2.7");  // on opening, as the Part does
  auto *refresh = panel.findChild<QTimer *>("ip_refresh");
  ASSERT_NE(refresh, nullptr);
  EXPECT_TRUE(refresh->isActive());
  // From here on only the test's own ticks start a lookup.
  refresh->stop();

  // The host's own address now, from a lookup that takes its time.
  pc->set_ip_address("");
  // Asked for while nothing is held; this direct call runs on the test's thread and would
  // otherwise sit out the delay itself.
  const QString host_address = QString::fromStdString(pc->get_ip_address());
  g_hold_interfaces = true;
  QElapsedTimer t;
  t.start();
  // timeout is a private signal that code outside QTimer cannot emit, but it can be invoked by
  // name.
  QMetaObject::invokeMethod(refresh, "timeout");
  QMetaObject::invokeMethod(refresh, "timeout");  // one lookup at a time
  // The flag is cleared further down on this same thread, so a lookup made here would take the
  // full 3 s hold and miss the limit clearly.
  EXPECT_LT(t.elapsed(), 1000) << "the interface waited on the lookup";
  EXPECT_EQ(shown(), "192.0.2.7");
  g_hold_interfaces = false;
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == host_address; }, 5000)) << shown().toStdString();
  panel.hide();
  EXPECT_FALSE(refresh->isActive());
  // The hardware object is shared by the whole process, so the override must not leak into later
  // tests.
  pc->reset();
}

TEST_F(NetworkTest, FrozenServiceNeverBlocksTheInterface) {
  ASSERT_TRUE(startMock());
  mock->addAccessPoint(device, "open", "Open", 70, OPEN);
  // The second argument shortens the time a call waits for its answer; the 350 ms lower bound
  // below depends on it.
  NetworkManagerClient nm(nullptr, 400);
  WifiDialog dialog(&nm, true, &host);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return rows(&dialog).size() == 1; }, 5000));

  // Unlike kill, this leaves the service on the bus: it is still there but silent, which is why
  // the client must go on reporting it as available.
  mock->freeze();
  int ticks = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] { ticks++; });
  tick.start(10);
  QElapsedTimer t;
  t.start();
  // A refresh that gets no answer either; it must not empty the list.
  nm.refresh();
  const QString alert = nextAlertText([&] { rowFor(&dialog, "Open")->click(); });
  const qint64 waited = t.elapsed();
  tick.stop();
  mock->thaw();

  EXPECT_TRUE(alert.contains("did not answer")) << alert.toStdString();
  // An alert that came sooner would stem from some other error than the timeout. The 50 ms below
  // 400 allow for timer slack.
  EXPECT_GE(waited, 350);
  // A blocked loop would tick once or twice at its end; a free one all along.
  EXPECT_GE(ticks, waited / 10 / 3) << "ticks " << ticks << " in " << waited << " ms";
  EXPECT_EQ(rows(&dialog).size(), 1u);
  EXPECT_TRUE(nm.available());
}

}  // namespace
