#pragma once

// Processes a benchmark starts and measures: spawn, CPU time, stop.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

// user + system time of a process in seconds, or -1.
inline double cpu_seconds(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(f, line)) return -1;
  // Fields after the command name, which may hold spaces, in parentheses.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; i++) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return double(utime + stime) / sysconf(_SC_CLK_TCK);
}

// Standard output and error go to out_fd when it is given.
inline pid_t spawn(const std::vector<std::string> &args, int out_fd = -1) {
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  if (out_fd >= 0) {
    posix_spawn_file_actions_adddup2(&fa, out_fd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&fa, out_fd, STDERR_FILENO);
  }
  std::vector<char *> argv;
  for (const auto &a : args) argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

// SIGTERM, then SIGKILL after 5 s.
inline void stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 50; i++) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// The build directory a benchmark program lives in (build/bench/NAME), for
// the tools it starts; empty when it cannot be told.
inline std::string bench_build_dir() {
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
  if (n <= 0) return "";
  return std::filesystem::path(std::string(exe, size_t(n))).parent_path().parent_path();
}

// Takes "--seconds N" (at least min_seconds) out of the arguments; the rest
// stay in *rest for Google Benchmark.
inline int bench_seconds_arg(int argc, char **argv, int seconds, int min_seconds, std::vector<char *> *rest) {
  rest->assign(argv, argv + 1);
  for (int i = 1; i < argc; i++) {
    if (std::string(argv[i]) == "--seconds" && i + 1 < argc) {
      seconds = std::max(min_seconds, std::atoi(argv[++i]));
    } else {
      rest->push_back(argv[i]);
    }
  }
  return seconds;
}
