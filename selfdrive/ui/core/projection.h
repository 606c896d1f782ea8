#pragma once

// Projection of the model's road geometry (calibrated car frame, metres)
// into road-view pixels, written into UIScene just before the road view
// paints. The road camera's intrinsics and on-screen focal length are the
// road camera's model (camera_model.h).

#include <QPointF>
#include <QPolygonF>
#include <QTransform>

#include "tavlo/log.capnp.h"

class UIState;

// Points per model trajectory.
const int TRAJECTORY_SIZE = 33;
// Clamp of the drawing distance, metres.
const float MIN_DRAW_DISTANCE = 10.0f;
const float MAX_DRAW_DISTANCE = 100.0f;
// Vertical shift of the image centre on screen, pixels.
const float y_offset = 0.0f;
// Projected points may lie this far outside the widget, pixels.
const float CLIP_MARGIN = 500.0f;
// Half-widths, metres: a lane line's is scaled by its probability.
const float LANE_LINE_HALF_WIDTH = 0.025f;
const float ROAD_EDGE_HALF_WIDTH = 0.025f;
const float PATH_HALF_WIDTH_LANE_LINES = 0.5f;
const float PATH_HALF_WIDTH_LANELESS = 0.9f;
// Height of the camera above the road, added to the path and the leads.
const float PATH_HEIGHT_OFFSET = 1.22f;
// The path ends short of twice the lead distance by this fraction, at most
// LEAD_LOOK_BEHIND_MAX metres.
const float LEAD_LOOK_BEHIND_FRACTION = 0.35f;
const float LEAD_LOOK_BEHIND_MAX = 10.0f;
// A point whose camera depth is at or below this (metres) is at or behind
// the camera and has no image.
const float MIN_PROJECTION_DEPTH = 1e-3f;

// Stores the road view's size in fb_w/fb_h and rebuilds car_space_transform:
// road-camera image pixels to widget pixels, principal point at the centre.
void update_car_space_transform(UIState *s, int width, int height);

// Projects a point of the calibrated frame to the screen. False (out
// untouched) when it is at or behind the camera, not finite, or more than
// CLIP_MARGIN outside the widget.
bool calib_frame_to_full_frame(const UIState *s, float in_x, float in_y, float in_z, QPointF *out);

// True when x, y and z each hold TRAJECTORY_SIZE points or more.
bool is_full_trajectory(const tavlo::XYZTData::Reader &line);

// The ribbon of half-width y_off around points 0..max_idx of line (raised by
// z_off): out along the left edge, back along the right. Points behind the
// car or off screen are left out; without allow_invert so is a point lower
// on screen than the previous one, so the ribbon never turns back down.
// A line too short for max_idx gives an empty polygon.
void update_line_data(const UIState *s, const tavlo::XYZTData::Reader &line, float y_off, float z_off, QPolygonF *pvd,
                      int max_idx, bool allow_invert = true);

// The last index (1..32) up to which x stays within path_height; 0 when
// x[1] is already beyond it.
int get_path_length_idx(const tavlo::XYZTData::Reader &line, float path_height);

// Lane lines, road edges and the driving path of a model message.
void update_model(UIState *s, const tavlo::ModelDataV2::Reader &model, const tavlo::UiPlan::Reader &plan);

// Screen positions of the two radar leads, at the height of the model's
// position trajectory `line`.
void update_leads(UIState *s, const tavlo::RadarState::Reader &radar_state, const tavlo::XYZTData::Reader &line);
