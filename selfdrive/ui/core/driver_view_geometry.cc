#include "selfdrive/ui/core/driver_view_geometry.h"

#include <algorithm>
#include <cmath>

QRect driverCameraArea(int w, int h) {
  const int width = 4 * h / 3;
  return QRect((w - 1) / 2 - 4 * h / 6, 0, width, h);
}

QRect driverStrip(const QRect &area, bool rhd) {
  const int h = area.height();
  return QRect(rhd ? area.right() - h / 2 : area.left(), 0, h / 2, h);
}

int faceAlpha(float face_std) {
  return face_std > 0.08f ? int(255 * std::max(0.0f, 0.7f - 7 * (face_std - 0.08f))) : 178;
}

std::optional<FaceBox> faceBox(float face_prob, const std::vector<float> &position,
                               const std::vector<float> &orientation_std, bool rhd, int h, const QRect &strip,
                               const QRect &bounds) {
  if (!(face_prob > 0.5f) || position.size() < 2 || orientation_std.size() < 2) return std::nullopt;
  const float face_x = position[0], face_y = position[1];
  const float face_std = std::max(orientation_std[0], orientation_std[1]);
  if (!std::isfinite(face_x) || !std::isfinite(face_y) || !std::isfinite(orientation_std[0]) ||
      !std::isfinite(orientation_std[1])) {
    return std::nullopt;
  }
  // The centre is clamped to the scene before it becomes an integer: a
  // far-off estimate puts the box at the edge, never beyond int's range.
  const double cx = double(rhd ? face_x + 0.05f : -face_x) * (h / 2) + strip.center().x();
  const double cy = double(face_y) * h + (h - 1) / 2;
  const int x = int(std::clamp(cx, double(bounds.left()), double(bounds.right())));
  const int y = int(std::clamp(cy, double(bounds.top()), double(bounds.bottom())));
  const int box_size = int(h * 0.6 * 0.5);
  return FaceBox{QRect(x - box_size / 2, y - box_size / 2, box_size, box_size), faceAlpha(face_std)};
}
