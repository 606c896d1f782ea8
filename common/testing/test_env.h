#pragma once

#include "common/private_env.h"

// Tests run on a private bus prefix and store (see PrivateEnv).
using TestEnv = PrivateEnv;

// How many times larger the stress and crash tests run: the value of
// LANVIK_STRESS_SCALE (a whole number from 1 to 100000), else 1. The tests
// check the same things at every scale; CI runs them at 1.
int stress_scale();
