// Control-socket helpers: descriptor passing, socket paths, peer checks.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common/testing/test_env.h"
#include "tavlo/visionipc/ipc.h"
#include "tavlo/visionipc/tests/fd_count.h"

namespace {

class IpcPair : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sv), 0); }
  void TearDown() override {
    close(sv[0]);
    close(sv[1]);
  }
  // Sends `size` bytes with n fresh pipe ends attached.
  void send_with_pipes(size_t size, int n) {
    std::string payload(size, 'x');
    int fds[8];
    for (int i = 0; i < n; i += 2) {
      int p[2];
      ASSERT_EQ(pipe2(p, O_CLOEXEC), 0);
      fds[i] = p[0];
      fds[i + 1] = p[1];
    }
    ASSERT_EQ(ipc_sendrecv_with_fds(true, sv[0], payload.data(), size, fds, n, nullptr), static_cast<int>(size));
    for (int i = 0; i < n; i++) close(fds[i]);
  }
  int sv[2];
};

TEST_F(IpcPair, DescriptorsArriveCloseOnExecAndWork) {
  int before = open_fd_count();
  send_with_pipes(152, 4);
  char buf[256];
  int fds[8] = {};
  int n = -1;
  ASSERT_EQ(ipc_sendrecv_with_fds(false, sv[1], buf, sizeof(buf), fds, 8, &n), 152);
  ASSERT_EQ(n, 4);
  for (int i = 0; i < n; i++) EXPECT_TRUE(is_cloexec(fds[i]));
  // fds[0], fds[1] are the two ends of one pipe.
  char c = 'k';
  ASSERT_EQ(write(fds[1], &c, 1), 1);
  c = 0;
  ASSERT_EQ(read(fds[0], &c, 1), 1);
  EXPECT_EQ(c, 'k');
  for (int i = 0; i < n; i++) close(fds[i]);
  EXPECT_EQ(open_fd_count(), before);
}

TEST_F(IpcPair, MessageWithoutDescriptorsCountsZero) {
  int32_t value = 7;
  ASSERT_EQ(ipc_sendrecv_with_fds(true, sv[0], &value, sizeof(value), nullptr, 0, nullptr), 4);
  int32_t got = 0;
  int fds[2];
  int n = -1;
  ASSERT_EQ(ipc_sendrecv_with_fds(false, sv[1], &got, sizeof(got), fds, 2, &n), 4);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(got, 7);
}

// A refused message must not leave any of its descriptors open here.
TEST_F(IpcPair, RefusedMessagesCloseWhatTheyBrought) {
  struct Case {
    const char *what;
    size_t send_size;
    int send_fds;
    size_t recv_size;
    int recv_fds;
  };
  const Case cases[] = {
      {"more descriptors than allowed", 16, 4, 64, 2},
      {"descriptors when none allowed", 16, 2, 64, 0},
      {"truncated data", 64, 2, 16, 2},
  };
  for (const Case &c : cases) {
    int before = open_fd_count();
    send_with_pipes(c.send_size, c.send_fds);
    char buf[64];
    int fds[8];
    int n = -1;
    EXPECT_EQ(ipc_sendrecv_with_fds(false, sv[1], buf, c.recv_size, fds, c.recv_fds, &n), -1) << c.what;
    EXPECT_EQ(open_fd_count(), before) << c.what;
  }
}

TEST(IpcPath, FollowsTheBusPrefixAndRefusesOddNames) {
  const char *saved = getenv("LANVIK_PREFIX");
  std::string saved_value = saved ? saved : "";
  unsetenv("LANVIK_PREFIX");
  EXPECT_EQ(ipc_socket_path("camerad"), "/tmp/visionipc_camerad");
  setenv("LANVIK_PREFIX", "lvtest_1", 1);
  EXPECT_EQ(ipc_socket_path("camerad"), "/dev/shm/lvtest_1/visionipc_camerad");
  for (const char *bad : {"", "../x", "a/b", "cam rad", "x\n"}) {
    EXPECT_EQ(ipc_socket_path(bad), "") << bad;
  }
  EXPECT_EQ(ipc_socket_path(std::string(65, 'a')), "");
  if (saved) {
    setenv("LANVIK_PREFIX", saved_value.c_str(), 1);
  } else {
    unsetenv("LANVIK_PREFIX");
  }
}

TEST(IpcSocket, ConnectBindAccept) {
  TestEnv env;
  std::string path = ipc_socket_path("ipctest");
  EXPECT_EQ(ipc_connect(path.c_str()), -1);
  int before = open_fd_count();

  int listen_fd = ipc_bind(path.c_str());
  ASSERT_GE(listen_fd, 0);
  EXPECT_TRUE(is_cloexec(listen_fd));
  int client = ipc_connect(path.c_str());
  ASSERT_GE(client, 0);
  EXPECT_TRUE(is_cloexec(client));
  int server = ipc_accept(listen_fd);
  ASSERT_GE(server, 0);
  EXPECT_TRUE(is_cloexec(server));
  EXPECT_TRUE(ipc_peer_is_same_user(server));

  // The reply wait of a client is bounded.
  char buf[4];
  int n = 0;
  EXPECT_EQ(ipc_sendrecv_with_fds(false, client, buf, sizeof(buf), nullptr, 0, &n), -1);

  // A second bind replaces a stale socket file.
  close(listen_fd);
  listen_fd = ipc_bind(path.c_str());
  EXPECT_GE(listen_fd, 0);
  for (int fd : {listen_fd, client, server}) close(fd);
  EXPECT_EQ(open_fd_count(), before);
}

// Both ends refuse a peer of another user. Needs root to run a child as
// another user.
TEST(IpcSocket, PeersOfAnotherUserAreRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to switch users";
  TestEnv env;
  // A directory the other user can reach, inside our private one.
  std::string dir = env.tmp_dir() + "/open";
  ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
  chmod(env.tmp_dir().c_str(), 0755);
  std::string path = dir + "/ctl";
  int listen_fd = ipc_bind(path.c_str());
  ASSERT_GE(listen_fd, 0);
  chmod(path.c_str(), 0777);

  pid_t pid = fork();
  if (pid == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    // The server runs as root: the client side refuses it.
    _exit(ipc_connect(path.c_str()) == -1 ? 0 : 1);
  }
  // The server side sees a connection from uid 65534 and refuses it.
  EXPECT_EQ(ipc_accept(listen_fd), -1);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  close(listen_fd);
}

}  // namespace
