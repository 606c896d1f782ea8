// The address the network panel shows: the PC's from the interface list,
// checked in private network namespaces; the device's from ifconfig's text.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "system/hardware/dovra/device.h"

namespace {

// Runs `setup` (fixed commands) in a new user and network namespace, then
// the probe; returns what the probe printed.
std::string probeIn(const std::string &setup) {
  const std::string cmd = "unshare -rn /bin/sh -ec '" + setup + "\nexec \"$0\"' " IP_PROBE " 2>&1";
  FILE *p = popen(cmd.c_str(), "r");
  if (p == nullptr) return "popen failed";
  std::string out;
  std::array<char, 256> buf;
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  pclose(p);
  return out;
}

bool namespacesAllowed() { return system("unshare -rn true >/dev/null 2>&1") == 0; }

// A link of our own: a dummy interface, or one end of a veth pair where the
// kernel has no dummy driver.
std::string link(const std::string &name, const std::string &addr, bool up = true) {
  return "ip link add " + name + " type dummy 2>/dev/null || ip link add " + name + " type veth peer name " + name +
         "p\nip addr add " + addr + " dev " + name + "\n" + (up ? "ip link set " + name + " up\n" : "");
}

TEST(IpAddress, PcTakesWifiFirstElseTheFirstUpNonLoopbackAddress) {
  if (!namespacesAllowed()) GTEST_SKIP() << "this sandbox cannot make a user and network namespace (unshare -rn)";
  struct Case {
    const char *name;
    std::string setup;
    const char *expected;
  };
  const Case cases[] = {
      {"no interface", "true", "[]\n"},
      {"only loopback", "ip link set lo up", "[]\n"},
      {"one interface", link("eth7", "192.0.2.7/24"), "[192.0.2.7]\n"},
      {"interface down", link("eth7", "192.0.2.7/24", false), "[]\n"},
      {"Wi-Fi after wired", link("eth7", "198.51.100.9/24") + link("wlan0", "192.0.2.7/24"), "[192.0.2.7]\n"},
      {"two wired", link("eth7", "198.51.100.9/24") + link("eth8", "192.0.2.7/24"), "[198.51.100.9]\n"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(probeIn(c.setup), c.expected) << c.name;
  }
}

TEST(IpAddress, DeviceReadsIfconfigText) {
  struct Case {
    const char *output, *expected;
  };
  const Case cases[] = {
      {"wlan0 Link encap:Ethernet\n  inet addr:192.168.43.2  Bcast:192.168.43.255\n", "192.168.43.2"},
      {"", ""},
      {"wlan0: error fetching interface information: Device not found\n", ""},
      {"  inet addr:10.0.0.1", ""},  // no space after the address
  };
  for (const auto &c : cases) EXPECT_EQ(parse_ifconfig_address(c.output), c.expected) << c.output;
}

}  // namespace
