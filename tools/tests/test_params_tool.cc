/*
 * Runs the params command-line tool as a child process and checks its output, its exit codes and
 * its effect on the store. Every test makes a TestEnv first, so the tool and Params() meet in the
 * same store unless a root is named, and what one side writes the other can read back. The codes
 * tested follow one pattern: 0 for done, 1 for a refusal or nothing found, 2 for a malformed
 * command line.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "common/util.h"

namespace {

struct ToolResult {
  std::string out;
  int code;
};

ToolResult tool(std::vector<std::string> args) {
  args.insert(args.begin(), PARAMS_TOOL);
  int status = -1;
  ToolResult r;
  r.out = util::check_output_args(args, &status);
  // A run that did not end by exiting, such as one killed by a signal, gives -1, which matches
  // none of the codes the tests expect.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(ParamsTool, PutGetListRemove) {
  TestEnv env;  // the tool finds the store through LANVIK_PARAMS_DIR
  EXPECT_EQ(tool({"list"}).code, 1) << "no store yet, and list does not make one";

  EXPECT_EQ(tool({"put", "IsMetric", "1"}).code, 0);
  EXPECT_EQ(tool({"put", "LanguageSetting", "main_de"}).code, 0);
  EXPECT_EQ(Params().get("LanguageSetting"), "main_de");

  ToolResult got = tool({"get", "LanguageSetting"});
  EXPECT_EQ(got.code, 0);
  EXPECT_EQ(got.out, "main_de");
  EXPECT_EQ(tool({"get", "DongleId"}).code, 1) << "no value";

  ToolResult listed = tool({"list"});
  EXPECT_EQ(listed.code, 0);
  EXPECT_EQ(listed.out, "IsMetric\t1 bytes\tPERSISTENT\nLanguageSetting\t7 bytes\tPERSISTENT\n");

  EXPECT_EQ(tool({"remove", "IsMetric"}).code, 0);
  // The first remove took the key away, so the same command now fails.
  EXPECT_EQ(tool({"remove", "IsMetric"}).code, 1);
  EXPECT_EQ(Params().get("IsMetric"), "");
}

TEST(ParamsTool, ValueFromStandardInputAndExplicitRoot) {
  TestEnv env;
  const std::string root = env.tmp_dir() + "/elsewhere";
  int status = -1;
  // The shell takes the two arguments after the script as $0 and $1, so the paths need no quoting
  // of their own. A pipeline's status is that of its last command, here the tool.
  util::check_output_args({"sh", "-c", "printf 'a\\000b' | \"$0\" --dir \"$1\" put CarParams -", PARAMS_TOOL, root},
                          &status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The length 3 is needed: built from the literal alone, the string would end at the zero byte
  // and hold just "a".
  EXPECT_EQ(Params(root).get("CarParams"), std::string("a\0b", 3));
  EXPECT_EQ(tool({"--dir", root, "get", "CarParams"}).out, std::string("a\0b", 3));
}

TEST(ParamsTool, RefusesWhatItShould) {
  TestEnv env;
  Params p;
  ASSERT_EQ(p.put("AccessToken", "s3cret"), 0);

  ToolResult secret = tool({"get", "AccessToken"});
  EXPECT_EQ(secret.code, 1);
  EXPECT_EQ(secret.out.find("s3cret"), std::string::npos);
  EXPECT_EQ(tool({"list"}).out.find("s3cret"), std::string::npos);
  EXPECT_EQ(tool({"get", "--reveal", "AccessToken"}).out, "s3cret");

  EXPECT_EQ(tool({"put", "NoSuchKey", "x"}).code, 1);
  EXPECT_EQ(p.get("NoSuchKey"), "");
  EXPECT_EQ(tool({"put", "--force", "NoSuchKey", "x"}).code, 0);
  EXPECT_EQ(p.get("NoSuchKey"), "x");

  // As path components these do not name a plain file in the store's directory, so even --force,
  // which lets an unknown key through, must not admit them.
  for (const char *bad : {"..", "a/b", "."}) {
    EXPECT_EQ(tool({"put", "--force", bad, "x"}).code, 1) << bad;
    EXPECT_EQ(tool({"get", bad}).code, 1) << bad;
    EXPECT_EQ(tool({"remove", bad}).code, 1) << bad;
  }
  EXPECT_EQ(tool({}).code, 2);
  EXPECT_EQ(tool({"frobnicate"}).code, 2);
  EXPECT_EQ(tool({"get"}).code, 2);
}

// Pointed at a directory without a store, the reading commands report that
// there is none and leave the directory as it was.
TEST(ParamsTool, ReadingCommandsNeverCreateAStore) {
  TestEnv env;
  const std::string root = env.tmp_dir() + "/plain";
  ASSERT_EQ(mkdir(root.c_str(), 0700), 0);
  const std::vector<std::vector<std::string>> commands = {{"list"}, {"get", "IsMetric"}, {"remove", "IsMetric"}};
  for (const auto &cmd : commands) {
    SCOPED_TRACE(cmd[0]);
    std::vector<std::string> args = {"--dir", root};
    args.insert(args.end(), cmd.begin(), cmd.end());
    EXPECT_EQ(tool(args).code, 1);
    // Checked after each command, since all three share the directory and the trace then names the
    // one that wrote to it.
    EXPECT_TRUE(std::filesystem::is_empty(root));
  }
}

// A relative --dir works like an absolute one, from the current directory.
TEST(ParamsTool, RelativeRoot) {
  TestEnv env;
  const std::string cwd = std::filesystem::current_path();
  ASSERT_EQ(chdir(env.tmp_dir().c_str()), 0);
  EXPECT_EQ(tool({"--dir", "relstore", "put", "IsMetric", "1"}).code, 0);
  // Unlike the first put, this one meets an existing store, and the get below must see 0, not 1.
  EXPECT_EQ(tool({"--dir", "relstore", "put", "IsMetric", "0"}).code, 0);
  ToolResult got = tool({"--dir", "relstore", "get", "IsMetric"});
  // The working directory belongs to the whole process, so it is restored before the results are
  // checked.
  ASSERT_EQ(chdir(cwd.c_str()), 0);
  EXPECT_EQ(got.code, 0);
  EXPECT_EQ(got.out, "0");
  EXPECT_EQ(Params(env.tmp_dir() + "/relstore").get("IsMetric"), "0");
}

TEST(ParamsTool, KeysListsTheTable) {
  TestEnv env;
  ToolResult keys = tool({"keys"});
  EXPECT_EQ(keys.code, 0);
  // One line per key: adding a key to the table or removing one changes this number.
  EXPECT_EQ(std::count(keys.out.begin(), keys.out.end(), '\n'), 216);
  EXPECT_NE(keys.out.find("AccessToken\tCLEAR_ON_MANAGER_START|DONT_LOG\n"), std::string::npos);
}

}  // namespace
