#pragma once

#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Resident set size in MB (VmRSS) of this process, or of process pid; -1
// when it cannot be read.
inline double resident_mb(pid_t pid = 0) {
  const std::string path = pid > 0 ? "/proc/" + std::to_string(pid) + "/status" : "/proc/self/status";
  FILE *f = std::fopen(path.c_str(), "r");
  if (f == nullptr) return -1;
  char line[256];
  double kb = -1;
  while (std::fgets(line, sizeof(line), f)) {
    if (std::strncmp(line, "VmRSS:", 6) == 0) {
      kb = std::atof(line + 6);
      break;
    }
  }
  std::fclose(f);
  return kb < 0 ? -1 : kb / 1024.0;
}
