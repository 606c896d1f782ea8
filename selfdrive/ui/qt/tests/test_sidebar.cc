/*
 * Sends device, morrik, GPS and IP messages through a HomeBench, steps it so that the sidebar
 * takes them in, then compares the sidebar's properties and single pixels of a grabbed image with
 * tables of expected values. A property check shows that the value was worked out right, and the
 * pixel check beside it shows that the value was painted. Other tests count paint events, read the
 * messages and signals that mouse clicks cause, and compare the drawn QR code with one encoded
 * here. The bench has to be built before anything is sent or grabbed.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <qrcodegen.hpp>

#include "common/params.h"
#include "selfdrive/ui/qt/tests/home_bench.h"
#include "tavlo/messaging/messaging.h"

namespace {

using NetworkType = DeviceState::NetworkType;
using NetworkStrength = DeviceState::NetworkStrength;
using ThermalStatus = DeviceState::ThermalStatus;

const QColor kGood(255, 255, 255), kWarning(218, 202, 37), kDanger(201, 34, 49);
// Heights of the three status boxes, 158 pixels apart, as barColor() takes them: it probes 63
// pixels further down, so the temperature bar is read at y = 401.
const int kTempY = 338, kMorrikY = 496, kConnectY = 654;

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == QEvent::Paint) count++;
    // False lets the event go on to the widget, so counting does not stop it from painting.
    return false;
  }
};

class SidebarTest : public ::testing::Test {
 protected:
  // Constructed here but built by each test or by a derived SetUp(), so that settings can be
  // stored before the sidebar exists.
  HomeBench bench{BUILT_ASSETS_DIR};

  // An ItemStatus nests two pairs: first.first is the label, first.second the text under test, and
  // second the colour.
  ItemStatus status(const char *name) const { return bench.sidebar->property(name).value<ItemStatus>(); }
  // Grabs the whole home window; the sidebar sits at its top left corner, so sidebar coordinates
  // hold in the image too. Grabbing paints the widgets, so the tests that count paints must not
  // call this while counting.
  QImage shot() const { return bench.home->grab().toImage(); }
  // The accent bar at the left edge of the status box at y.
  static QColor barColor(const QImage &img, int y) { return img.pixelColor(43, y + 63); }
};

TEST_F(SidebarTest, NetworkDotsAndType) {
  bench.build();
  bench.sendMorrik(MorrikState::MorrikType::MODEL1);
  const struct {
    NetworkType type;
    NetworkStrength strength;
    QString text;
    // Dots expected white, counted from the left. An unknown strength lights none, while the
    // poorest known one lights two.
    int lit;
  } cases[] = {
      {NetworkType::NONE, NetworkStrength::UNKNOWN, "--", 0},
      {NetworkType::WIFI, NetworkStrength::POOR, "Wi-Fi", 2},
      {NetworkType::CELL2_G, NetworkStrength::MODERATE, "2G", 3},
      {NetworkType::CELL3_G, NetworkStrength::GOOD, "3G", 4},
      {NetworkType::CELL4_G, NetworkStrength::GREAT, "LTE", 5},
      {NetworkType::CELL5_G, NetworkStrength::GREAT, "5G", 5},
      {NetworkType::ETHERNET, NetworkStrength::UNKNOWN, "ETH", 0},
  };
  for (const auto &c : cases) {
    DeviceInfo d;
    d.type = c.type;
    d.strength = c.strength;
    bench.sendDevice(d);
    bench.step();
    EXPECT_EQ(bench.sidebar->property("netType").toString(), c.text);
    EXPECT_EQ(bench.sidebar->property("netStrength").toInt(), c.lit) << c.text.toStdString();
    const QImage img = shot();
    // Dots are 37 pixels apart. With two lit, x = 71 and 108 must be white, and 145, 182 and 219
    // grey.
    for (int i = 0; i < 5; i++) {
      const QColor want = i < c.lit ? QColor(255, 255, 255) : QColor(84, 84, 84);
      EXPECT_EQ(img.pixelColor(71 + 37 * i, 209), want) << c.text.toStdString() << " dot " << i;
    }
  }
}

TEST_F(SidebarTest, ConnectBox) {
  bench.build();
  const struct {
    const char *name;
    // On the nanos_since_boot() clock. Zero stands for no ping so far and gives a warning, not an
    // error. Ages grow between the making of the table and the step, so the 80 s case can only
    // move further past the limit.
    uint64_t last_ping;
    QString text;
    QColor color;
  } cases[] = {
      {"never", 0, "OFFLINE", kWarning},
      {"recent", secondsAgo(1), "ONLINE", kGood},
      // Well inside the window: the cases are timed when the table is made,
      // and a loaded machine can spend seconds on the ones before.
      {"below 80 s", secondsAgo(70), "ONLINE", kGood},
      {"80 s", secondsAgo(80), "ERROR", kDanger},
      {"long ago", secondsAgo(3600), "ERROR", kDanger},
      {"in the future", nanos_since_boot() + 3'000'000'000ULL, "ERROR", kDanger},
  };
  for (const auto &c : cases) {
    DeviceInfo d;
    d.last_ping = c.last_ping;
    bench.sendDevice(d);
    bench.step();
    const ItemStatus s = status("connectStatus");
    EXPECT_EQ(s.first.first, "CONNECT") << c.name;
    EXPECT_EQ(s.first.second, c.text) << c.name;
    EXPECT_EQ(s.second, c.color) << c.name;
    EXPECT_EQ(barColor(shot(), kConnectY), c.color) << c.name;
  }
}

TEST_F(SidebarTest, TemperatureBox) {
  bench.build();
  const struct {
    // The text drops the fraction towards zero: -12.5 gives -12, and -0.7 gives 0 with no minus
    // sign. NaN shows as 0 and huge values stop at 999. The colour follows the thermal status
    // alone, so 1e30 with GREEN is still good.
    float temp_c;
    ThermalStatus thermal;
    QString text;
    QColor color;
  } cases[] = {
      {45.9f, ThermalStatus::GREEN, "45°C", kGood},   {-0.7f, ThermalStatus::YELLOW, "0°C", kWarning},
      {-12.5f, ThermalStatus::RED, "-12°C", kDanger}, {90.0f, ThermalStatus::DANGER, "90°C", kDanger},
      {NAN, ThermalStatus::GREEN, "0°C", kGood},      {1e30f, ThermalStatus::GREEN, "999°C", kGood},
  };
  for (const auto &c : cases) {
    DeviceInfo d;
    d.temp_c = c.temp_c;
    d.thermal = c.thermal;
    bench.sendDevice(d);
    bench.step();
    const ItemStatus s = status("tempStatus");
    EXPECT_EQ(s.first.first, "TEMP");
    EXPECT_EQ(s.first.second, c.text) << c.temp_c;
    EXPECT_EQ(s.second, c.color) << c.temp_c;
    EXPECT_EQ(barColor(shot(), kTempY), c.color) << c.temp_c;
  }
}

TEST_F(SidebarTest, VehicleAndPositioningBox) {
  bench.build();
  const struct {
    const char *name;
    MorrikState::MorrikType type;
    // A missing interface outranks the rest. With one present, GPS counts only once started: the
    // parked case has no fix and still reads ONLINE. Accuracy is rounded to two decimals, 3.456 to
    // 3.46, and both 150 and NaN show as 99.00.
    bool started, gps_ok;
    float accuracy;
    QString first, second;
    QColor color;
  } cases[] = {
      {"no interface", MorrikState::MorrikType::UNKNOWN, false, true, 1, "NO", "MORRIK", kDanger},
      {"parked", MorrikState::MorrikType::MODEL2, false, false, 1, "VEHICLE", "ONLINE", kGood},
      {"searching", MorrikState::MorrikType::MODEL2, true, false, 1, "GPS", "SEARCH", kWarning},
      {"fix", MorrikState::MorrikType::MODEL2, true, true, 3.456f, "GPS", "3.46 m", kGood},
      {"poor fix", MorrikState::MorrikType::MODEL2, true, true, 150, "GPS", "99.00 m", kGood},
      {"no accuracy", MorrikState::MorrikType::MODEL2, true, true, NAN, "GPS", "99.00 m", kGood},
  };
  for (const auto &c : cases) {
    DeviceInfo d;
    d.started = c.started;
    bench.sendDevice(d);
    bench.sendMorrik(c.type, c.started);
    bench.sendGps(c.gps_ok, c.accuracy);
    bench.step();
    // Stops here if the scene did not take the started flag, since the box would then be judged in
    // the wrong state.
    ASSERT_EQ(bench.state().scene.started, c.started) << c.name;
    const ItemStatus s = status("morrikStatus");
    EXPECT_EQ(s.first.first, c.first) << c.name;
    EXPECT_EQ(s.first.second, c.second) << c.name;
    EXPECT_EQ(s.second, c.color) << c.name;
    EXPECT_EQ(barColor(shot(), kMorrikY), c.color) << c.name;
  }
}

TEST_F(SidebarTest, RepaintsOnlyWhenAShownValueChanges) {
  bench.build();
  PaintCounter paints(bench.sidebar);
  DeviceInfo d;
  // A recent ping keeps the connect box at ONLINE for the whole test, so its text cannot add a
  // repaint.
  d.last_ping = secondsAgo(1);
  bench.sendMorrik(MorrikState::MorrikType::MODEL1);
  bench.sendIp("192.168.1.5");
  bench.sendDevice(d);
  bench.step();
  EXPECT_GE(paints.count, 1);

  // The same state again and again (a temperature change below one degree is no change).
  const int settled = paints.count;
  for (int i = 0; i < 20; i++) {
    // Runs from 38.0 to 38.76, so the shown text stays at 38 throughout.
    d.temp_c = 38.0f + 0.04f * i;
    bench.sendDevice(d);
    bench.step();
  }
  EXPECT_EQ(paints.count, settled);

  // A shown value that changes every tick repaints every tick.
  for (int i = 0; i < 10; i++) {
    // Even steps send POOR and odd ones GREAT, so each differs from the step before and should
    // cost exactly one paint.
    d.strength = i % 2 ? NetworkStrength::GREAT : NetworkStrength::POOR;
    bench.sendDevice(d);
    bench.step();
  }
  EXPECT_EQ(paints.count, settled + 10);
}

TEST_F(SidebarTest, HiddenSidebarIgnoresUpdates) {
  bench.build();
  PaintCounter paints(bench.sidebar);
  bench.home->showSidebar(false);
  QCoreApplication::processEvents();
  // Reset after the pending events have run, so that paints left over from building and hiding are
  // not counted.
  paints.count = 0;

  DeviceInfo d;
  d.type = NetworkType::CELL4_G;
  bench.sendDevice(d);
  bench.step(5);
  // Still the initial values: a hidden sidebar does not even update its properties.
  EXPECT_EQ(bench.sidebar->property("netType").toString(), "");
  EXPECT_EQ(bench.sidebar->property("ipAddrStr").toString(), "N/A");
  EXPECT_EQ(paints.count, 0);

  // The test sends no new device message, so LTE must come from the one that arrived while the
  // sidebar was hidden.
  bench.home->showSidebar(true);
  bench.step();
  EXPECT_EQ(bench.sidebar->property("netType").toString(), "LTE");
}

// Reads every message waiting on a userFlag subscriber.
class UserFlagReader {
 public:
  UserFlagReader() : ctx(Context::create()), sock(SubSocket::create(ctx.get(), "userFlag")) {}
  int drain() {
    int n = 0;
    // The argument makes receive() return null at once when nothing is waiting, which ends the
    // loop; each message is freed at the end of its pass.
    while (std::unique_ptr<Message> m{sock->receive(true)}) {
      // Cap'n Proto reads word-aligned memory, so the message is copied into an aligned buffer,
      // which must outlive the reader.
      AlignedBuffer buf;
      capnp::FlatArrayMessageReader reader(buf.align(m.get()));
      if (reader.getRoot<tavlo::Event>().which() == tavlo::Event::USER_FLAG) n++;
    }
    return n;
  }

 private:
  std::unique_ptr<Context> ctx;
  std::unique_ptr<SubSocket> sock;
};

TEST_F(SidebarTest, ButtonsPublishFlagAndOpenSettings) {
  bench.build();
  UserFlagReader flags;  // after the sidebar's publisher registered
  QSignalSpy settings(bench.sidebar, &Sidebar::openSettings);
  const QPoint home_btn(150, 950), settings_btn(150, 93), elsewhere(150, 420);

  const struct {
    const char *name;
    QPoint press, release;
    // The release point alone decides: pressing on settings and letting go on home sends a flag
    // and opens nothing.
    int flags, settings;
  } cases[] = {
      {"home button", home_btn, home_btn, 1, 0},
      {"settings button", settings_btn, settings_btn, 0, 1},
      {"press on home, release elsewhere", home_btn, elsewhere, 0, 0},
      {"press on settings, release on home", settings_btn, home_btn, 1, 0},
      {"release outside both", elsewhere, elsewhere, 0, 0},
  };
  for (bool onroad : {false, true}) {
    // Called on the sidebar directly, not through uiState(), so the home window does not hide it
    // for the onroad round. The argument is true for offroad.
    bench.sidebar->offroadTransition(!onroad);
    for (const auto &c : cases) {
      settings.clear();
      QTest::mousePress(bench.sidebar, Qt::LeftButton, {}, c.press);
      QTest::mouseRelease(bench.sidebar, Qt::LeftButton, {}, c.release);
      // Draining also empties the queue, so the next case starts from zero, as clear() does for
      // the signal spy.
      EXPECT_EQ(flags.drain(), c.flags) << c.name << " onroad " << onroad;
      EXPECT_EQ(settings.count(), c.settings) << c.name << " onroad " << onroad;
    }
  }
}

TEST_F(SidebarTest, PressedHighlight) {
  bench.build();
  // A pixel of the emblem's ring and one of the settings button's gear.
  const QPoint emblem(150, 870), gear(150, 93 - 20);
  const struct {
    const char *name;
    bool onroad;
    QPoint press, probe;
    bool dimmed;
  } cases[] = {
      {"flag onroad", true, {150, 950}, emblem, true},
      {"home offroad", false, {150, 950}, emblem, false},
      {"settings offroad", false, {150, 93}, gear, true},
      {"settings onroad", true, {150, 93}, gear, true},
  };
  for (const auto &c : cases) {
    bench.sidebar->offroadTransition(!c.onroad);
    const int before = qGray(shot().pixel(c.probe));
    // Makes sure that the probe lies on a bright part of the icon; on the dark background dimming
    // could not be told apart.
    ASSERT_GT(before, 240) << c.name;
    QTest::mousePress(bench.sidebar, Qt::LeftButton, {}, c.press);
    const int pressed = qGray(shot().pixel(c.probe));
    if (c.dimmed) {
      // Pressed icons are drawn at 65 % opacity: 255 falls to about 166, and the margin of 8
      // allows for blending and rounding.
      EXPECT_NEAR(pressed, 0.65 * before, 8) << c.name;
    } else {
      EXPECT_EQ(pressed, before) << c.name;
    }
    // Released away from both buttons, so the highlight ends without triggering either action.
    QTest::mouseRelease(bench.sidebar, Qt::LeftButton, {}, QPoint(150, 420));
    EXPECT_EQ(qGray(shot().pixel(c.probe)), before) << c.name;
  }
}

TEST(NavServiceUrl, OnlyForOneIpAddress) {
  const struct {
    // An empty url means that no code is to be shown. IPv6 addresses go in brackets, and a zone
    // such as %wlan0 is dropped.
    QString ip, url;
  } cases[] = {
      {"192.168.1.5", "http://192.168.1.5:8082/"},
      {"10.0.0.1", "http://10.0.0.1:8082/"},
      {"fe80::1", "http://[fe80::1]:8082/"},
      {"fe80::1%wlan0", "http://[fe80::1]:8082/"},
      {"2001:db8::42", "http://[2001:db8::42]:8082/"},
      {"", ""},
      {"N/A", ""},
      {"300.1.1.1", ""},
      {"192.168.1.5:80", ""},
      {"192.168.1.5/evil", ""},
      {"example.com", ""},
      // The code carries the address's canonical form, never the text itself.
      {" 192.168.1.5", "http://192.168.1.5:8082/"},
      {"192.168.1.5\n", "http://192.168.1.5:8082/"},
      {"::FFFF:10.0.0.1", "http://[::ffff:10.0.0.1]:8082/"},
      {QString(70, '1'), ""},
      {QString("1:") + QString(80, '0') + "::1", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(navServiceUrl(c.ip).toStdString(), c.url.toStdString()) << c.ip.toStdString();
}

class SidebarQrTest : public SidebarTest {
 protected:
  void SetUp() override {
    Params params;
    params.putBool("qx_nav", true);
    params.putBool("qx_varnserv", true);
    bench.build();
    bench.sendMorrik(MorrikState::MorrikType::MODEL1);
    bench.sendDevice({});
  }
  // The bottom of the sidebar, where the button or the code is.
  QImage buttonArea() { return shot().copy(0, 800, 300, 280); }
  void showIp(const std::string &ip) {
    bench.sendIp(ip);
    bench.step();
  }
};

TEST_F(SidebarQrTest, CodeDrawnModuleByModule) {
  showIp("192.168.1.5");
  const auto qr = qrcodegen::QrCode::encodeText("http://192.168.1.5:8082/", qrcodegen::QrCode::Ecc::LOW);
  const int n = qr.getSize();
  // Module size when the code and a border one module wide share 250 pixels. This url needs 25
  // modules a side, so a = 250 / 27, about 9.26, and the centre of module 0 lies at x = 30 + 1.5 *
  // 9.26, about 44.
  const double a = 250.0 / (n + 2);
  const QImage img = shot();
  int wrong = 0;
  // Starts at -1 and ends at n to take in the border, where no module may be drawn.
  for (int y = -1; y <= n; y++) {
    for (int x = -1; x <= n; x++) {
      const bool dark = x >= 0 && y >= 0 && x < n && y < n && qr.getModule(x, y);
      const QPoint centre(std::lround(30 + a * (x + 1.5)), std::lround(830 + a * (y + 1.5)));
      // The code is drawn inverted: a dark module appears bright, and light modules and the border
      // stay dark.
      if ((qGray(img.pixel(centre)) > 128) != dark) wrong++;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(SidebarQrTest, EmblemUnlessTheTextIsAnAddress) {
  showIp("N/A");
  const QImage emblem = buttonArea();
  showIp("10.0.0.1");
  // Without a visible difference between code and emblem, the comparisons below would prove
  // nothing.
  ASSERT_NE(buttonArea(), emblem);
  for (const char *ip : {"", "300.1.1.1", "10.0.0.1:8082", "not an address",
                         "999999999999999999999999999999999999999999999999999999999999999999999999"}) {
    showIp(ip);
    EXPECT_EQ(buttonArea(), emblem) << ip;
  }
  showIp("fe80::1%wlan0");
  EXPECT_NE(buttonArea(), emblem);
}

TEST_F(SidebarTest, NoCodeWithoutBothNavigationSettings) {
  bench.build();  // qx_nav and qx_varnserv unset
  bench.sendIp("N/A");
  bench.step();
  const QImage emblem = shot().copy(0, 800, 300, 280);
  bench.sendIp("192.168.1.5");
  bench.step();
  // Shows that the address did reach the sidebar, so the unchanged picture is due to the settings
  // and not to a lost message.
  EXPECT_EQ(bench.sidebar->property("ipAddrStr").toString(), "192.168.1.5");
  EXPECT_EQ(shot().copy(0, 800, 300, 280), emblem);
}

}  // namespace
