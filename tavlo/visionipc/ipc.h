#pragma once

#include <cstddef>
#include <string>

// Control-socket helpers: UNIX-domain sequenced-packet sockets carrying one
// request or reply per message, with descriptors passed alongside.
//
// Every socket and every received descriptor is close-on-exec. Both ends
// check that the peer runs as the same user (SO_PEERCRED), and the socket
// lives in the private bus directory when LANVIK_PREFIX is set.

// Send and receive timeout of a connected control socket, milliseconds.
constexpr int IPC_TIMEOUT_MS = 1000;

// The control socket path of a server: "/tmp/visionipc_<name>", or
// "/dev/shm/<LANVIK_PREFIX>/visionipc_<name>" when the prefix is set (see
// bus_prefix() for the prefix's rule). The name must be 1 to 64 letters,
// digits, '_' or '-'; an empty string is returned otherwise.
std::string ipc_socket_path(const std::string &name);

// Connects to a listening control socket, checks the peer's user and sets
// IPC_TIMEOUT_MS send and receive timeouts. Returns the descriptor or -1.
int ipc_connect(const char *socket_path);
// Removes a stale socket file, binds and listens (backlog 3). Returns the
// listening descriptor or -1.
int ipc_bind(const char *socket_path);
// Accepts one pending connection, refusing peers of another user, and sets
// IPC_TIMEOUT_MS send and receive timeouts. Returns the descriptor or -1.
int ipc_accept(int listen_fd);
// True when the peer of a connected UNIX socket runs as our effective user.
bool ipc_peer_is_same_user(int fd);

// Sends (send = true) buf with num_fds descriptors from fds, or receives one
// message of at most buf_size bytes with at most num_fds descriptors into fds
// (their count in *out_num_fds). Returns the bytes sent or received, or -1.
// A received message that was truncated, or that carries more descriptors
// than allowed or a malformed control block, has its descriptors closed and
// yields -1.
int ipc_sendrecv_with_fds(bool send, int fd, void *buf, size_t buf_size, int *fds, int num_fds, int *out_num_fds);
