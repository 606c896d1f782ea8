#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Resident set size of this process in MB (VmRSS), or -1.
inline double resident_mb() {
  FILE *f = std::fopen("/proc/self/status", "r");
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
