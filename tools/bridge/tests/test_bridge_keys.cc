// Key files and arguments as users meet them: keygen's files and modes,
// key files others may read refused, a network address without keys
// refused with the way to make them, clear errors for bad arguments.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/testing/test_env.h"
#include "common/testing/tool.h"

namespace {

// Runs the bridge program as a child process with real command lines and judges it by exit status,
// printed text and the files it leaves. Both tests go through run(), which waits for the process
// to end, so files made by one call are ready for the next. Each test works in the directory its
// own fixture object got from env, and the key pairs made there by keygen are the input of the
// later runs.
class BridgeKeys : public ::testing::Test {
 protected:
  TestEnv env;
  // Must stay declared after env: members are initialised in declaration order, and this one calls
  // env.
  std::string dir = env.tmp_dir();
  int run(std::vector<std::string> args, std::string *output = nullptr) {
    args.insert(args.begin(), BRIDGE);
    Tool t(args);
    const int status = t.finish();
    // Standard output comes first, then errors, so a check finds its text whichever stream carried
    // it. The old content is replaced, not extended.
    if (output != nullptr) *output = t.out + t.err;
    return status;
  }
};

TEST_F(BridgeKeys, KeygenWritesPrivateFilesOnce) {
  std::string out;
  ASSERT_EQ(run({"keygen", dir + "/car"}, &out), 0) << out;
  for (const char *ext : {".key", ".pub"}) {
    struct stat st;
    ASSERT_EQ(stat((dir + "/car" + ext).c_str(), &st), 0);
    // The mask drops the file type bits of st_mode; the public half is held to the same 0600 as
    // the secret one.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << ext;
  }
  std::ifstream pub(dir + "/car.pub");
  std::string key;
  // Reads up to the first white space, so a trailing newline does not count toward the length.
  pub >> key;
  EXPECT_EQ(key.size(), 40u);
  // Never over an existing pair.
  EXPECT_NE(run({"keygen", dir + "/car"}, &out), 0);
  // The second run replaced out, so this name comes from the refusal.
  EXPECT_NE(out.find("car.key"), std::string::npos) << out;
}

TEST_F(BridgeKeys, RefusesWhatIsNotSafeOrNotRight) {
  ASSERT_EQ(run({"keygen", dir + "/car"}), 0);
  ASSERT_EQ(run({"keygen", dir + "/laptop"}), 0);
  const std::string key = dir + "/car.key", pub = dir + "/car.pub", allowed = dir + "/laptop.pub";
  const std::string garbage = dir + "/garbage";
  // The temporary stream closes at the end of this statement, so the text is on disk before any
  // run reads it.
  std::ofstream(garbage) << "not a key\n";
  // With a private mode, the garbage cases can fail only on content.
  chmod(garbage.c_str(), 0600);
  struct Case {
    const char *what;
    mode_t key_mode, allowed_mode;
    std::vector<std::string> args;
    int status;
    const char *says;
  };
  const std::vector<Case> cases = {
      {"a secret key the group can read",
       0640,
       0600,
       {"serve", "--key", key, "--allowed-keys", allowed},
       2,
       "chmod 600"},
      {"a secret key others can read", 0604, 0600, {"serve", "--key", key, "--allowed-keys", allowed}, 2, "chmod 600"},
      {"a key list others may change", 0600, 0666, {"serve", "--key", key, "--allowed-keys", allowed}, 2, "go-w"},
      {"a laptop key others can read",
       0644,
       0600,
       {"follow", "127.0.0.1", "--key", key, "--server-key", pub},
       2,
       "chmod 600"},
      {"no key in the file", 0600, 0600, {"serve", "--key", garbage, "--allowed-keys", allowed}, 2, "keygen"},
      {"a key list of garbage", 0600, 0600, {"serve", "--key", key, "--allowed-keys", garbage}, 2, "not a public key"},
      {"a key without a list", 0600, 0600, {"serve", "--key", key}, 2, "go together"},
      {"a network address without keys", 0600, 0600, {"serve", "--bind", "0.0.0.0"}, 1, "bridge keygen"},
      {"following a network host without keys", 0600, 0600, {"follow", "192.0.2.1"}, 1, "bridge keygen"},
      {"a bad port", 0600, 0600, {"serve", "--bind", "127.0.0.1:99999"}, 2, "port"},
      {"an endpoint instead of an address", 0600, 0600, {"follow", "tcp://127.0.0.1"}, 2, "not a host"},
      {"an unknown service", 0600, 0600, {"serve", "--services", "carState,nope"}, 2, "\"nope\""},
      {"a back-channel service sent forward", 0600, 0600, {"serve", "--services", "userFlag"}, 1, "travels from"},
      {"no command", 0600, 0600, {}, 2, "usage"},
      {"an unknown command", 0600, 0600, {"listen"}, 2, "usage"},
      {"follow without a host", 0600, 0600, {"follow"}, 2, "usage"},
  };
  for (const Case &c : cases) {
    // Set anew for every case, since modes persist: the 0666 list of the third case is back at
    // 0600 for the fourth.
    chmod(key.c_str(), c.key_mode);
    chmod(allowed.c_str(), c.allowed_mode);
    std::string out;
    EXPECT_EQ(run(c.args, &out), c.status) << c.what << ": " << out;
    EXPECT_NE(out.find(c.says), std::string::npos) << c.what << ": " << out;
  }
  std::string out;
  EXPECT_EQ(run({"--help"}, &out), 0);
  EXPECT_NE(out.find("keygen NAME"), std::string::npos);
}

}  // namespace
