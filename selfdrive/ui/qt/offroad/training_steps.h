#pragma once

#include <QRect>
#include <vector>

// The training guide's steps: where each picture's tap target is, on both
// panel widths, and what the picture teaches. The guide's widget reads the
// targets from here and the build draws the pictures from the same table,
// so a target is always drawn where the widget listens for it.

// Pictures step0 .. step18; the last one finishes (or restarts) the guide.
constexpr int TRAINING_PICTURES = 19;
// The step that asks whether to record the driver camera, and its "yes"
// half (the same on both widths).
constexpr int TRAINING_RECORD_STEP = 9;
const QRect TRAINING_RECORD_YES(707, 804, 531, 164);

// The right-hand strip that continues on the steps without a target of
// their own.
const QRect CONTINUE_STANDARD(1620, 0, 300, 1080);
const QRect CONTINUE_WIDE(1840, 0, 320, 1080);

// The panel width the wide table is for; every other width uses the standard one.
constexpr int TRAINING_WIDE_WIDTH = 2160;

// Tap regions: entry i advances from step i; the last entry (one more than
// the pictures) is the final step's "restart" region.
const std::vector<QRect> &trainingRectsStandard();
const std::vector<QRect> &trainingRectsWide();

// What a picture shows, for the build's picture generator.
struct TrainingContent {
  const char *title;
  const char *body;
  const char *target;  // the label drawn on the tap target; nullptr: the continue strip
};
const TrainingContent &trainingContent(int step);
