/*
 * Reads the stress multiplier from the environment; unset, malformed or out-of-range text gives 1.
 */
#include "common/testing/test_env.h"

#include <cstdlib>

int stress_scale() {
  const char *env = getenv("LANVIK_STRESS_SCALE");
  if (env == nullptr || *env == '\0') return 1;
  char *end = nullptr;
  long v = strtol(env, &end, 10);
  return (*end == '\0' && v >= 1 && v <= 100000) ? int(v) : 1;
}
