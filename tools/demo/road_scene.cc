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

// Pixels between exactly computed road positions in a row.
const int SPAN = 16;
// Cells per metre of the two textures: soft patches and the fine grain.
// RoadScene::PATTERN_PERIOD holds a whole number of both, of the 14 m
// mowing stripes and of the dashes.
const float SOFT_ALONG = 0.5f, SOFT_ACROSS = 2.0f;
const float GRAIN_ALONG = 10.0f, GRAIN_ACROSS = 25.0f;
// The soft patches come from a SOFT_CELLS x SOFT_CELLS table; they repeat
// every 512 m along the road and every 128 m across it.
const int SOFT_CELLS = 256;

// The row loops get a second build for AVX2 where the processor has it
// (twice the vector width and native 32-bit multiplies), picked at load.
// The results are the same: neither build contracts to fused multiply-adds.
#if defined(__x86_64__) && defined(__GNUC__)
#define WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WIDE_VECTORS
#endif

// floor() that the row loops can vectorise (the library's is a call on
// x86-64 without SSE4.1); for |x| < 2^31.
inline float floor_of(float x) {
  const float t = static_cast<float>(static_cast<int32_t>(x));
  return t - (t > x ? 1.0f : 0.0f);
}

// Fraction of the footprint [a0, a1] (per_w = 1 / its width) inside [b0, b1].
inline float overlap(float a0, float a1, float per_w, float b0, float b1) {
  return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0)) * per_w;
}

// Metres of dash painted from the pattern's start up to a.
inline float dash_cumulative(float a) {
  const float period = DASH_PERIOD, length = DASH_LENGTH;
  const float k = floor_of(a * (1.0f / period));
  return k * length + std::min(a - k * period, length);
}

inline float smoothstep(float t) { return t * t * (3 - 2 * t); }

// A repeatable hash of two cell indices, in [-1, 1]: the soft patches'
// table is filled from it.
float cell_noise(int64_t i, int64_t j) {
  uint64_t h = uint64_t(i) * 0x9E3779B97F4A7C15ULL ^ (uint64_t(j) + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ULL;
  h ^= h >> 29;
  return static_cast<float>(double(h & 0xFFFF) * (1.0 / 32767.5) - 1.0);
}

// The fine grain's cell values, in [-1, 1]: a 32-bit hash, so that it
// vectorises and never repeats over the road.
inline float grain_noise(int32_t i, int32_t j) {
  uint32_t h = uint32_t(i) * 0x9E3779B1u ^ (uint32_t(j) + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xFFFF) * (1.0f / 32767.5f) - 1.0f;
}

// The per-frame first guess of the along-road distance by forward
// distance, on a fine grid.
std::vector<float> ds_table(const RoadView &view) {
  const int n = static_cast<int>(view.reach() / GRID) + 1;
  std::vector<float> t(n);
  for (int i = 0; i < n; i++) t[i] = static_cast<float>(view.ds_at_x(i * GRID));
  return t;
}

// One pixel row: its road positions and the surface under each pixel, as
// arrays over the pixels so that the loops over them vectorise.
struct Row {
  explicit Row(int n)
      : along(n),
        d(n),
        ok(n),
        asphalt(n),
        gravel(n),
        paint(n),
        stripe(n, 1.0f),
        grain(n),
        soft_weight(n),
        soft_ta(n),
        soft_tb(n),
        soft_i(n),
        soft_j(n) {}

  // Road position: m along the road from the frame's pattern base, m right
  // of the centre line; ok is 0 off the described road (sky, land beyond
  // its end), where both are 0.
  std::vector<float> along, d;
  std::vector<uint8_t> ok;
  int on_road = 0;  // pixels with ok set

  // The surface: fractions of each pixel's footprint, the mowing stripes'
  // gain on the grass and the luma the texture adds. Without detail only
  // asphalt and gravel are set.
  std::vector<float> asphalt, gravel, paint, stripe, grain;
  // The soft patches: weight, cell and smoothed position in it.
  std::vector<float> soft_weight, soft_ta, soft_tb;
  std::vector<int32_t> soft_i, soft_j;
};

// Road positions of the n pixels of a row whose ground points are (gx, gy):
// exact every SPAN pixels and wherever the row leaves the road, straight
// lines in between.
void road_row(const RoadView &view, const std::vector<float> &table, const float *gx, const float *gy, int n,
              double along0, Row *row) {
  const double reach = view.reach();
  const auto reach_f = static_cast<float>(reach);
  const int last = static_cast<int>(table.size()) - 1;
  auto on_ground = [&](int u) { return gx[u] >= 0 && gx[u] < reach; };
  // Exact position of pixel u; guess is the along-road distance of a
  // neighbour on the road, or negative.
  auto exact = [&](int u, double guess, double *ds, double *d) {
    return on_ground(u) &&
           view.refine(gx[u], gy[u], guess >= 0 ? guess : table[std::min(last, static_cast<int>(gx[u] / GRID))], ds, d,
                       guess >= 0 ? 1 : 2);
  };
  auto store = [&](int u, bool ok, double ds, double d) {
    row->ok[u] = ok;
    row->along[u] = ok ? static_cast<float>(along0 + ds) : 0.0f;
    row->d[u] = ok ? static_cast<float>(d) : 0.0f;
  };
  double ds_a = 0, d_a = 0;
  bool ok_a = exact(0, -1, &ds_a, &d_a);
  store(0, ok_a, ds_a, d_a);
  for (int a = 0; a < n - 1;) {
    const int b = std::min(n - 1, a + SPAN);
    double ds_b = 0, d_b = 0;
    const bool ok_b = exact(b, ok_a ? ds_a : -1, &ds_b, &d_b);
    if (ok_a && ok_b) {
      // Ground to ground: the mapping is smooth, a straight line between
      // the ends is well under a pixel's footprint off.
      const float along_a = static_cast<float>(along0 + ds_a), along_b = static_cast<float>(along0 + ds_b);
      const float da = static_cast<float>(d_a), db = static_cast<float>(d_b);
      float *along = &row->along[a], *d = &row->d[a];
      uint8_t *ok = &row->ok[a];
      const float *x = gx + a;
      // From a up to b, b left to the next span; a full span's length is a
      // constant, so that the loop unrolls into whole vectors.
      auto line = [&](int len) {
        const float k = 1.0f / len;
#pragma GCC ivdep  // the row's arrays never overlap
        for (int i = 0; i < len; i++) {
          const float t = i * k, on = x[i] >= 0 && x[i] < reach_f ? 1.0f : 0.0f;
          along[i] = on * (along_a + (along_b - along_a) * t);
          d[i] = on * (da + (db - da) * t);
          ok[i] = static_cast<uint8_t>(on);
        }
      };
      b - a == SPAN ? line(SPAN) : line(b - a);
    } else {
      // The horizon or the end of the described road lies in between.
      double ds = ds_a, d = d_a;
      bool ok = ok_a;
      for (int u = a + 1; u < b; u++) {
        ok = exact(u, ok ? ds : -1, &ds, &d);
        store(u, ok, ds, d);
      }
    }
    store(b, ok_b, ds_b, d_b);
    a = b, ds_a = ds_b, d_a = d_b, ok_a = ok_b;
  }
  int on_road = 0;
  for (int u = 0; u < n; u++) on_road += row->ok[u];
  row->on_road = on_road;
}

// The surface under the n pixels of a row whose ground points lie gx
// ahead, each px road-plane pixels wide. With detail (luma) it adds the
// painted lines, the mowing stripes and the texture that travels with the
// road; the chroma planes take only asphalt, gravel and grass.
template <bool DETAIL>
WIDE_VECTORS void surface_row(const float *gx, int n, float px, int32_t soft_base, int32_t grain_base,
                              const float *soft_table, Row *row) {
  const float *along = row->along.data(), *dd = row->d.data();
  float *asphalt = row->asphalt.data(), *gravel = row->gravel.data();
  float *paint = row->paint.data(), *stripe = row->stripe.data();
  float *grain = row->grain.data(), *soft_weight = row->soft_weight.data();
  float *soft_ta = row->soft_ta.data(), *soft_tb = row->soft_tb.data();
  int32_t *soft_i = row->soft_i.data(), *soft_j = row->soft_j.data();
  // A pixel's footprint grows with its distance x: x * wide across the
  // road and x * x * long_ along it.
  const float wide = static_cast<float>(px / FOCAL), long_ = static_cast<float>(px / (FOCAL * CAMERA_HEIGHT));
  const float edge = static_cast<float>(road_edge_d(1)), gravel_end = static_cast<float>(road_edge_d(1) + GRAVEL_WIDTH);
  const float half_line = static_cast<float>(LINE_WIDTH / 2), lane = static_cast<float>(LANE_WIDTH);
  const float outer = BOUNDARY_COUNT - 1;
#pragma GCC ivdep  // the row's arrays never overlap
  for (int u = 0; u < n; u++) {
    // Footprint: w metres across the road, f along it.
    const float w = std::max(1e-3f, gx[u] * wide), f = std::max(1e-3f, gx[u] * gx[u] * long_);
    const float per_w = 1.0f / w, a = along[u], d = dd[u], ad = std::fabs(d);
    asphalt[u] = overlap(ad - w * 0.5f, ad + w * 0.5f, per_w, -1.0f, edge);
    gravel[u] = overlap(ad - w * 0.5f, ad + w * 0.5f, per_w, edge, gravel_end);
    if (!DETAIL) continue;
    // Mowing stripes, faded out where a pixel spans several of them.
    const float fade = std::max(0.0f, 1.0f - f * (1.0f / 7.0f));
    stripe[u] = 1.0f + (a - 14.0f * floor_of(a * (1.0f / 14.0f)) < 7.0f ? 0.055f : -0.055f) * fade;
    // Paint of the nearest boundary, dashed unless it is an outer one;
    // only on asphalt.
    const float b = std::clamp(floor_of(d * (1.0f / lane) + 2.5f), 0.0f, outer), bd = (b - 2) * lane;
    const float line = overlap(d - w * 0.5f, d + w * 0.5f, per_w, bd - half_line, bd + half_line);
    const float dash = (dash_cumulative(a + f * 0.5f) - dash_cumulative(a - f * 0.5f)) / f;
    // Selections are of values, never of branches: the loop vectorises
    // only so.
    const float on = asphalt[u] > 0 ? 1.0f : 0.0f;
    paint[u] = on * line * (std::fabs(b - 2) > 1.5f ? 1.0f : dash);
    // Texture: soft patches and a fine grain, each faded out where a pixel
    // spans several of its cells.
    soft_weight[u] = on * std::max(0.0f, 5.0f * (1.0f - f * 0.5f));
    const float sa = a * SOFT_ALONG, sb = d * SOFT_ACROSS, fa = floor_of(sa), fb = floor_of(sb);
    soft_i[u] = static_cast<int32_t>(fa) + soft_base;
    soft_j[u] = static_cast<int32_t>(fb);
    soft_ta[u] = smoothstep(sa - fa);
    soft_tb[u] = smoothstep(sb - fb);
    const float fine = std::max(0.0f, 1.0f - std::max(w * (1.0f / 0.04f), f * (1.0f / 0.1f)));
    grain[u] = on * 3.0f * fine *
               grain_noise(static_cast<int32_t>(floor_of(a * GRAIN_ALONG)) + grain_base,
                           static_cast<int32_t>(floor_of(d * GRAIN_ACROSS)));
  }
  if (!DETAIL) return;
  // The soft patches: smooth interpolation between the corners of each
  // pixel's cell in the table. A cell spans many pixels of a row, so the
  // last one's corners are kept; a plain loop, as it does not vectorise.
  const int mask = SOFT_CELLS - 1;
  int32_t ci = INT32_MIN, cj = INT32_MIN;
  float c00 = 0, c10 = 0, c01 = 0, c11 = 0;
  for (int u = 0; u < n; u++) {
    if (soft_i[u] != ci || soft_j[u] != cj) {
      ci = soft_i[u], cj = soft_j[u];
      const int i0 = ci & mask, i1 = (ci + 1) & mask, j0 = cj & mask, j1 = (cj + 1) & mask;
      c00 = soft_table[i0 * SOFT_CELLS + j0], c10 = soft_table[i1 * SOFT_CELLS + j0];
      c01 = soft_table[i0 * SOFT_CELLS + j1], c11 = soft_table[i1 * SOFT_CELLS + j1];
    }
    const float near = c00 + (c10 - c00) * soft_ta[u], far = c01 + (c11 - c01) * soft_ta[u];
    grain[u] += soft_weight[u] * (near + (far - near) * soft_tb[u]);
  }
}

// One channel of the surface's colour over a row (each colour given as
// that channel), fogged; pixels off the road are left to the caller.
struct Palette {
  float asphalt, gravel, grass, paint, haze;
};

WIDE_VECTORS void shade_row(const Row &row, const float *fog, int n, const Palette &c, uint8_t *out) {
  const float *asphalt = row.asphalt.data(), *gravel = row.gravel.data();
  const float *paint = row.paint.data(), *stripe = row.stripe.data();
  const float *grain = row.grain.data();
#pragma GCC ivdep  // the row's arrays never overlap
  for (int u = 0; u < n; u++) {
    const float grass_part = std::max(0.0f, 1.0f - asphalt[u] - gravel[u]);
    float v = c.asphalt * asphalt[u] + c.gravel * gravel[u] + c.grass * stripe[u] * grass_part + grain[u];
    v += (c.paint - v) * paint[u];
    v += (c.haze - v) * fog[u];
    out[u] = static_cast<uint8_t>(static_cast<int32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)));
  }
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
  // Where the ray through image point (u, v) meets the road, or its
  // elevation above the horizon; and the backdrop there: sky above the
  // horizon, the land beyond the described road below it, the same in
  // every frame.
  auto add_ground = [&](double u, double v, Ground *g) {
    const Eigen::Vector3d ray = calib_from_view * Eigen::Vector3d((u - CX) / FOCAL, (v - CY) / FOCAL, 1.0);
    if (ray.z() <= 1e-6) {
      g->x.push_back(-1);
      g->y.push_back(0);
      g->fog.push_back(static_cast<float>(-ray.z() / ray.norm()));
      return to_yuv(sky(g->fog.back()));
    }
    const double t = CAMERA_HEIGHT / ray.z();
    g->x.push_back(static_cast<float>(t * ray.x()));
    g->y.push_back(static_cast<float>(t * ray.y()));
    g->fog.push_back(static_cast<float>(1.0 - std::exp(-g->x.back() / FOG_DISTANCE)));
    return to_yuv(mix(FAR_LAND, HAZE, std::clamp(0.55 + g->x.back() / 4000.0, 0.0, 0.95)));
  };
  // Rows of open sky, above the highest hill: the backdrop, copied whole.
  auto plain_sky = [](const Ground &g, size_t first, int n) {
    for (size_t i = first; i < first + n; i++) {
      if (g.x[i] >= 0 || g.fog[i] < HILLS_MAX) return false;
    }
    return true;
  };
  for (int u = 0; u < ROAD_FRAME_W; u++) column_azimuth_.push_back(std::atan((u + 0.5 - CX) / FOCAL) - CALIB_RPY[2]);
  for (int v = 0; v < ROAD_FRAME_H; v++) {
    for (int u = 0; u < ROAD_FRAME_W; u++)
      backdrop_y_.push_back(to_byte(add_ground(u + 0.5, v + 0.5, &luma_ground_).y));
    luma_sky_row_.push_back(plain_sky(luma_ground_, size_t(v) * ROAD_FRAME_W, ROAD_FRAME_W));
  }
  const int cw = ROAD_FRAME_W / 2;
  for (int v = 0; v < ROAD_FRAME_H / 2; v++) {
    for (int u = 0; u < cw; u++) {
      const Yuv c = add_ground(2 * u + 1.0, 2 * v + 1.0, &chroma_ground_);
      backdrop_u_.push_back(to_byte(c.u));
      backdrop_v_.push_back(to_byte(c.v));
    }
    chroma_sky_row_.push_back(plain_sky(chroma_ground_, size_t(v) * cw, cw));
  }
  for (int i = 0; i < SOFT_CELLS; i++) {
    for (int j = 0; j < SOFT_CELLS; j++) soft_noise_.push_back(cell_noise(i, j));
  }
}

void RoadScene::render(const DemoDrive &drive, uint8_t *y_plane, uint8_t *u_plane, uint8_t *v_plane) const {
  const RoadView view = drive.view();
  const std::vector<float> table = ds_table(view);
  const double s_car = view.s_car();
  const double base = PATTERN_PERIOD * std::floor(s_car / PATTERN_PERIOD), along0 = s_car - base;
  const auto soft_base = static_cast<int32_t>(std::lround(base * SOFT_ALONG));
  const auto grain_base = static_cast<int32_t>(std::lround(base * GRAIN_ALONG));
  const int cw = ROAD_FRAME_W / 2, ch = ROAD_FRAME_H / 2;
  const Yuv asphalt = to_yuv(ASPHALT), gravel = to_yuv(GRAVEL), grass = to_yuv(GRASS), paint = to_yuv(PAINT),
            haze = to_yuv(HAZE);
  auto palette = [&](double Yuv::*channel) {
    return Palette{float(asphalt.*channel), float(gravel.*channel), float(grass.*channel), float(paint.*channel),
                   float(haze.*channel)};
  };
  const Palette luma = palette(&Yuv::y), blue = palette(&Yuv::u), red = palette(&Yuv::v);

  // The hills on the horizon turn with the car.
  const double psi_car = drive.road().heading(drive.state().ego.s);
  std::vector<float> hills(ROAD_FRAME_W), trees(ROAD_FRAME_W);
  for (int u = 0; u < ROAD_FRAME_W; u++) {
    hills[u] = static_cast<float>(far_hills(psi_car + column_azimuth_[u]));
    trees[u] = static_cast<float>(tree_line(psi_car + column_azimuth_[u]));
  }
  const Yuv hill_c = to_yuv(FAR_HILLS), tree_c = to_yuv(mix(TREE_LINE, HAZE, 0.35));
  // What shows at pixel i (column u) of a plane where there is no road:
  // a hill's colour, or null for the backdrop.
  auto hill_at = [&](const Ground &g, size_t i, int u) -> const Yuv * {
    if (g.x[i] >= 0 || g.fog[i] >= HILLS_MAX) return nullptr;
    if (g.fog[i] < trees[u]) return &tree_c;
    if (g.fog[i] < hills[u]) return &hill_c;
    return nullptr;
  };

  Row luma_row(ROAD_FRAME_W);
  for (int v = 0; v < ROAD_FRAME_H; v++) {
    const size_t first = size_t(v) * ROAD_FRAME_W;
    uint8_t *out = y_plane + first;
    if (luma_sky_row_[v]) {
      std::copy_n(&backdrop_y_[first], ROAD_FRAME_W, out);
      continue;
    }
    const Ground &g = luma_ground_;
    road_row(view, table, &g.x[first], &g.y[first], ROAD_FRAME_W, along0, &luma_row);
    if (luma_row.on_road > 0) {
      surface_row<true>(&g.x[first], ROAD_FRAME_W, 1.0f, soft_base, grain_base, soft_noise_.data(), &luma_row);
      shade_row(luma_row, &g.fog[first], ROAD_FRAME_W, luma, out);
    }
    if (luma_row.on_road == ROAD_FRAME_W) continue;
    for (int u = 0; u < ROAD_FRAME_W; u++) {
      if (luma_row.ok[u]) continue;
      const Yuv *hill = hill_at(g, first + u, u);
      out[u] = hill ? to_byte(hill->y) : backdrop_y_[first + u];
    }
  }
  Row chroma_row(cw);
  for (int v = 0; v < ch; v++) {
    const size_t first = size_t(v) * cw;
    if (chroma_sky_row_[v]) {
      std::copy_n(&backdrop_u_[first], cw, u_plane + first);
      std::copy_n(&backdrop_v_[first], cw, v_plane + first);
      continue;
    }
    const Ground &g = chroma_ground_;
    road_row(view, table, &g.x[first], &g.y[first], cw, along0, &chroma_row);
    if (chroma_row.on_road > 0) {
      surface_row<false>(&g.x[first], cw, 2.0f, soft_base, grain_base, soft_noise_.data(), &chroma_row);
      shade_row(chroma_row, &g.fog[first], cw, blue, u_plane + first);
      shade_row(chroma_row, &g.fog[first], cw, red, v_plane + first);
    }
    if (chroma_row.on_road == cw) continue;
    for (int u = 0; u < cw; u++) {
      if (chroma_row.ok[u]) continue;
      const Yuv *hill = hill_at(g, first + u, 2 * u);
      u_plane[first + u] = hill ? to_byte(hill->u) : backdrop_u_[first + u];
      v_plane[first + u] = hill ? to_byte(hill->v) : backdrop_v_[first + u];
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
