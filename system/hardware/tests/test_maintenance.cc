// The maintenance actions of the hardware layer: the device backend with real
// processes and a real folder tree in a temporary directory, and the PC
// backend, which must leave both alone.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "common/testing/test_env.h"
#include "system/hardware/dovra/device.h"
#include "system/hardware/dovra/hardware.h"
#include "system/hardware/pc/hardware_pc.h"

namespace fs = std::filesystem;

namespace {

std::string read(const std::string &path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write(const std::string &path, const std::string &text,
           fs::perms perms = fs::perms::owner_read | fs::perms::owner_write) {
  fs::create_directories(fs::path(path).parent_path());
  { std::ofstream(path) << text; }
  fs::permissions(path, perms);
}

// Polls until `done` holds, at most 5 s.
template <class F>
bool eventually(F done) {
  for (int i = 0; i < 500; i++) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

class Maintenance : public ::testing::Test {
 protected:
  void SetUp() override {
    scripts = env.tmp_dir() + "/scripts";
    media = env.tmp_dir() + "/media";
    outside = env.tmp_dir() + "/outside";
    fs::create_directories(scripts);
    setenv("LANVIK_SCRIPTS_DIR", scripts.c_str(), 1);
    setenv("LANVIK_MEDIA_DIR", media.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("LANVIK_SCRIPTS_DIR");
    unsetenv("LANVIK_MEDIA_DIR");
  }

  // A script that notes its pid and session (from /proc: no ps needed), then
  // waits for `release`.
  void waiting_script(MaintenanceScript which, const std::string &tag) {
    const std::string out = env.tmp_dir() + "/" + tag;
    write(maintenance_script_path(which),
          "#!/bin/sh\n"
          "echo \"$$ $(cut -d' ' -f6 /proc/$$/stat)\" > " +
              out +
              ".started\n"
              "while [ ! -e " +
              env.tmp_dir() +
              "/release ]; do sleep 0.02; done\n"
              "echo done > " +
              out + ".ended\n",
          fs::perms::owner_all);
  }

  TestEnv env;
  std::string scripts, media, outside;
};

TEST_F(Maintenance, ScriptPathsAndLogFoldersFollowTheOverrides) {
  EXPECT_EQ(maintenance_script_path(MaintenanceScript::FLASH), scripts + "/morrik_flash.sh");
  EXPECT_EQ(maintenance_script_path(MaintenanceScript::RECOVER), scripts + "/morrik_recovery.sh");
  const std::vector<std::string> dirs = {media + "/realdata", media + "/fakedata", media + "/gpx_logs",
                                         media + "/dashcam", media + "/crash_logs"};
  EXPECT_EQ(driving_log_dirs(), dirs);
  unsetenv("LANVIK_SCRIPTS_DIR");
  unsetenv("LANVIK_MEDIA_DIR");
  EXPECT_EQ(maintenance_script_path(MaintenanceScript::FLASH), "/data/lanvik/scripts/morrik_flash.sh");
  EXPECT_EQ(driving_log_dirs().front(), "/data/media/0/realdata");
}

TEST_F(Maintenance, DeviceStartsOneDetachedScriptAtATime) {
  HardwareDevice device;
  waiting_script(MaintenanceScript::FLASH, "flash");
  waiting_script(MaintenanceScript::RECOVER, "recover");

  ASSERT_TRUE(device.run_maintenance_script(MaintenanceScript::FLASH));
  ASSERT_TRUE(eventually([&] { return fs::exists(env.tmp_dir() + "/flash.started"); }));
  // In a session of its own: it runs on when the interface ends.
  int pid = 0, sid = 0;
  std::istringstream(read(env.tmp_dir() + "/flash.started")) >> pid >> sid;
  EXPECT_GT(pid, 0);
  EXPECT_EQ(sid, pid);

  // Neither script starts again while the first runs.
  EXPECT_FALSE(device.run_maintenance_script(MaintenanceScript::FLASH));
  EXPECT_FALSE(device.run_maintenance_script(MaintenanceScript::RECOVER));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(env.tmp_dir() + "/recover.started"));

  // Once it has ended, the next one may start.
  EXPECT_TRUE(device.maintenance_script_running());
  write(env.tmp_dir() + "/release", "");
  ASSERT_TRUE(eventually([&] { return !device.maintenance_script_running(); }));
  EXPECT_TRUE(fs::exists(env.tmp_dir() + "/flash.ended"));
  ASSERT_TRUE(device.run_maintenance_script(MaintenanceScript::RECOVER));
  ASSERT_TRUE(eventually([&] { return fs::exists(env.tmp_dir() + "/recover.ended"); }));
  // Reaped by the backend: no child is left behind.
  EXPECT_TRUE(eventually([&] { return !device.maintenance_script_running(); }));
  EXPECT_TRUE(waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD);
}

TEST_F(Maintenance, DeviceRefusesScriptsThatCannotRun) {
  HardwareDevice device;
  const std::string flag = env.tmp_dir() + "/ran";
  const struct {
    const char *what;
    bool exists;
    fs::perms perms;
    const char *text;
  } cases[] = {
      {"missing", false, fs::perms::none, ""},
      {"not executable", true, fs::perms::owner_read | fs::perms::owner_write, "#!/bin/sh\ntouch "},
      // No shell is asked to guess what a file without an interpreter line is.
      {"no interpreter line", true, fs::perms::owner_all, "touch "},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = maintenance_script_path(MaintenanceScript::FLASH);
    fs::remove(path);
    if (c.exists) write(path, c.text + flag + "\n", c.perms);
    EXPECT_FALSE(device.run_maintenance_script(MaintenanceScript::FLASH));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(flag));
  }
  // A refused start leaves the way open for the next one.
  const std::string path = maintenance_script_path(MaintenanceScript::FLASH);
  write(path, "#!/bin/sh\ntouch " + flag + "\n", fs::perms::owner_all);
  EXPECT_TRUE(device.run_maintenance_script(MaintenanceScript::FLASH));
  EXPECT_TRUE(eventually([&] { return fs::exists(flag); }));
  EXPECT_TRUE(eventually([&] { return !device.maintenance_script_running(); }));
  EXPECT_TRUE(waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD);
}

TEST_F(Maintenance, DeviceEmptiesTheLogFoldersWithoutFollowingLinks) {
  // What lies outside the folders, reached through links inside them.
  write(outside + "/keep.txt", "keep");
  write(outside + "/dir/keep2.txt", "keep2");
  for (const char *d : {"realdata", "fakedata", "gpx_logs", "dashcam"}) {
    write(media + "/" + d + "/a.log", "x");
    write(media + "/" + d + "/2026-06-12--14-32-07/qlog", "x");
    write(media + "/" + d + "/2026-06-12--14-32-07/deeper/rlog", "x");
    write(media + "/" + d + "/.hidden", "x");
  }
  fs::create_symlink(outside + "/keep.txt", media + "/dashcam/file_link");
  fs::create_symlink(outside + "/dir", media + "/gpx_logs/dir_link");
  fs::create_symlink(outside + "/dir", media + "/realdata/2026-06-12--14-32-07/deeper/dir_link");
  // Not in the list: left alone. crash_logs does not exist: nothing to do.
  write(media + "/other/keep.txt", "keep");

  HardwareDevice device;
  EXPECT_TRUE(device.delete_driving_logs());
  for (const char *d : {"realdata", "fakedata", "gpx_logs", "dashcam"}) {
    const std::string dir = media + "/" + d;
    EXPECT_TRUE(fs::is_directory(dir)) << d << ": the folder itself stays";
    EXPECT_TRUE(fs::is_empty(dir)) << d;
  }
  EXPECT_EQ(read(outside + "/keep.txt"), "keep");
  EXPECT_EQ(read(outside + "/dir/keep2.txt"), "keep2");
  EXPECT_EQ(read(media + "/other/keep.txt"), "keep");
  EXPECT_FALSE(fs::exists(media + "/crash_logs"));
}

TEST_F(Maintenance, DeviceReportsAFolderReplacedByALink) {
  write(outside + "/keep.txt", "keep");
  write(media + "/realdata/a.log", "x");
  fs::create_directories(media);
  fs::create_directory_symlink(outside, media + "/dashcam");

  HardwareDevice device;
  EXPECT_FALSE(device.delete_driving_logs());
  // The link is not followed; the other folders are still emptied.
  EXPECT_EQ(read(outside + "/keep.txt"), "keep");
  EXPECT_TRUE(fs::is_symlink(media + "/dashcam"));
  EXPECT_TRUE(fs::is_empty(media + "/realdata"));
}

TEST_F(Maintenance, PcBackendRecordsAndTouchesNothing) {
  // Everything the device backend would act on is there and would leave a
  // trace.
  const std::string flag = env.tmp_dir() + "/ran";
  for (auto which : {MaintenanceScript::FLASH, MaintenanceScript::RECOVER}) {
    write(maintenance_script_path(which), "#!/bin/sh\ntouch " + flag + "\n", fs::perms::owner_all);
  }
  for (const std::string &dir : driving_log_dirs()) write(dir + "/a.log", "x");

  HardwarePC *pc = HardwareDovra::pc();
  ASSERT_NE(pc, nullptr);
  pc->reset();
  EXPECT_TRUE(HardwareDovra::run_maintenance_script(MaintenanceScript::FLASH));
  EXPECT_TRUE(HardwareDovra::run_maintenance_script(MaintenanceScript::RECOVER));
  EXPECT_TRUE(HardwareDovra::delete_driving_logs());
  pc->set_log_deletion(0, false);
  EXPECT_FALSE(HardwareDovra::delete_driving_logs());

  const auto st = pc->state();
  EXPECT_EQ(st.maintenance_scripts, (std::vector<std::string>{"flash", "recover"}));
  EXPECT_EQ(st.log_deletions, 2);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(flag));
  EXPECT_TRUE(waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD) << "a process was started";
  for (const std::string &dir : driving_log_dirs()) EXPECT_EQ(read(dir + "/a.log"), "x") << dir;
  pc->reset();
}

}  // namespace
