#pragma once

#include <QRect>
#include <optional>
#include <vector>

// Where the driver camera preview draws what: pure geometry from the scene's
// size and driverState's values as they arrive, whatever they hold.

// The 4:3 camera area at full height, centred in a w x h scene.
QRect driverCameraArea(int w, int h);
// The strip of the area on the driver's side, half the height wide.
QRect driverStrip(const QRect &area, bool rhd);

// The face box's opacity for a spread of the face's orientation estimate:
// 178 up to 0.08, fading to 0 at 0.18.
int faceAlpha(float face_std);

struct FaceBox {
  QRect rect;
  int alpha;
};
// The face box in a scene of height h with the given strip, or nullopt when
// no face is detected. Lists shorter than two entries and values that are
// not finite mean no face; the centre is clamped to bounds before it
// becomes an int.
std::optional<FaceBox> faceBox(float face_prob, const std::vector<float> &position,
                               const std::vector<float> &orientation_std, bool rhd, int h, const QRect &strip,
                               const QRect &bounds);
