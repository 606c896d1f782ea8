// The unmodified interface on the laptop end follows the car end's demo
// drive: on the virtual screen (tools/with_xvfb.sh) the road view shows a
// moving camera picture and the heads-up display over it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "common/params.h"
#include "tools/bridge/tests/bridge_fixture.h"
#include "tools/drive/tests/drive_fixture.h"

namespace {

struct Region {
  double mean = 0, stddev = 0;
  double gray = 0;  // share of asphalt-like pixels: neutral, mid grey
  int bright = 0;   // pixels of the heads-up display's text (white or coloured)
};

Region measure(const QImage &img, int x0, int y0, int x1, int y1) {
  Region r;
  double sum = 0, sum2 = 0;
  int n = 0;
  for (int y = y0; y < y1; y += 2) {
    for (int x = x0; x < x1; x += 2) {
      const QRgb p = img.pixel(x, y);
      const double l = 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
      sum += l;
      sum2 += l * l;
      n++;
      const int hi = std::max({qRed(p), qGreen(p), qBlue(p)}), lo = std::min({qRed(p), qGreen(p), qBlue(p)});
      if (hi > 200) r.bright++;
      if (hi - lo < 24 && l > 60 && l < 170) r.gray += 1;
    }
  }
  r.mean = sum / n;
  r.gray /= n;
  r.stddev = std::sqrt(std::max(0.0, sum2 / n - r.mean * r.mean));
  return r;
}

TEST(BridgeUi, TheLaptopInterfaceShowsTheCarsDrive) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under tools/with_xvfb.sh";
  PrivateEnv car, laptop;
  use_side(laptop);
  setenv("LANVIK_HARDWARE", "pc", 1);
  {
    Params params;
    for (const char *key : {"HasAcceptedTerms", "CompletedTrainingVersion", "TermsVersion", "TrainingVersion"})
      params.put(key, "1");
  }
  // The drive engaged on the car computer.
  auto demo = start_on(car, {DEMO_DRIVE, "--start", "30"});
  ASSERT_TRUE(demo->wait_for_output("ready", 30000)) << demo->err;
  auto serve = start_on(car, {BRIDGE, "serve", "--bind", "127.0.0.1:0"});
  ASSERT_TRUE(serve->wait_for_output("listening on")) << serve->err;
  auto follow = start_on(laptop, {BRIDGE, "follow", "127.0.0.1:" + std::to_string(listening_port(*serve))});
  ASSERT_TRUE(follow->wait_for_output("linked to", 30000)) << follow->err;
  // The interface on the laptop, from its build directory like the run command.
  const std::string ui_dir = std::string(UI).substr(0, std::string(UI).rfind('/'));
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
  ASSERT_EQ(chdir(ui_dir.c_str()), 0);
  auto ui = start_on(laptop, {UI});
  ASSERT_EQ(chdir(cwd), 0);

  const std::string shot = laptop.tmp_dir() + "/screen.png";
  const char *keep = std::getenv("LV_BRIDGE_UI_SHOT");  // for a person to look at
  QImage img;
  Region road, hud;
  const bool shown = wait_for(
      [&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        Tool import({"/usr/bin/import", "-window", "root", shot});
        if (import.finish(30000) != 0 || !img.load(QString::fromStdString(shot))) return false;
        if (keep != nullptr) img.save(keep);
        const int w = img.width(), h = img.height();
        // The road between the HUD and the bottom: a picture (not one
        // colour) and largely asphalt (not a full-screen alert); the
        // current speed at the top middle, over the sky.
        road = measure(img, w / 4, h * 55 / 100, w * 3 / 4, h * 85 / 100);
        hud = measure(img, w / 2 - 250, 40, w / 2 + 250, 330);
        return road.stddev > 12 && road.gray > 0.2 && hud.bright > 400;
      },
      120000);
  if (keep != nullptr) img.save(keep);
  EXPECT_TRUE(shown) << "road: mean " << road.mean << " stddev " << road.stddev << " grey " << road.gray
                     << "; HUD: " << hud.bright << " bright pixels\n"
                     << follow->err;
  ui->signal(SIGTERM);
  ui->finish();
  follow->signal(SIGTERM);
  EXPECT_EQ(follow->finish(), 0);
  EXPECT_GT(last_count(follow->err, "frames"), 10) << follow->err;
  serve->signal(SIGTERM);
  EXPECT_EQ(serve->finish(), 0);
  demo->signal(SIGTERM);
  demo->finish();
}

}  // namespace
