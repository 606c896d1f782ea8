#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <memory>
#include <string>

#include "common/testing/test_env.h"
#include "common/timing.h"
#include "selfdrive/ui/qt/home.h"
#include "selfdrive/ui/testing/driven_state.h"

using tavlo::DeviceState;
using tavlo::MorrikState;

// What the device reports about itself, as the sidebar reads it.
struct DeviceInfo {
  DeviceState::NetworkType type = DeviceState::NetworkType::WIFI;
  DeviceState::NetworkStrength strength = DeviceState::NetworkStrength::GREAT;
  DeviceState::ThermalStatus thermal = DeviceState::ThermalStatus::GREEN;
  float temp_c = 38.0f;
  uint64_t last_ping = 0;  // boot-clock ns; 0: never reached the backend
  bool started = false;
};

// Boot-clock time the given number of seconds ago.
inline uint64_t secondsAgo(double s) { return nanos_since_boot() - static_cast<uint64_t>(s * 1e9); }

// A home window at full panel size on a private bus and store, fed by a
// UIState whose ticks the caller drives. The process-wide state is stopped
// so that only these ticks reach the window.
struct HomeBench {
  explicit HomeBench(const char *assets_dir) {
    qputenv("LANVIK_ASSETS_DIR", assets_dir);
    env = std::make_unique<TestEnv>();
    driven = std::make_unique<DrivenState>(std::vector<const char *>{
        "deviceState", "morrikStates", "liveLocationKalman", "gpsLocationExternal", "quarvexConf", "carParams"});
    for (QTimer *t : uiState()->findChildren<QTimer *>()) t->stop();
  }
  ~HomeBench() {
    home.reset();
    driven.reset();
    env.reset();
  }

  // Builds and shows the window (after the parameters it reads are set).
  void build() {
    home = std::make_unique<HomeWindow>();
    home->setFixedSize(2160, 1080);
    // What the main window gives every page.
    home->setStyleSheet("* { font-family: Inter; outline: none; }");
    sidebar = home->findChild<Sidebar *>();
    QObject::connect(driven->state.get(), &UIState::uiUpdate, sidebar, &Sidebar::updateState);
    QObject::connect(driven->state.get(), &UIState::uiUpdate, home.get(), &HomeWindow::updateState);
    home->show();
    QCoreApplication::processEvents();
  }

  void sendDevice(const DeviceInfo &d) {
    MessageBuilder msg;
    auto ds = msg.initEvent().initDeviceState();
    ds.setNetworkType(d.type);
    ds.setNetworkStrength(d.strength);
    ds.setThermalStatus(d.thermal);
    ds.setAmbientTempC(d.temp_c);
    ds.setLastOstrelPingTime(d.last_ping);
    ds.setStarted(d.started);
    driven->pm->send("deviceState", msg);
  }
  void sendMorrik(MorrikState::MorrikType type, bool ignition = false) {
    MessageBuilder msg;
    auto list = msg.initEvent().initMorrikStates(1);
    list[0].setMorrikType(type);
    list[0].setIgnitionLine(ignition);
    driven->pm->send("morrikStates", msg);
  }
  void sendGps(bool ok, float accuracy) {
    MessageBuilder a;
    a.initEvent().initLiveLocationKalman().setGpsOK(ok);
    driven->pm->send("liveLocationKalman", a);
    MessageBuilder b;
    b.initEvent().initGpsLocationExternal().setAccuracy(accuracy);
    driven->pm->send("gpsLocationExternal", b);
  }
  void sendIp(const std::string &ip) {
    MessageBuilder msg;
    msg.initEvent().initQuarvexConf().setQxIpAddr(ip);
    driven->pm->send("quarvexConf", msg);
  }
  void sendNotCar(bool not_car) {
    MessageBuilder msg;
    msg.initEvent().initCarParams().setNotCar(not_car);
    driven->pm->send("carParams", msg);
  }

  // One UI tick, then the paints it caused.
  void step(int n = 1) {
    for (int i = 0; i < n; i++) {
      driven->tick();
      QCoreApplication::processEvents();
    }
  }
  const UIState &state() const { return *driven->state; }

  std::unique_ptr<TestEnv> env;
  std::unique_ptr<DrivenState> driven;
  std::unique_ptr<HomeWindow> home;
  Sidebar *sidebar = nullptr;
};
