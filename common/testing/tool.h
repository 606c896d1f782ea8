#pragma once

// A program run by a test from a fresh process, with its standard output
// and error collected; killed when the object goes.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

extern char **environ;

// A tool run with its standard output and error collected.
class Tool {
 public:
  explicit Tool(std::vector<std::string> args) {
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<char *> argv;
    for (auto &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    out_fd_ = out[0];
    err_fd_ = err[0];
  }
  Tool(const Tool &) = delete;
  Tool &operator=(const Tool &) = delete;
  ~Tool() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(out_fd_);
    close(err_fd_);
  }

  // Collects output until the tool exits (or the time is up, then it is
  // killed). Returns its exit code, -1 when it had to be killed.
  int finish(int timeout_ms = 15000) {
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    bool out_open = true, err_open = true;
    while ((out_open || err_open) && Clock::now() < deadline) {
      pollfd fds[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
      if (::poll(fds, 2, 100) <= 0) continue;
      out_open = drain(out_fd_, fds[0].revents, &out) && out_open;
      err_open = drain(err_fd_, fds[1].revents, &err) && err_open;
    }
    if (out_open || err_open) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
      return -1;
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Collects output while the tool runs until `text` appears in its
  // standard output or error; false when the time is up or it ended first.
  bool wait_for_output(const std::string &text, int timeout_ms = 15000) {
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (out.find(text) == std::string::npos && err.find(text) == std::string::npos) {
      if (Clock::now() >= deadline) return false;
      pollfd fds[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
      if (::poll(fds, 2, 50) <= 0) continue;
      const bool out_open = drain(out_fd_, fds[0].revents, &out);
      const bool err_open = drain(err_fd_, fds[1].revents, &err);
      if (!out_open && !err_open) return out.find(text) != std::string::npos || err.find(text) != std::string::npos;
    }
    return true;
  }

  // Sends a signal to the running tool.
  void signal(int sig) {
    if (pid_ > 0) ::kill(pid_, sig);
  }

  std::string out, err;

 private:
  static bool drain(int fd, short revents, std::string *into) {
    if (!(revents & (POLLIN | POLLHUP))) return true;
    char buf[4096];
    ssize_t n = read(fd, buf, sizeof(buf));
    if (n <= 0) return false;
    into->append(buf, size_t(n));
    return true;
  }
  pid_t pid_ = -1;
  int out_fd_ = -1, err_fd_ = -1;
};
