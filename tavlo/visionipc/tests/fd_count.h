#pragma once

#include <dirent.h>
#include <fcntl.h>

// Open descriptors of this process (the directory handle itself excluded).
inline int open_fd_count() {
  DIR *dir = opendir("/proc/self/fd");
  if (dir == nullptr) return -1;
  int n = 0;
  while (dirent *e = readdir(dir)) {
    if (e->d_name[0] != '.') n++;
  }
  closedir(dir);
  return n - 1;
}

inline bool is_cloexec(int fd) { return (fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0; }
