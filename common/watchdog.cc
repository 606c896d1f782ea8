#include "common/watchdog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "common/bus_prefix.h"
#include "common/util.h"

std::string watchdog_path() {
  // Built on every kick from the current pid, so a forked child never
  // writes into its parent's heartbeat.
  std::string path = "/dev/shm/";
  std::string prefix = bus_prefix();
  if (!prefix.empty()) path += prefix + "/";
  return path + "wd_" + std::to_string(getpid());
}

bool watchdog_kick(uint64_t ts) {
  // Not truncated: the value is overwritten in place. /dev/shm is shared by
  // every user, so a planted link is never followed.
  std::string path = watchdog_path();
  return util::write_file(path.c_str(), &ts, sizeof(ts), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0664) == 0;
}
