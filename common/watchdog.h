#pragma once

#include <cstdint>
#include <string>

// The process supervisor reads each process's heartbeat file to find hung
// processes. The file is "/dev/shm/wd_<pid>", or "/dev/shm/<LANVIK_PREFIX>/wd_<pid>"
// when LANVIK_PREFIX is set. It holds the 8 bytes of the last kick's value
// (native byte order), rewritten in place.
std::string watchdog_path();

// Writes ts (normally nanos_since_boot(), 0 before a deliberate restart).
// True when all 8 bytes were written; callers may ignore the result.
bool watchdog_kick(uint64_t ts);
