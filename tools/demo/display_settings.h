#pragma once

#include "common/params.h"
#include "tools/demo/messages.h"

// The demo plays the process that turns the store's display and profile
// settings into quarvexConf: the road view's overlays follow the settings
// as a user sets them.

// Writes the demo's default for each display and profile key that is not
// set yet; keys already set are left as they are.
void write_display_defaults(Params &params);
// Reads the display switches and the two profiles into opt. A profile that
// is not 0, 1 or 2 reads as 1.
void read_display_settings(Params &params, FeedOptions *opt);
