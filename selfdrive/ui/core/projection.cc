#include "selfdrive/ui/core/projection.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "selfdrive/ui/core/camera_model.h"
#include "selfdrive/ui/core/ui.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

// The right edge of a ribbon, collected before it is appended in reverse.
// Reused between calls so that a frame allocates nothing per point.
thread_local std::vector<QPointF> ribbon_right;

}  // namespace

void update_car_space_transform(UIState *s, int width, int height) {
  s->fb_w = width;
  s->fb_h = height;
  const float focal = ROAD_CAMERA.focal();
  s->car_space_transform.reset();
  s->car_space_transform.translate(width / 2, height / 2 + y_offset)
      .scale(ZOOM / focal, ZOOM / focal)
      .translate(-ROAD_CAMERA.cx(), -ROAD_CAMERA.cy());
}

bool calib_frame_to_full_frame(const UIState *s, float in_x, float in_y, float in_z, QPointF *out) {
  const auto &m = s->scene.view_from_calib;
  const float ex = m[0][0] * in_x + m[0][1] * in_y + m[0][2] * in_z;
  const float ey = m[1][0] * in_x + m[1][1] * in_y + m[1][2] * in_z;
  const float ez = m[2][0] * in_x + m[2][1] * in_y + m[2][2] * in_z;

  const auto &k = ROAD_CAMERA.intrinsics;
  const float kx = k[0] * ex + k[1] * ey + k[2] * ez;
  const float ky = k[3] * ex + k[4] * ey + k[5] * ez;
  const float kz = k[6] * ex + k[7] * ey + k[8] * ez;
  // At or behind the camera the division mirrors the point through the
  // image centre; such a point has no place on screen. NaN fails too.
  if (!(kz > MIN_PROJECTION_DEPTH)) return false;

  const QPointF q = s->car_space_transform.map(QPointF(kx / kz, ky / kz));
  if (!std::isfinite(q.x()) || !std::isfinite(q.y())) return false;
  if (q.x() < -CLIP_MARGIN || q.x() > s->fb_w + CLIP_MARGIN || q.y() < -CLIP_MARGIN || q.y() > s->fb_h + CLIP_MARGIN) {
    return false;
  }
  *out = q;
  return true;
}

bool is_full_trajectory(const tavlo::XYZTData::Reader &line) {
  return line.getX().size() >= TRAJECTORY_SIZE && line.getY().size() >= TRAJECTORY_SIZE &&
         line.getZ().size() >= TRAJECTORY_SIZE;
}

void update_line_data(const UIState *s, const tavlo::XYZTData::Reader &line, float y_off, float z_off, QPolygonF *pvd,
                      int max_idx, bool allow_invert) {
  const auto line_x = line.getX(), line_y = line.getY(), line_z = line.getZ();
  pvd->clear();
  if (max_idx < 0 || int(line_x.size()) <= max_idx || int(line_y.size()) <= max_idx || int(line_z.size()) <= max_idx) {
    return;
  }

  pvd->reserve(2 * (max_idx + 1));
  ribbon_right.clear();
  ribbon_right.reserve(max_idx + 1);
  QPointF left, right;
  for (int i = 0; i <= max_idx; i++) {
    const float x = line_x[i], y = line_y[i], z = line_z[i] + z_off;
    // Points behind the car are not drawn.
    if (x < 0.0f) continue;
    if (!calib_frame_to_full_frame(s, x, y - y_off, z, &left) ||
        !calib_frame_to_full_frame(s, x, y + y_off, z, &right)) {
      continue;
    }
    // The ribbon never turns back down the screen.
    if (!allow_invert && !pvd->isEmpty() && left.y() > pvd->back().y()) continue;
    pvd->append(left);
    ribbon_right.push_back(right);
  }
  for (auto it = ribbon_right.rbegin(); it != ribbon_right.rend(); ++it) pvd->append(*it);
}

int get_path_length_idx(const tavlo::XYZTData::Reader &line, float path_height) {
  const auto line_x = line.getX();
  const int n = std::min<int>(line_x.size(), TRAJECTORY_SIZE);
  int max_idx = 0;
  for (int i = 1; i < n && line_x[i] <= path_height; i++) max_idx = i;
  return max_idx;
}

void update_model(UIState *s, const tavlo::ModelDataV2::Reader &model, const tavlo::UiPlan::Reader &plan) {
  UIScene &scene = s->scene;

  auto plan_position = plan.getPosition();
  if (!is_full_trajectory(plan_position)) plan_position = model.getPosition();
  const bool plan_ok = is_full_trajectory(plan_position);
  // Without a plan the lines are limited only by their own extent.
  float max_distance = plan_ok
                           ? std::clamp(plan_position.getX()[TRAJECTORY_SIZE - 1], MIN_DRAW_DISTANCE, MAX_DRAW_DISTANCE)
                           : MAX_DRAW_DISTANCE;

  // Every line and edge is drawn as far as lane line 0 reaches.
  const auto lane_lines = model.getLaneLines();
  const auto lane_line_probs = model.getLaneLineProbs();
  const bool reference_ok = lane_lines.size() > 0 && is_full_trajectory(lane_lines[0]);
  const int max_idx = reference_ok ? get_path_length_idx(lane_lines[0], max_distance) : -1;
  for (int i = 0; i < 4; i++) {
    if (reference_ok && i < int(lane_lines.size()) && i < int(lane_line_probs.size()) &&
        is_full_trajectory(lane_lines[i])) {
      scene.lane_line_probs[i] = lane_line_probs[i];
      const float half_width = float(double(LANE_LINE_HALF_WIDTH) * scene.lane_line_probs[i]);
      update_line_data(s, lane_lines[i], half_width, 0, &scene.lane_line_vertices[i], max_idx);
    } else {
      scene.lane_line_probs[i] = 0.0f;
      scene.lane_line_vertices[i].clear();
    }
  }

  const auto road_edges = model.getRoadEdges();
  const auto road_edge_stds = model.getRoadEdgeStds();
  for (int i = 0; i < 2; i++) {
    if (reference_ok && i < int(road_edges.size()) && i < int(road_edge_stds.size()) &&
        is_full_trajectory(road_edges[i])) {
      scene.road_edge_stds[i] = road_edge_stds[i];
      update_line_data(s, road_edges[i], ROAD_EDGE_HALF_WIDTH, 0, &scene.road_edge_vertices[i], max_idx);
    } else {
      scene.road_edge_stds[i] = 1.0f;
      scene.road_edge_vertices[i].clear();
    }
  }

  if (!plan_ok) {
    scene.track_vertices.clear();
    return;
  }
  // The path stops short of the lead.
  const auto lead_one = (*s->sm)["radarState"].getRadarState().getLeadOne();
  if (lead_one.getStatus()) {
    const float lead_d = lead_one.getDRel() * 2.0f;
    max_distance =
        std::clamp(lead_d - std::min(lead_d * LEAD_LOOK_BEHIND_FRACTION, LEAD_LOOK_BEHIND_MAX), 0.0f, max_distance);
  }
  const float path_half_width = (*s->sm)["lateralPlan"].getLateralPlan().getUseLaneLines() ? PATH_HALF_WIDTH_LANE_LINES
                                                                                           : PATH_HALF_WIDTH_LANELESS;
  const int path_idx = get_path_length_idx(plan_position, max_distance);
  update_line_data(s, plan_position, path_half_width, PATH_HEIGHT_OFFSET, &scene.track_vertices, path_idx, false);
}

void update_leads(UIState *s, const tavlo::RadarState::Reader &radar_state, const tavlo::XYZTData::Reader &line) {
  // Without a full trajectory there is no height for the leads.
  if (!is_full_trajectory(line)) return;
  const auto line_z = line.getZ();
  for (int i = 0; i < 2; i++) {
    const auto lead = i == 0 ? radar_state.getLeadOne() : radar_state.getLeadTwo();
    if (!lead.getStatus()) continue;
    const float z = line_z[get_path_length_idx(line, lead.getDRel())];
    calib_frame_to_full_frame(s, lead.getDRel(), -lead.getYRel(), z + PATH_HEIGHT_OFFSET, &s->scene.lead_vertices[i]);
  }
}
