// Prints the address the PC backend finds, for the tests that run it inside
// a private network namespace.
#include <cstdio>

#include "system/hardware/pc/hardware_pc.h"

int main() {
  HardwarePC pc;
  std::printf("[%s]\n", pc.get_ip_address().c_str());
  return 0;
}
