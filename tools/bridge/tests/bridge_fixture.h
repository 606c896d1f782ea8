#pragma once

// Both ends of the bridge on loopback, each on a bus prefix and parameter
// store of its own (the car's and the laptop's), started as users start
// them.

#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "common/private_env.h"
#include "common/testing/tool.h"

// Makes env the process's bus prefix and store: sockets and camera clients
// created from here on belong to that side.
inline void use_side(const PrivateEnv &env) {
  setenv("LANVIK_PREFIX", env.prefix().c_str(), 1);
  setenv("LANVIK_PARAMS_DIR", (env.tmp_dir() + "/params").c_str(), 1);
}

// A program started on one side.
inline std::unique_ptr<Tool> start_on(const PrivateEnv &env, std::vector<std::string> args) {
  use_side(env);
  return std::make_unique<Tool>(std::move(args));
}

// The port a car end reported it listens on; 0 when it did not say.
inline int listening_port(const Tool &serve) {
  std::smatch m;
  static const std::regex re("listening on tcp://[^ ]*:([0-9]+)");
  if (!std::regex_search(serve.err, m, re)) return 0;
  return std::atoi(m[1].str().c_str());
}

// The follower's last count of a kind: "N messages (M missed)" and so on.
inline long last_count(const std::string &text, const std::string &what) {
  std::smatch m;
  const std::regex re("([0-9]+) " + what);
  long v = -1;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    v = std::atol((*it)[1].str().c_str());
  return v;
}
