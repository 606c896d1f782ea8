#pragma once

// Makes the parameter store refuse writes on demand: while g_refuse_writes
// is set, value files fail to sync, so nothing is renamed into place (what a
// read-only or full store does to a write). Replaces fsync for the whole
// test program: include it from one file of the program only.

#include <errno.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

static bool g_refuse_writes = false;

extern "C" int fsync(int fd) {
  struct stat st;
  if (g_refuse_writes && fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode)) {
    errno = EROFS;
    return -1;
  }
  return int(syscall(SYS_fsync, fd));
}
