// Renders the home window at 2160x1080 with the sidebar in several device
// states and writes one PNG per state into the given directory.
//
//   render_home_shots OUT_DIR

#include <QApplication>
#include <QDir>
#include <cstdio>

#include "common/params.h"
#include "selfdrive/ui/qt/tests/home_bench.h"

namespace {

// One picture: its file name and what to feed the window. The table in main fills the fields by
// position, so inserting or reordering one means changing the rows too.
struct Shot {
  const char *name;
  DeviceInfo device;
  MorrikState::MorrikType morrik;
  bool gps_ok;
  float accuracy;
  const char *ip;
  // How many entries of the keys array in render to set, from the first; at most 2.
  int alerts;
  bool update;
  bool nav_qr;
  bool onroad;  // onroad page with the sidebar shown, as after a tap
};

// Each shot gets a fresh bench, so no parameter or message carries over. The parameters come
// before build() because the sidebar reads the QR switches in its constructor, and the sidebar is
// shown before the step because updateState ignores ticks while it is hidden.
void render(const Shot &s, const QString &dir) {
  HomeBench bench(BUILT_ASSETS_DIR);
  Params params;
  params.put("UpdaterCurrentDescription", "0.9.4 / release / 1a2b3c4 / Mar 02");
  params.putBool("qx_nav", s.nav_qr);
  params.putBool("qx_varnserv", s.nav_qr);
  const char *keys[] = {"Offroad_ConnectivityNeeded", "Offroad_TemperatureTooHigh"};
  for (int i = 0; i < s.alerts; i++) params.put(keys[i], R"({"text": "Something to know"})");
  params.putBool("UpdateAvailable", s.update);

  bench.build();
  if (s.onroad) {
    // The bench connects only uiUpdate of its own state, so the transition is emitted by hand on
    // the process-wide one.
    emit uiState()->offroadTransition(false);
    bench.home->showSidebar(true);
  }
  bench.sendDevice(s.device);
  bench.sendMorrik(s.morrik, s.device.started);
  bench.sendGps(s.gps_ok, s.accuracy);
  bench.sendIp(s.ip);
  bench.step(2);
  const QString path = dir + "/" + s.name + ".png";
  if (!bench.home->grab().save(path)) fprintf(stderr, "cannot write %s\n", qPrintable(path));
  printf("%s\n", qPrintable(path));
  emit uiState()->offroadTransition(true);
}

}  // namespace

int main(int argc, char *argv[]) {
  // Qt picks its platform when the application is constructed, so this has to come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LANVIK_HARDWARE", "pc");
  qputenv("LANVIK_OFFROAD_ALERTS", BUILT_ALERTS_FILE);
  // The constructor takes Qt's own options out of argc, so the check below counts only the rest.
  QApplication app(argc, argv);
  if (argc != 2) {
    fprintf(stderr, "usage: render_home_shots OUT_DIR\n");
    return 2;
  }
  const QString dir = argv[1];
  QDir().mkpath(dir);

  using NT = DeviceState::NetworkType;
  using NS = DeviceState::NetworkStrength;
  using TS = DeviceState::ThermalStatus;
  // Taken once for all shots: the sidebar reports ERROR from 80 s on, so the rows using it have
  // about 75 s to be drawn.
  const uint64_t recent = secondsAgo(5);
  const MorrikState::MorrikType present = MorrikState::MorrikType::MODEL1, absent = MorrikState::MorrikType::UNKNOWN;
  // Ping times pick the connection box: 0 gives OFFLINE, 5 s ago ONLINE, 300 s ago ERROR. GPS
  // values matter only in the two started rows, the last of which rounds its accuracy to "3.46 m".
  const Shot shots[] = {
      {"online",
       {NT::WIFI, NS::GREAT, TS::GREEN, 38.4f, recent, false},
       present,
       true,
       2,
       "192.168.43.12",
       0,
       false,
       false,
       false},
      {"offline", {NT::NONE, NS::UNKNOWN, TS::GREEN, 24.0f, 0, false}, present, true, 2, "N/A", 1, false, false, false},
      {"error_lte",
       {NT::CELL4_G, NS::POOR, TS::YELLOW, 51.0f, secondsAgo(300), false},
       present,
       true,
       2,
       "10.64.0.7",
       0,
       true,
       false,
       false},
      {"hot",
       {NT::WIFI, NS::MODERATE, TS::RED, 72.9f, recent, false},
       present,
       true,
       2,
       "192.168.43.12",
       2,
       true,
       false,
       false},
      {"no_vehicle",
       {NT::ETHERNET, NS::UNKNOWN, TS::GREEN, 31.0f, recent, false},
       absent,
       true,
       2,
       "192.168.1.20",
       0,
       false,
       false,
       false},
      {"nav_qr",
       {NT::WIFI, NS::GOOD, TS::GREEN, 35.0f, recent, false},
       present,
       true,
       2,
       "192.168.43.12",
       0,
       false,
       true,
       false},
      {"gps_search",
       {NT::CELL5_G, NS::GOOD, TS::GREEN, 40.0f, recent, true},
       present,
       false,
       2,
       "10.64.0.7",
       0,
       false,
       false,
       true},
      {"gps_fix",
       {NT::CELL4_G, NS::GREAT, TS::GREEN, 40.0f, recent, true},
       present,
       true,
       3.456f,
       "10.64.0.7",
       0,
       false,
       false,
       true},
  };
  for (const Shot &s : shots) render(s, dir);
  return 0;
}
