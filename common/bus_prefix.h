#pragma once

#include <string>

// LANVIK_PREFIX gives a process a private namespace: bus queues, watchdog
// files and camera sockets under "/dev/shm/<prefix>/", and the parameter
// store behind the link "<root>/<prefix>". Every user reads it through
// bus_prefix(), so one rule holds for all of them.
//
// The value becomes one path component in shared directories: 1 to 64
// letters, digits, '_' or '-'.
bool bus_prefix_valid(const std::string &prefix);

// The prefix; empty when LANVIK_PREFIX is unset or empty. Any other value
// that breaks the rule ends the process (status 1) with a message naming
// the variable on standard error: a bus, store and camera that each treated
// it differently would leave the process half connected.
std::string bus_prefix();
