#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "common/testing/test_env.h"
#include "system/hardware/dovra/device.h"
#include "system/hardware/dovra/hardware.h"
#include "system/hardware/pc/hardware_pc.h"

namespace {

TEST(Hardware, BacklightLevelIsIntegerAndFullIs255) {
  const std::pair<int, int> cases[] = {{0, 0},    {1, 2},     {10, 25}, {50, 127}, {65, 165},
                                       {99, 252}, {100, 255}, {-5, 0},  {180, 255}};
  for (auto [percent, level] : cases) EXPECT_EQ(backlight_level(percent), level) << percent;
}

TEST(Hardware, DeviceBacklightWritesTheOverriddenFile) {
  TestEnv env;
  std::string path = env.tmp_dir() + "/brightness";
  { std::ofstream(path) << "0\n"; }
  setenv("LANVIK_BACKLIGHT_PATH", path.c_str(), 1);
  HardwareDevice device;
  auto text = [&] {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  device.set_brightness(100);
  EXPECT_EQ(text(), "255\n");
  // A shorter value replaces a longer one whole.
  device.set_brightness(0);
  EXPECT_EQ(text(), "0\n");

  // A missing file is silently left alone.
  setenv("LANVIK_BACKLIGHT_PATH", (env.tmp_dir() + "/missing/brightness").c_str(), 1);
  device.set_brightness(40);
  unsetenv("LANVIK_BACKLIGHT_PATH");
}

TEST(Hardware, PcBackendIsChosenHereAndRecordsRequests) {
  TestEnv env;  // the SSH switch's state file
  // Tests never run device tools: this machine has no activity manager.
  HardwarePC *pc = HardwareDovra::pc();
  ASSERT_NE(pc, nullptr);
  pc->reset();

  HardwareDovra::set_display_power(true);
  HardwareDovra::set_brightness(65);
  HardwareDovra::reboot();
  HardwareDovra::set_ssh_enabled(true);
  auto st = pc->state();
  EXPECT_TRUE(st.display_on);
  EXPECT_EQ(st.brightness, 65);
  EXPECT_EQ(st.reboots, 1);
  EXPECT_TRUE(HardwareDovra::get_ssh_enabled());
}

TEST(Hardware, OneActivityLaunchWhileTheFlagIsSet) {
  HardwarePC *pc = HardwareDovra::pc();
  ASSERT_NE(pc, nullptr);
  pc->reset();
  HardwareDovra::launched_activity = false;

  HardwareDovra::launch_wifi();
  HardwareDovra::launch_tethering();  // refused: the first screen may be in front
  EXPECT_TRUE(HardwareDovra::launched_activity);
  auto st = pc->state();
  ASSERT_EQ(st.activities.size(), 1u);
  EXPECT_EQ(st.activities[0], "com.android.settings/.wifi.WifiPickerActivity -a android.net.wifi.PICK_WIFI_NETWORK");

  HardwareDovra::launched_activity = false;
  HardwareDovra::launch_vol();
  st = pc->state();
  ASSERT_EQ(st.activities.size(), 2u);
  EXPECT_EQ(st.activities[1], "com.android.settings/.Settings$SoundSettingsActivity");
  HardwareDovra::launched_activity = false;
}

// The PC keeps the SSH switch in a file of its own, so it survives a
// restart of the interface; only a file holding exactly "1" is on.
TEST(Hardware, PcSshSwitchPersistsInItsStateFile) {
  TestEnv env;
  const std::string path = env.tmp_dir() + "/ssh_state";
  setenv("LANVIK_SSH_STATE", path.c_str(), 1);
  auto text = [&] {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  {
    HardwarePC pc;
    EXPECT_FALSE(pc.get_ssh_enabled());  // no file yet
    pc.set_ssh_enabled(true);
    EXPECT_EQ(text(), "1");
  }
  HardwarePC restarted;
  EXPECT_TRUE(restarted.get_ssh_enabled());
  restarted.set_ssh_enabled(false);
  EXPECT_EQ(text(), "0");
  EXPECT_FALSE(HardwarePC().get_ssh_enabled());

  for (const char *content : {"1\n", "11", "true", "on", " 1", ""}) {
    { std::ofstream(path) << content; }
    EXPECT_FALSE(restarted.get_ssh_enabled()) << content;
  }
  { std::ofstream(path) << "1"; }
  EXPECT_TRUE(restarted.get_ssh_enabled());

  // An unwritable place: logged, counted, and the switch reads off.
  { std::ofstream(env.tmp_dir() + "/plain") << "a file"; }
  setenv("LANVIK_SSH_STATE", (env.tmp_dir() + "/plain/ssh_state").c_str(), 1);
  restarted.set_ssh_enabled(true);
  EXPECT_EQ(restarted.state().ssh_writes_failed, 1);
  EXPECT_FALSE(restarted.get_ssh_enabled());

  // Without the override the file sits in the parameter store root.
  unsetenv("LANVIK_SSH_STATE");
  EXPECT_EQ(HardwarePC::ssh_state_path(), std::string(getenv("LANVIK_PARAMS_DIR")) + "/hardware_pc_ssh");
}

}  // namespace
