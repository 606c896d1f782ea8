#include "tools/demo/road_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/demo/camera_model.h"
#include "tools/demo/model_output.h"
#include "tools/demo/yuv_canvas.h"

namespace {

const Rgb ASPHALT = {96, 98, 102};
const Rgb GRAVEL = {150, 142, 125};
const Rgb GRASS = {78, 118, 56};
const Rgb PAINT = {230, 230, 222};
const Rgb HAZE = {180, 194, 204};
const Rgb FAR_LAND = {112, 138, 104};
const Rgb SKY_TOP = {86, 142, 212};
const Rgb FAR_HILLS = {136, 156, 164};
const Rgb TREE_LINE = {84, 108, 86};
const double HILLS_MAX = 0.03;  // rad above the horizon the hills can reach
const Rgb SKY_HORIZON = {198, 215, 232};

const double GRAVEL_WIDTH = 0.5;  // m between asphalt and grass
const double GRID = 0.05;         // m, spacing of the per-frame road table
const double FOG_DISTANCE = 900;  // m, distance at which fog reaches 1 - 1/e

// floor() for the road's coordinates (far inside the int64 range). The
// library's is a call on x86-64 without SSE4.1, and each pixel takes several.
inline double floor_of(double x) {
  const double t = static_cast<double>(static_cast<int64_t>(x));
  return t > x ? t - 1 : t;
}

// Fraction of [a0, a1] covered by dashes of DASH_LENGTH every DASH_PERIOD.
double dash_cover(double a0, double a1) {
  auto cumulative = [](double a) {
    const double k = floor_of(a / DASH_PERIOD);
    return k * DASH_LENGTH + std::min(a - k * DASH_PERIOD, DASH_LENGTH);
  };
  return (cumulative(a1) - cumulative(a0)) / (a1 - a0);
}

// Fraction of [a0, a1] inside [b0, b1].
double overlap(double a0, double a1, double b0, double b1) {
  return std::max(0.0, std::min(a1, b1) - std::max(a0, b0)) / (a1 - a0);
}

// A cheap repeatable hash of two cell indices, in [-1, 1].
double cell_noise(int64_t i, int64_t j) {
  uint64_t h = uint64_t(i) * 0x9E3779B97F4A7C15ULL ^ (uint64_t(j) + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ULL;
  h ^= h >> 29;
  return double(h & 0xFFFF) * (1.0 / 32767.5) - 1.0;
}

// The texture's noise cells. Along a pixel row the cells change only every
// few pixels, so the hashes of the last cell are kept.
class Grain {
 public:
  // Value noise interpolated smoothly between integer cells, in [-1, 1].
  double smooth(double a, double b) {
    const double fa = floor_of(a), fb = floor_of(b);
    const int64_t ia = static_cast<int64_t>(fa), ib = static_cast<int64_t>(fb);
    if (ia != smooth_a_ || ib != smooth_b_) {
      n00_ = cell_noise(ia, ib), n10_ = cell_noise(ia + 1, ib);
      n01_ = cell_noise(ia, ib + 1), n11_ = cell_noise(ia + 1, ib + 1);
      smooth_a_ = ia, smooth_b_ = ib;
    }
    double ta = a - fa, tb = b - fb;
    ta = ta * ta * (3 - 2 * ta);
    tb = tb * tb * (3 - 2 * tb);
    const double near = n00_ + (n10_ - n00_) * ta;
    return near + ((n01_ + (n11_ - n01_) * ta) - near) * tb;
  }
  // One cell's value, in [-1, 1].
  double cell(int64_t i, int64_t j) {
    if (i != cell_i_ || j != cell_j_) {
      cell_value_ = cell_noise(i, j);
      cell_i_ = i, cell_j_ = j;
    }
    return cell_value_;
  }

 private:
  // No cell of the road has these indices: the first lookup fills the cache.
  static constexpr int64_t NONE = INT64_MIN;
  int64_t smooth_a_ = NONE, smooth_b_ = NONE, cell_i_ = NONE, cell_j_ = NONE;
  double n00_ = 0, n10_ = 0, n01_ = 0, n11_ = 0, cell_value_ = 0;
};

// The per-frame first guess of the along-road distance by forward
// distance, on a fine grid.
std::vector<float> ds_table(const RoadView &view) {
  const int n = static_cast<int>(view.reach() / GRID) + 1;
  std::vector<float> t(n);
  for (int i = 0; i < n; i++) t[i] = static_cast<float>(view.ds_at_x(i * GRID));
  return t;
}

// The road surface at road position d (m right of centre) and arc length
// along, for a pixel whose footprint is w metres across and f metres along
// the road. Shade works on one channel (luma) or on colours.
struct Surface {
  double asphalt, gravel, paint;  // fractions of the footprint
  double stripe;                  // mowing stripes on the grass
  double grain;                   // luma added by the texture
};

Surface surface(double d, double along, double w, double f, Grain *grain) {
  const bool detail = grain != nullptr;
  Surface s{1, 0, 0, 1, 0};
  const double ad = std::fabs(d);
  const double edge = road_edge_d(1);
  if (ad + w / 2 > edge) {
    // Near or beyond the edge of the asphalt: blend over the footprint.
    s.asphalt = overlap(ad - w / 2, ad + w / 2, -1, edge);
    s.gravel = overlap(ad - w / 2, ad + w / 2, edge, edge + GRAVEL_WIDTH);
    // Mowing stripes, faded out where a pixel spans several of them.
    if (detail && f < 7.0) {
      const double fade = 1.0 - f * (1.0 / 7.0);
      s.stripe += (along - 14.0 * floor_of(along / 14.0) < 7.0 ? 0.055 : -0.055) * fade;
    }
  }
  if (!detail || s.asphalt == 0) return s;
  // Texture that travels with the road: soft patches and a fine grain,
  // each faded out where a pixel spans several of its cells.
  if (f < 2.0) s.grain += 5.0 * (1.0 - f * 0.5) * grain->smooth(along * 0.5, d * 2.0);
  const double fine = 1.0 - std::max(w * (1.0 / 0.04), f * (1.0 / 0.1));
  if (fine > 0) {
    s.grain +=
        3.0 * fine * grain->cell(static_cast<int64_t>(floor_of(along * 10)), static_cast<int64_t>(floor_of(d * 25)));
  }
  const int b = std::clamp(static_cast<int>(floor_of(d * (1.0 / LANE_WIDTH) + 2.5)), 0, BOUNDARY_COUNT - 1);
  const double bd = boundary_d(b);
  if (std::fabs(d - bd) >= (w + LINE_WIDTH) / 2) return s;
  s.paint = overlap(d - w / 2, d + w / 2, bd - LINE_WIDTH / 2, bd + LINE_WIDTH / 2);
  if (b != 0 && b != BOUNDARY_COUNT - 1) s.paint *= dash_cover(along - f / 2, along + f / 2);
  return s;
}

// One channel of the surface colour (each Rgb given as that channel).
double shade_channel(const Surface &s, double asphalt, double gravel, double grass, double paint, double haze,
                     double fog) {
  const double grass_part = std::max(0.0, 1.0 - s.asphalt - s.gravel);
  double c = asphalt * s.asphalt + gravel * s.gravel + grass * s.stripe * grass_part;
  c += s.grain;
  c += (paint - c) * s.paint;
  return c + (haze - c) * fog;
}

// Elevation (rad) of the far hills and of the tree line at world azimuth
// psi (rad to the right of the road's start direction).
double far_hills(double psi) { return 0.013 + 0.007 * std::sin(3 * psi + 1) + 0.004 * std::sin(7 * psi + 2); }
double tree_line(double psi) {
  return 0.004 + 0.0015 * std::sin(23 * psi) + 0.001 * std::sin(61 * psi + 0.5) + 0.0008 * std::sin(137 * psi);
}

Rgb sky(double elevation) {
  const double f = std::pow(std::clamp(elevation / 0.4, 0.0, 1.0), 0.6);
  return mix(SKY_HORIZON, SKY_TOP, f);
}

}  // namespace

RoadScene::RoadScene() {
  const Eigen::Matrix3d calib_from_view = view_from_calib().transpose();
  // The ray through image point (u, v): where it meets the road, or its
  // elevation above the horizon.
  auto ground = [&](double u, double v) {
    const Eigen::Vector3d ray = calib_from_view * Eigen::Vector3d((u - CX) / FOCAL, (v - CY) / FOCAL, 1.0);
    Ground g;
    if (ray.z() <= 1e-6) {
      g.x = -1;
      g.y = 0;
      g.fog = static_cast<float>(-ray.z() / ray.norm());  // elevation, for the sky
      return g;
    }
    const double t = CAMERA_HEIGHT / ray.z();
    g.x = static_cast<float>(t * ray.x());
    g.y = static_cast<float>(t * ray.y());
    g.fog = static_cast<float>(1.0 - std::exp(-g.x / FOG_DISTANCE));
    return g;
  };
  // Sky above the horizon and the land beyond the described road: the same
  // in every frame.
  auto backdrop = [](const Ground &g) {
    if (g.x < 0) return to_yuv(sky(g.fog));
    return to_yuv(mix(FAR_LAND, HAZE, std::clamp(0.55 + g.x / 4000.0, 0.0, 0.95)));
  };
  for (int u = 0; u < ROAD_FRAME_W; u++) column_azimuth_.push_back(std::atan((u + 0.5 - CX) / FOCAL) - CALIB_RPY[2]);
  const size_t luma_size = size_t(ROAD_FRAME_W) * ROAD_FRAME_H;
  luma_ground_.resize(luma_size);
  backdrop_y_.resize(luma_size);
  for (int v = 0; v < ROAD_FRAME_H; v++) {
    for (int u = 0; u < ROAD_FRAME_W; u++) {
      const size_t i = size_t(v) * ROAD_FRAME_W + u;
      luma_ground_[i] = ground(u + 0.5, v + 0.5);
      backdrop_y_[i] = to_byte(backdrop(luma_ground_[i]).y);
    }
  }
  // Rows of open sky, above the highest hill: the backdrop, copied whole.
  auto plain_sky = [](const Ground *row, int n) {
    return std::all_of(row, row + n, [](const Ground &g) { return g.x < 0 && g.fog >= HILLS_MAX; });
  };
  for (int v = 0; v < ROAD_FRAME_H; v++) {
    luma_sky_row_.push_back(plain_sky(&luma_ground_[size_t(v) * ROAD_FRAME_W], ROAD_FRAME_W));
  }
  const int cw = ROAD_FRAME_W / 2;
  const size_t chroma_size = size_t(cw) * (ROAD_FRAME_H / 2);
  chroma_ground_.resize(chroma_size);
  backdrop_u_.resize(chroma_size);
  backdrop_v_.resize(chroma_size);
  for (int v = 0; v < ROAD_FRAME_H / 2; v++) {
    for (int u = 0; u < cw; u++) {
      const size_t i = size_t(v) * cw + u;
      chroma_ground_[i] = ground(2 * u + 1.0, 2 * v + 1.0);
      const Yuv c = backdrop(chroma_ground_[i]);
      backdrop_u_[i] = to_byte(c.u);
      backdrop_v_[i] = to_byte(c.v);
    }
    chroma_sky_row_.push_back(plain_sky(&chroma_ground_[size_t(v) * cw], cw));
  }
}

void RoadScene::road_row(const RoadView &view, const std::vector<float> &table, const Ground *g, int n, RoadPos *out) {
  const double reach = view.reach();
  const int last = static_cast<int>(table.size()) - 1;
  // Exact position of pixel u; guess is the along-road distance of a
  // neighbour on the road, or negative.
  auto exact = [&](int u, double guess) {
    RoadPos &p = out[u];
    p.ok = g[u].x >= 0 && g[u].x < reach &&
           view.refine(g[u].x, g[u].y, guess >= 0 ? guess : table[std::min(last, static_cast<int>(g[u].x / GRID))],
                       &p.ds, &p.d, guess >= 0 ? 1 : 2);
  };
  exact(0, -1);
  for (int a = 0; a < n - 1;) {
    const int b = std::min(n - 1, a + SPAN);
    exact(b, out[a].ok ? out[a].ds : -1);
    if (out[a].ok && out[b].ok) {
      // Ground to ground: the mapping is smooth, a straight line between
      // the ends is well under a pixel's footprint off.
      const double k = 1.0 / (b - a);
      for (int u = a + 1; u < b; u++) {
        const double t = (u - a) * k;
        out[u] = {out[a].ds + (out[b].ds - out[a].ds) * t, out[a].d + (out[b].d - out[a].d) * t,
                  g[u].x >= 0 && g[u].x < reach};
      }
    } else {
      // The horizon or the end of the described road lies in between.
      for (int u = a + 1; u < b; u++) exact(u, out[u - 1].ok ? out[u - 1].ds : -1);
    }
    a = b;
  }
}

void RoadScene::render(const DemoDrive &drive, uint8_t *y_plane, uint8_t *u_plane, uint8_t *v_plane) const {
  const RoadView view = drive.view();
  const std::vector<float> table = ds_table(view);
  const double s_car = view.s_car();
  const int cw = ROAD_FRAME_W / 2, ch = ROAD_FRAME_H / 2;
  const Yuv asphalt = to_yuv(ASPHALT), gravel = to_yuv(GRAVEL), grass = to_yuv(GRASS), paint = to_yuv(PAINT),
            haze = to_yuv(HAZE);
  // The surface under a pixel px road-plane pixels wide.
  auto surface_at = [&](const Ground &g, const RoadPos &p, double px, Grain *grain) {
    // Reciprocals: a division per pixel costs more than the rest of the
    // footprint.
    const double per_focal = 1.0 / FOCAL, per_focal_height = 1.0 / (FOCAL * CAMERA_HEIGHT);
    const double w = std::max(1e-3, px * g.x * per_focal);
    const double f = std::max(1e-3, px * g.x * g.x * per_focal_height);
    return surface(p.d, s_car + p.ds, w, f, grain);
  };

  // The hills on the horizon turn with the car.
  const double psi_car = drive.road().heading(drive.state().ego.s);
  std::vector<float> hills(ROAD_FRAME_W), trees(ROAD_FRAME_W);
  for (int u = 0; u < ROAD_FRAME_W; u++) {
    hills[u] = static_cast<float>(far_hills(psi_car + column_azimuth_[u]));
    trees[u] = static_cast<float>(tree_line(psi_car + column_azimuth_[u]));
  }
  const Yuv hill_c = to_yuv(FAR_HILLS), tree_c = to_yuv(mix(TREE_LINE, HAZE, 0.35));
  // The hill colour under a sky pixel at column u, if any.
  auto hill_at = [&](const Ground &g, int u) -> const Yuv * {
    if (g.x >= 0 || g.fog >= HILLS_MAX) return nullptr;
    if (g.fog < trees[u]) return &tree_c;
    if (g.fog < hills[u]) return &hill_c;
    return nullptr;
  };

  std::vector<RoadPos> pos(ROAD_FRAME_W);
  Grain grain;
  for (int v = 0; v < ROAD_FRAME_H; v++) {
    const size_t row = size_t(v) * ROAD_FRAME_W;
    if (luma_sky_row_[v]) {
      std::copy_n(&backdrop_y_[row], ROAD_FRAME_W, y_plane + row);
      continue;
    }
    const Ground *g = &luma_ground_[row];
    road_row(view, table, g, ROAD_FRAME_W, pos.data());
    for (int u = 0; u < ROAD_FRAME_W; u++) {
      if (!pos[u].ok) {
        const Yuv *hill = hill_at(g[u], u);
        y_plane[row + u] = hill ? to_byte(hill->y) : backdrop_y_[row + u];
        continue;
      }
      const Surface s = surface_at(g[u], pos[u], 1.0, &grain);
      y_plane[row + u] = to_byte(shade_channel(s, asphalt.y, gravel.y, grass.y, paint.y, haze.y, g[u].fog));
    }
  }
  for (int v = 0; v < ch; v++) {
    const size_t row = size_t(v) * cw;
    if (chroma_sky_row_[v]) {
      std::copy_n(&backdrop_u_[row], cw, u_plane + row);
      std::copy_n(&backdrop_v_[row], cw, v_plane + row);
      continue;
    }
    const Ground *g = &chroma_ground_[row];
    road_row(view, table, g, cw, pos.data());
    for (int u = 0; u < cw; u++) {
      if (!pos[u].ok) {
        const Yuv *hill = hill_at(g[u], 2 * u);
        u_plane[row + u] = hill ? to_byte(hill->u) : backdrop_u_[row + u];
        v_plane[row + u] = hill ? to_byte(hill->v) : backdrop_v_[row + u];
        continue;
      }
      const Surface s = surface_at(g[u], pos[u], 2.0, nullptr);
      u_plane[row + u] = to_byte(shade_channel(s, asphalt.u, gravel.u, grass.u, paint.u, haze.u, g[u].fog));
      v_plane[row + u] = to_byte(shade_channel(s, asphalt.v, gravel.v, grass.v, paint.v, haze.v, g[u].fog));
    }
  }
  paint_lead(drive, y_plane, u_plane, v_plane);
}

void RoadScene::paint_lead(const DemoDrive &drive, uint8_t *y, uint8_t *u, uint8_t *v) const {
  const DriveState &st = drive.state();
  if (!st.lead_present) return;
  const LeadPosition p = lead_position(drive);
  if (p.x < 3 || st.lead.s >= drive.view().length()) return;

  const Eigen::Matrix3d m = view_from_calib();
  const double half_w = 0.9, height = 1.45;
  double ul, ur, vb, vt, tmp;
  if (!project_to_image(m, {p.x, p.y - half_w, CAMERA_HEIGHT}, &ul, &vb) ||
      !project_to_image(m, {p.x, p.y + half_w, CAMERA_HEIGHT}, &ur, &tmp) ||
      !project_to_image(m, {p.x, p.y, CAMERA_HEIGHT - height}, &tmp, &vt)) {
    return;
  }
  const double w = ur - ul, h = vb - vt;
  if (w < 1) return;
  // Fogged like the road around it.
  const double fog = 1.0 - std::exp(-p.x / FOG_DISTANCE);
  auto col = [&](const Rgb &c) { return mix(c, HAZE, fog); };
  const bool braking = st.lead.a < -0.4;

  YuvCanvas canvas(y, u, v, ROAD_FRAME_W, ROAD_FRAME_H);
  // Shadow, wheels, body, cabin and rear window, lights and plate.
  canvas.fill_ellipse(ul + w / 2, vb, w * 0.58, std::max(1.0, h * 0.07), col({28, 30, 32}), 0.7);
  canvas.fill_rect(ul + w * 0.04, vb - h * 0.2, ul + w * 0.2, vb, col({24, 24, 26}));
  canvas.fill_rect(ur - w * 0.2, vb - h * 0.2, ur - w * 0.04, vb, col({24, 24, 26}));
  canvas.fill_rect(ul, vt + h * 0.42, ur, vb - h * 0.14, col({52, 64, 92}));
  canvas.fill_rect(ul + w * 0.1, vt, ur - w * 0.1, vt + h * 0.44, col({52, 64, 92}));
  canvas.fill_rect(ul + w * 0.16, vt + h * 0.06, ur - w * 0.16, vt + h * 0.4, col({38, 46, 58}));
  canvas.fill_rect(ul, vb - h * 0.24, ur, vb - h * 0.14, col({46, 52, 64}));
  const Rgb light = braking ? Rgb{255, 70, 60} : Rgb{150, 28, 30};
  canvas.fill_rect(ul + w * 0.03, vt + h * 0.5, ul + w * 0.2, vt + h * 0.6, col(light));
  canvas.fill_rect(ur - w * 0.2, vt + h * 0.5, ur - w * 0.03, vt + h * 0.6, col(light));
  canvas.fill_rect(ul + w * 0.38, vt + h * 0.64, ur - w * 0.38, vt + h * 0.73, col({225, 225, 215}));
}
