/*
 * Checks the parameter store from both sides: what Params returns, and what it leaves on disk. The
 * ParamsTest cases share a fixture that supplies a private root and looks at the files directly,
 * while the ParamKeys cases check the compiled key table against a separate list and against fixed
 * counts. Some tests change state of the whole process (environment, working directory, signal
 * handlers) and must put it back, since later tests may run in the same process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "common/util.h"

namespace {

// GoogleTest builds a new fixture for each test, so each one gets its own TestEnv. The helpers
// compute paths and list directories without going through Params, so a mistake there cannot hide
// itself.
class ParamsTest : public ::testing::Test {
 protected:
  TestEnv env;
  std::string root() const { return env.tmp_dir() + "/params"; }
  std::string store() const { return root() + "/" + env.prefix(); }

  // Names in the root other than the link, its directory and the lock.
  std::set<std::string> root_extras() const {
    std::set<std::string> out;
    // The store directory is not filtered out here: tests that expect an empty set count on
    // read_files_in_dir not listing it.
    for (const auto &kv : util::read_files_in_dir(root())) {
      if (kv.first != ".lock" && kv.first != env.prefix()) out.insert(kv.first);
    }
    return out;
  }
  // Store directories (".tmp_XXXXXX") in the root.
  std::set<std::string> tmp_dirs() const {
    std::set<std::string> out;
    for (const auto &entry : std::filesystem::directory_iterator(root())) {
      std::string name = entry.path().filename();
      // is_directory() follows links, so without the symlink check an entry that links to a
      // directory would pass as one. rfind with position 0 tests for the prefix only.
      if (entry.is_directory() && !entry.is_symlink() && name.rfind(".tmp_", 0) == 0) out.insert(name);
    }
    return out;
  }
};

TEST_F(ParamsTest, LayoutUnderTheRoot) {
  Params p;
  EXPECT_EQ(p.getParamPath(), store());
  EXPECT_EQ(p.getParamPath("IsMetric"), store() + "/IsMetric");

  struct stat st;
  // lstat looks at the link itself; the stat further down follows the path to the directory behind
  // it.
  ASSERT_EQ(lstat(store().c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  // The link names its sibling directory by the bare name.
  std::string target = util::readlink(store());
  // One comparison proves two things: there is a single store directory, and the link's text is
  // exactly its name, with no path in front.
  EXPECT_EQ(tmp_dirs(), std::set<std::string>{target});
  ASSERT_EQ(stat((root() + "/" + target).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u) << "the store directory is private";

  // A second object reuses the store.
  Params again;
  EXPECT_EQ(tmp_dirs().size(), 1u);
  EXPECT_EQ(util::readlink(store()), target);
}

// The variable is set before each Params is built, and an unset prefix must give the same link,
// "d", as an empty one.
TEST_F(ParamsTest, LinkNameFollowsPrefix) {
  struct Case {
    const char *prefix;  // null: unset
    const char *link;
  } cases[] = {{nullptr, "d"}, {"", "d"}, {"x", "x"}};
  for (const auto &c : cases) {
    if (c.prefix) {
      setenv("LANVIK_PREFIX", c.prefix, 1);
    } else {
      unsetenv("LANVIK_PREFIX");
    }
    Params p;
    p.put("IsMetric", "1");
    EXPECT_EQ(p.getParamPath(), root() + "/" + c.link);
    EXPECT_EQ(util::read_file(root() + "/" + c.link + "/IsMetric"), "1");
  }
  // Puts back the variable the loop changed. The EXPECT checks above do not return early, so a
  // mismatch still gets here.
  setenv("LANVIK_PREFIX", env.prefix().c_str(), 1);
}

TEST_F(ParamsTest, ExplicitPathWinsOverEnvironment) {
  // Neither "other" nor "nested" exists yet, so the constructor has to create the parents too. The
  // prefix still names the link below the explicit path, and the default root must not appear as a
  // side effect.
  std::string other = env.tmp_dir() + "/other/nested";
  Params p(other);
  EXPECT_EQ(p.getParamPath(), other + "/" + env.prefix());
  EXPECT_EQ(p.put("IsMetric", "1"), 0);
  EXPECT_FALSE(util::file_exists(root()));
}

TEST_F(ParamsTest, ConstructionFailureThrows) {
  // A regular file stands where a directory is needed, so creating anything below it fails with
  // ENOTDIR, which is 20 on Linux.
  std::string file = env.tmp_dir() + "/file";
  ASSERT_EQ(util::write_file(file.c_str(), "x", 1, O_WRONLY | O_CREAT), 0);
  try {
    Params p(file + "/params");
    FAIL() << "expected a runtime error";
  } catch (const std::runtime_error &e) {
    EXPECT_STREQ(e.what(), "Failed to ensure params path, errno=20");
  }
}

TEST_F(ParamsTest, DanglingLinkIsReplaced) {
  Params p;
  ASSERT_EQ(p.put("IsMetric", "1"), 0);
  std::string old_target = util::readlink(store());
  // Removes only the directory, so the link stays behind and points at nothing. The next
  // constructor must notice this and link a new directory, or the put below would have nowhere to
  // write.
  ASSERT_TRUE(remove_tree(root() + "/" + old_target));

  Params fresh;
  EXPECT_NE(util::readlink(store()), old_target);
  EXPECT_EQ(fresh.put("IsMetric", "0"), 0);
  EXPECT_EQ(fresh.get("IsMetric"), "0");
}

TEST_F(ParamsTest, PutGetRoundTrips) {
  Params p;
  EXPECT_EQ(p.get("DongleId"), "");
  EXPECT_FALSE(p.getBool("IsMetric"));

  ASSERT_EQ(p.putBool("IsMetric", true), 0);
  EXPECT_EQ(util::read_file(store() + "/IsMetric"), "1");
  EXPECT_TRUE(p.getBool("IsMetric"));
  ASSERT_EQ(p.putBool("IsMetric", false), 0);
  EXPECT_EQ(util::read_file(store() + "/IsMetric"), "0");

  // Only the exact one-byte value "1" counts as true: "11" and "1\n" show that neither a prefix
  // match nor trimming is accepted.
  for (const char *not_true : {"", "0", "true", "11", "1\n"}) {
    p.put("IsMetric", not_true);
    EXPECT_FALSE(p.getBool("IsMetric")) << '"' << not_true << '"';
  }

  // The explicit length keeps the zero bytes: built from the literal alone, the string would end
  // at the first one and be empty.
  const std::string binary("\0\x01\xff\n\0", 5);
  ASSERT_EQ(p.put("CarParams", binary), 0);
  EXPECT_EQ(p.get("CarParams"), binary);
  // 3 << 20 is 3 MiB, large enough to show that a value is not cut to some small buffer.
  const std::string large(3 << 20, 'L');
  ASSERT_EQ(p.put("CarParamsCache", large), 0);
  EXPECT_EQ(p.get("CarParamsCache"), large);

  // An empty value is an empty file, read back as unset.
  ASSERT_EQ(p.put("DongleId", ""), 0);
  EXPECT_TRUE(util::file_exists(store() + "/DongleId"));
  EXPECT_EQ(p.get("DongleId"), "");

  // Keys outside the table are accepted.
  ASSERT_EQ(p.put("Offroad_Custom", "{}"), 0);
  EXPECT_EQ(p.get("Offroad_Custom"), "{}");

  struct stat st;
  ASSERT_EQ(stat((store() + "/CarParams").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "values are owner-only";
  EXPECT_TRUE(root_extras().empty()) << "no temporary files left";
}

// Removing a missing key returns -1, both before the first write and after a successful removal,
// and a neighbouring key keeps its value.
TEST_F(ParamsTest, Remove) {
  Params p;
  EXPECT_EQ(p.remove("IsMetric"), -1);
  ASSERT_EQ(p.put("IsMetric", "1"), 0);
  ASSERT_EQ(p.put("IsOffroad", "1"), 0);
  EXPECT_EQ(p.remove("IsMetric"), 0);
  EXPECT_FALSE(util::file_exists(store() + "/IsMetric"));
  EXPECT_EQ(p.remove("IsMetric"), -1);
  EXPECT_EQ(p.get("IsOffroad"), "1");
}

// Keys become file names: none may reach outside the store or name it.
TEST_F(ParamsTest, InvalidKeysAreRefused) {
  Params p;
  ASSERT_EQ(p.put("IsMetric", "1"), 0);
  // This file sits beside the store directory, where the key "../outside" would lead if it were
  // joined to the path unchecked. Its content and the snapshots below are compared again after the
  // loop.
  ASSERT_EQ(util::write_file((root() + "/outside").c_str(), "keep", 4, O_WRONLY | O_CREAT), 0);
  const std::string link_target = util::readlink(store());
  const auto store_before = util::read_files_in_dir(store());

  // The last key needs its length of 9 (2 + 1 + 6) to keep the zero byte in the middle.
  const std::string keys[] = {
      "", ".", "..", "/", "a/b", "../outside", "/etc/passwd", "IsMetric/", std::string("Is\0Metric", 9)};
  for (const auto &key : keys) {
    SCOPED_TRACE(util::hexdump(reinterpret_cast<const uint8_t *>(key.data()), key.size()));
    EXPECT_EQ(p.getParamPath(key), "");
    EXPECT_EQ(p.put(key, "x"), -1);
    // The C string overload would see that last key as plain "Is", which has nothing invalid in
    // it, so the key is left out here.
    if (key.find('\0') == std::string::npos) {
      EXPECT_EQ(p.put(key.c_str(), "x", 1), -1);
    }
    EXPECT_EQ(p.get(key), "");
    // No value can ever arrive for such a key, so a blocking get that waited would hang the test.
    EXPECT_EQ(p.get(key, true), "") << "a refused key never blocks";
    EXPECT_EQ(p.remove(key), -1);
  }
  EXPECT_EQ(p.put(nullptr, "x", 1), -1);

  EXPECT_EQ(util::readlink(store()), link_target);
  EXPECT_EQ(util::read_files_in_dir(store()), store_before);
  EXPECT_EQ(util::read_file(root() + "/outside"), "keep");
  EXPECT_EQ(root_extras(), std::set<std::string>{"outside"});
}

TEST_F(ParamsTest, ReadAllSkipsDirectories) {
  Params p;
  p.put("IsMetric", "1");
  p.put("DongleId", "abc");
  // A directory among the value files must be passed over, neither listed as a key nor allowed to
  // stop the listing.
  ASSERT_EQ(mkdir((store() + "/subdir").c_str(), 0700), 0);
  EXPECT_EQ(p.readAll(), (std::map<std::string, std::string>{{"DongleId", "abc"}, {"IsMetric", "1"}}));
}

TEST_F(ParamsTest, FailedWritesKeepTheOldValue) {
  Params p;
  ASSERT_EQ(p.put("IsMetric", "old"), 0);

  // The rename fails: a directory stands where the value file would go.
  ASSERT_EQ(mkdir((store() + "/LanguageSetting").c_str(), 0700), 0);
  EXPECT_EQ(p.put("LanguageSetting", "main_en"), -1);
  EXPECT_TRUE(root_extras().empty());

  // The temporary file cannot be written completely: a file size limit
  // below the value's size, in a child so the limit stays there.
  pid_t pid = fork();
  if (pid == 0) {
    // Exceeding the limit raises SIGXFSZ, which kills the process by default; ignored, it lets the
    // write come back short or with an error that put() can report.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit lim = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &lim);
    Params child;
    // The child reports through its exit code, 0 for the expected result. _exit skips the exit
    // handlers and buffered output copied from the parent, which would otherwise run or print
    // twice.
    _exit(child.put("IsMetric", std::string(100000, 'n')) == PARAMS_SHORT_WRITE ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(p.get("IsMetric"), "old");
  EXPECT_TRUE(root_extras().empty());
}

// A name left by a writer killed under the lock, between naming its file
// and the rename, is removed by the next writer.
TEST_F(ParamsTest, StaleTemporaryNamesAreSwept) {
  Params p;
  // The "lock_" in the name tells this file from a peer's ".tmp_value_Xy12Zw", which the next test
  // expects to survive.
  const std::string stale = root() + "/.tmp_value_lock_Ab12Cd";
  ASSERT_EQ(util::write_file(stale.c_str(), "partial", 7, O_WRONLY | O_CREAT), 0);
  ASSERT_EQ(p.put("IsMetric", "1"), 0);
  EXPECT_FALSE(util::file_exists(stale));
  EXPECT_TRUE(root_extras().empty());
}

// Another process writing the published way (named temporary file, written
// and synced before it takes the lock) keeps its file through our writes,
// and its rename then succeeds.
TEST_F(ParamsTest, PeersWritesInProgressAreLeftAlone) {
  Params p;
  const std::string peer = root() + "/.tmp_value_Xy12Zw";
  ASSERT_EQ(util::write_file(peer.c_str(), "peer", 4, O_WRONLY | O_CREAT), 0);
  // Every kind of change is tried, since a sweep in any of them could take the peer's file away.
  ASSERT_EQ(p.put("IsMetric", "1"), 0);
  ASSERT_EQ(p.remove("IsMetric"), 0);
  p.clearAll(ALL);
  ASSERT_EQ(p.put("IsMetric", "0"), 0);
  EXPECT_EQ(util::read_file(peer), "peer");
  // Finishes the peer's write as the peer would: the rename goes through the link into the store
  // directory, and Params must then read the value.
  ASSERT_EQ(rename(peer.c_str(), p.getParamPath("DongleId").c_str()), 0);
  EXPECT_EQ(p.get("DongleId"), "peer");
}

// The root given as a relative path: the link still resolves, nothing leaks
// on later constructions, and the store survives the root being moved.
TEST_F(ParamsTest, RelativeRootAndMovedRoot) {
  // The working directory belongs to the whole process, so it is kept here and restored before the
  // move.
  const std::string cwd = std::filesystem::current_path();
  ASSERT_EQ(chdir(env.tmp_dir().c_str()), 0);
  {
    Params p("relstore");
    EXPECT_EQ(p.put("IsMetric", "1"), 0);
    EXPECT_EQ(p.get("IsMetric"), "1");
    // A second object on the same relative path must find the first one's value, which shows that
    // it reused the store instead of making another.
    Params again("relstore");
    EXPECT_EQ(again.get("IsMetric"), "1");
    EXPECT_EQ(again.put("DongleId", "abc"), 0);
  }
  ASSERT_EQ(chdir(cwd.c_str()), 0);
  const std::string moved = env.tmp_dir() + "/moved";
  // The link holds only the bare name of its sibling directory, so it still resolves after both
  // have moved together.
  ASSERT_EQ(rename((env.tmp_dir() + "/relstore").c_str(), moved.c_str()), 0);
  Params p(moved);
  EXPECT_EQ(p.get("IsMetric"), "1");
  EXPECT_EQ(p.get("DongleId"), "abc");
  int dirs = 0;
  for (const auto &e : std::filesystem::directory_iterator(moved)) {
    // Adds 1 for each real directory; the link is left out because is_directory() would follow it
    // and count the store twice.
    dirs += e.is_directory() && !e.is_symlink();
  }
  EXPECT_EQ(dirs, 1) << "one store directory, however often it was opened";
}

TEST_F(ParamsTest, WritesGoOnWhenTheLockCannotBeTaken) {
  Params p;
  // The lock is opened without following links.
  ASSERT_EQ(unlink((root() + "/.lock").c_str()), 0);
  // The link's target does not exist. An open that followed the link and created the file would
  // make "elsewhere", which the last check would find.
  ASSERT_EQ(symlink((env.tmp_dir() + "/elsewhere").c_str(), (root() + "/.lock").c_str()), 0);
  EXPECT_EQ(p.put("IsMetric", "1"), 0);
  EXPECT_EQ(p.get("IsMetric"), "1");
  EXPECT_EQ(p.remove("IsMetric"), 0);
  EXPECT_FALSE(util::file_exists(env.tmp_dir() + "/elsewhere"));
}

TEST_F(ParamsTest, BlockingGetWaitsForANonEmptyValue) {
  Params p;
  // The file exists but is empty, so a get that waited only for the file to appear would return
  // too early with "".
  ASSERT_EQ(p.put("CarParams", ""), 0);
  std::thread writer([&] {
    util::sleep_for(300);
    // The writer uses its own Params, as another process would, so the wake-up cannot depend on
    // state inside p.
    Params w;
    w.put("CarParams", "ready");
  });
  EXPECT_EQ(p.get("CarParams", true), "ready");
  writer.join();
}

std::atomic<int> g_previous_handler_calls{0};
// Gives the test a recognisable handler to find again afterwards. It also catches signals that
// arrive while get() has no handler installed, which would otherwise end the process.
void previous_handler(int) { g_previous_handler_calls++; }

// CarParams is never written here, so only a signal can end the blocking get, which must then
// return an empty string. Both signals are tried, and both start with previous_handler installed.
TEST_F(ParamsTest, BlockingGetStopsOnSignalAndRestoresHandlers) {
  struct sigaction sa = {}, old_int, old_term;
  sa.sa_handler = previous_handler;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, &old_int);
  sigaction(SIGTERM, &sa, &old_term);

  for (int sig : {SIGINT, SIGTERM}) {
    Params p;
    std::atomic<bool> done{false};
    // Repeated: the first signal may land before get() installs its handler.
    std::thread sender([&] {
      while (!done) {
        util::sleep_for(150);
        // The flag is checked again after the sleep, since get() may have returned meanwhile and
        // further signals would serve no purpose.
        if (!done) kill(getpid(), sig);
      }
    });
    EXPECT_EQ(p.get("CarParams", true), "");
    done = true;
    // Joined before the handler is inspected and before the original ones return, so no late
    // signal can meet the default action and end the test run.
    sender.join();

    struct sigaction now;
    // A null new action only queries the current one, so this reads what get() left behind.
    sigaction(sig, nullptr, &now);
    EXPECT_EQ(now.sa_handler, previous_handler);
  }
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGTERM, &old_term, nullptr);
}

TEST_F(ParamsTest, ClearAllByFlag) {
  Params p;
  // Written directly: this is about clearing, not about durable writes.
  auto fill = [&] {
    for (const auto &k : PARAM_KEYS) {
      // ASSERT returns from the lambda alone, not from the test, so after a failed write the test
      // goes on and the comparisons below fail too.
      ASSERT_EQ(util::write_file(p.getParamPath(k.name).c_str(), "v", 1, O_WRONLY | O_CREAT), 0);
    }
    ASSERT_EQ(util::write_file(p.getParamPath("NotInTable").c_str(), "v", 1, O_WRONLY | O_CREAT), 0);
  };
  // Only the names matter: all values are the same "v", which is not empty so that no key looks
  // unset.
  auto remaining = [&] {
    std::set<std::string> out;
    for (const auto &kv : p.readAll()) out.insert(kv.first);
    return out;
  };

  for (ParamKeyType type : {CLEAR_ON_MANAGER_START, CLEAR_ON_IGNITION_ON, CLEAR_ON_IGNITION_OFF, DONT_LOG}) {
    SCOPED_TRACE(type);
    fill();
    p.clearAll(type);
    // A key outside the table has no flags, so clearing by a flag must leave it alone.
    std::set<std::string> expected = {"NotInTable"};
    for (const auto &k : PARAM_KEYS) {
      // One shared bit is enough to be cleared, so a key with two clear flags goes on either
      // occasion. What stays is worked out from the table, not from Params.
      if (!(k.flags & type)) expected.insert(k.name);
    }
    EXPECT_EQ(remaining(), expected);
  }

  fill();
  p.clearAll(CLEAR_ON_IGNITION_ON);
  // 216 table keys and NotInTable make 217; the 12 keys with this flag go, which leaves 205.
  EXPECT_EQ(remaining().size(), 216u + 1 - 12);

  fill();
  p.clearAll(DONT_LOG);
  for (const char *secret : {"AccessToken", "SorveldEphemerisV3", "LiveTorqueParameters", "qx_nav_mapbox_token_sk"}) {
    EXPECT_EQ(remaining().count(secret), 0u) << secret;
  }

  fill();
  ASSERT_EQ(mkdir((store() + "/subdir").c_str(), 0700), 0);
  // Unlike a single flag, ALL also removes the key outside the table, but it leaves directories
  // standing.
  p.clearAll(ALL);
  EXPECT_TRUE(remaining().empty());
  EXPECT_TRUE(util::file_exists(store() + "/subdir"));
}

// The key list of the data file beside this test, in its order: name and
// flags as the table must have them.
std::vector<std::pair<std::string, uint32_t>> expected_keys() {
  static const std::map<std::string, uint32_t> flag_bits = {{"PERSISTENT", PERSISTENT},
                                                            {"CLEAR_ON_MANAGER_START", CLEAR_ON_MANAGER_START},
                                                            {"CLEAR_ON_IGNITION_ON", CLEAR_ON_IGNITION_ON},
                                                            {"CLEAR_ON_IGNITION_OFF", CLEAR_ON_IGNITION_OFF},
                                                            {"DONT_LOG", DONT_LOG}};
  std::vector<std::pair<std::string, uint32_t>> keys;
  std::istringstream in(util::read_file(PARAM_KEYS_FILE));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, flags, flag;
    fields >> name >> flags;
    uint32_t bits = 0;
    std::istringstream parts(flags);
    while (std::getline(parts, flag, '|')) {
      auto it = flag_bits.find(flag);
      // An unknown flag name is reported with its line and then left out of the bits. EXPECT is
      // needed because ASSERT does not compile in a function that returns a value.
      EXPECT_NE(it, flag_bits.end()) << line;
      if (it != flag_bits.end()) bits |= it->second;
    }
    keys.emplace_back(name, bits);
  }
  return keys;
}

// The table against the independent list: same names, same order, same flags.
TEST(ParamKeys, TableMatchesTheKeyList) {
  // Declared before p so that it is set up first and destroyed last; these tests have no fixture
  // to do it.
  TestEnv env;
  Params p;
  const auto expected = expected_keys();
  ASSERT_EQ(expected.size(), 216u) << PARAM_KEYS_FILE;
  // Must stop the test on a mismatch, because the loop uses the same index for both lists and
  // could run past the table.
  ASSERT_EQ(std::size(PARAM_KEYS), expected.size());
  for (size_t i = 0; i < expected.size(); i++) {
    const auto &[name, flags] = expected[i];
    EXPECT_EQ(PARAM_KEYS[i].name, name) << "entry " << i + 1;
    EXPECT_TRUE(p.checkKey(name)) << name;
    // Looks the key up by name, so this checks the lookup as well as the entry at position i.
    EXPECT_EQ(uint32_t(p.getKeyType(name)), flags) << name;
  }
}

TEST(ParamKeys, Table) {
  TestEnv env;
  Params p;
  std::set<std::string> names;
  std::map<uint32_t, int> combos;
  for (const auto &k : PARAM_KEYS) {
    names.insert(k.name);
    combos[k.flags]++;
    EXPECT_TRUE(p.checkKey(k.name)) << k.name;
    bool persistent = k.flags & PERSISTENT;
    bool clearable = k.flags & (CLEAR_ON_MANAGER_START | CLEAR_ON_IGNITION_ON | CLEAR_ON_IGNITION_OFF);
    // Exactly one of the two must hold: a key either persists or has at least one occasion on
    // which it is cleared.
    EXPECT_NE(persistent, clearable) << k.name;
  }
  EXPECT_EQ(names.size(), 216u) << "names are unique";
  auto all = p.allKeys();
  // Compared as sets because the order of allKeys() is not fixed here; the size check after it
  // rules out duplicates that a set would hide.
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), names);
  EXPECT_EQ(all.size(), 216u);

  // Six secret-holding keys carry DONT_LOG on top of PERSISTENT.
  EXPECT_EQ(combos, (std::map<uint32_t, int>{{2, 151}, {4, 39}, {12, 12}, {20, 5}, {34, 8}, {36, 1}}));

  EXPECT_EQ(p.getKeyType("AccessToken"), 36u);
  EXPECT_EQ(p.getKeyType("IsOffroad"), 4u);
  EXPECT_EQ(p.getKeyType("CarParams"), 12u);
  EXPECT_EQ(p.getKeyType("NavDestination"), 20u);
  EXPECT_EQ(p.getKeyType("qx_ui_speed"), 2u);
  // An unknown key has type 0, and names match by exact case. A lookup that inserted what it
  // missed, as operator[] of std::map does, would raise the count checked at the end.
  EXPECT_EQ(p.getKeyType("NoSuchKey"), 0u);
  EXPECT_FALSE(p.checkKey("NoSuchKey"));
  EXPECT_FALSE(p.checkKey("ismetric"));
  EXPECT_FALSE(p.checkKey("ISMETRIC"));
  EXPECT_FALSE(p.checkKey(""));
  EXPECT_EQ(p.allKeys().size(), 216u) << "lookups do not grow the table";
}

// Tokens and API keys must never reach a log.
TEST(ParamKeys, SecretsAreNotLogged) {
  auto contains = [](const std::string &s, const char *part) { return s.find(part) != std::string::npos; };
  int secrets = 0;
  for (const auto &k : PARAM_KEYS) {
    std::string name = k.name;
    // Matches parts of the name with exact case, so a secret whose name has none of these three
    // parts is not noticed here.
    bool secret = contains(name, "Token") || contains(name, "token") || contains(name, "_key");
    if (secret) {
      secrets++;
      EXPECT_TRUE(k.flags & DONT_LOG) << name;
    }
  }
  // The fixed count shows that the name test still finds keys, since with no match the loop would
  // pass without checking anything. Adding or renaming a matching key means changing this number.
  EXPECT_EQ(secrets, 7);
}

}  // namespace
