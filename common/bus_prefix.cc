/*
 * Reads LANVIK_PREFIX afresh on each call and lets through only an empty value or one that passes
 * the length and character check.
 */
#include "common/bus_prefix.h"

#include <cstdio>
#include <cstdlib>

bool bus_prefix_valid(const std::string &prefix) {
  if (prefix.empty() || prefix.size() > 64) return false;
  for (char c : prefix) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string bus_prefix() {
  const char *env = std::getenv("LANVIK_PREFIX");
  std::string prefix = env ? env : "";
  // The check refuses an empty string, so the unset case must be accepted before it.
  if (prefix.empty() || bus_prefix_valid(prefix)) return prefix;
  std::fprintf(stderr,
               "LANVIK_PREFIX \"%s\" is not usable: it must be 1 to 64 letters, digits, '_' or '-' (or unset)\n",
               prefix.c_str());
  std::exit(1);
}
