// Lists, reads, writes and removes the values of a parameter store.
//
//   params_tool [--dir ROOT] list
//   params_tool [--dir ROOT] get [--reveal] KEY
//   params_tool [--dir ROOT] put [--force] KEY VALUE     (VALUE "-": standard input)
//   params_tool [--dir ROOT] remove KEY
//   params_tool keys
//
// The root defaults to $LANVIK_PARAMS_DIR, else "/data/params"; the store
// inside it to $LANVIK_PREFIX, else "d". Values of keys marked DONT_LOG are
// printed only with --reveal. put refuses keys outside the key table unless
// --force is given. Exit status: 0 done, 1 failed or no value, 2 usage,
// 3 written but the store could not be synced (may not survive power loss).

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/params.h"
#include "common/util.h"

namespace {

int usage() {
  fprintf(stderr,
          "usage: params_tool [--dir ROOT] list\n"
          "       params_tool [--dir ROOT] get [--reveal] KEY\n"
          "       params_tool [--dir ROOT] put [--force] KEY VALUE|-\n"
          "       params_tool [--dir ROOT] remove KEY\n"
          "       params_tool keys\n");
  return 2;
}

std::string flag_names(uint32_t flags) {
  static const std::pair<uint32_t, const char *> names[] = {{PERSISTENT, "PERSISTENT"},
                                                            {CLEAR_ON_MANAGER_START, "CLEAR_ON_MANAGER_START"},
                                                            {CLEAR_ON_IGNITION_ON, "CLEAR_ON_IGNITION_ON"},
                                                            {CLEAR_ON_IGNITION_OFF, "CLEAR_ON_IGNITION_OFF"},
                                                            {DONT_LOG, "DONT_LOG"}};
  std::string out;
  for (const auto &[bit, name] : names) {
    if (flags & bit) out += (out.empty() ? "" : "|") + std::string(name);
  }
  return out.empty() ? "-" : out;
}

int cmd_keys() {
  for (const auto &k : PARAM_KEYS) printf("%s\t%s\n", k.name, flag_names(k.flags).c_str());
  return 0;
}

int cmd_list(const Params &p) {
  for (const auto &[key, value] : p.readAll()) {
    printf("%s\t%zu bytes\t%s\n", key.c_str(), value.size(), flag_names(p.getKeyType(key)).c_str());
  }
  return 0;
}

int cmd_get(const Params &p, const std::string &key, bool reveal) {
  if (p.getParamPath(key).empty()) {
    fprintf(stderr, "params_tool: invalid key\n");
    return 1;
  }
  if ((p.getKeyType(key) & DONT_LOG) && !reveal) {
    fprintf(stderr, "params_tool: %s holds a secret; add --reveal to print it\n", key.c_str());
    return 1;
  }
  std::string value = p.get(key);
  if (value.empty()) return 1;
  fwrite(value.data(), 1, value.size(), stdout);
  if (isatty(STDOUT_FILENO)) putchar('\n');
  return 0;
}

int cmd_put(Params &p, const std::string &key, const std::string &arg, bool force) {
  if (!p.checkKey(key) && !force) {
    fprintf(stderr, "params_tool: %s is not in the key table; add --force to write it anyway\n", key.c_str());
    return 1;
  }
  std::string value = arg;
  if (arg == "-") value.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  int r = p.put(key, value);
  if (r == PARAMS_NOT_DURABLE) {
    fprintf(stderr, "params_tool: %s written, but the store directory could not be synced\n", key.c_str());
    return 3;
  }
  if (r != PARAMS_OK) {
    fprintf(stderr, "params_tool: writing %s failed (%d)\n", key.c_str(), r);
    return 1;
  }
  return 0;
}

int cmd_remove(Params &p, const std::string &key) {
  int r = p.remove(key);
  if (r == PARAMS_NOT_DURABLE) {
    fprintf(stderr, "params_tool: %s removed, but the store directory could not be synced\n", key.c_str());
    return 3;
  }
  if (r != PARAMS_OK) {
    fprintf(stderr, "params_tool: %s has no value or could not be removed\n", key.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string root;
  bool reveal = false, force = false;
  std::vector<std::string> words;
  for (size_t i = 0; i < args.size(); i++) {
    if (args[i] == "--dir" && i + 1 < args.size()) {
      root = args[++i];
    } else if (args[i] == "--reveal") {
      reveal = true;
    } else if (args[i] == "--force") {
      force = true;
    } else if (args[i] == "-h" || args[i] == "--help") {
      usage();
      return 0;
    } else if (words.empty() && args[i].size() > 1 && args[i][0] == '-') {
      return usage();  // an unknown option (after the command, "-5" may be a value)
    } else {
      words.push_back(args[i]);
    }
  }
  if (words.empty()) return usage();
  const std::string &cmd = words[0];
  if (cmd != "keys" && cmd != "list" && cmd != "get" && cmd != "put" && cmd != "remove") return usage();
  if (cmd == "keys" && words.size() == 1) return cmd_keys();

  // Reading commands never create a store where there is none.
  std::string effective_root = !root.empty() ? root : util::getenv("LANVIK_PARAMS_DIR", "");
  if (effective_root.empty()) effective_root = "/data/params";
  if (cmd != "put" && !Params::storeExists(effective_root)) {
    fprintf(stderr, "params_tool: no parameter store at %s\n", effective_root.c_str());
    return 1;
  }

  try {
    Params p(effective_root);
    if (cmd == "list" && words.size() == 1) return cmd_list(p);
    if (cmd == "get" && words.size() == 2) return cmd_get(p, words[1], reveal);
    if (cmd == "put" && words.size() == 3) return cmd_put(p, words[1], words[2], force);
    if (cmd == "remove" && words.size() == 2) return cmd_remove(p, words[1]);
  } catch (const std::runtime_error &e) {
    fprintf(stderr, "params_tool: %s (%s)\n", e.what(), effective_root.c_str());
    return 1;
  }
  return usage();
}
