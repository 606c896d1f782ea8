// The road view's per-frame work: projecting a full model message (four
// lane lines, two road edges, the path, two leads) against the bare 3x3
// projections the same points need, with the heap allocations it makes;
// and a full heads-up display painted at 2160x1080 into an image.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/goal.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/core/projection.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/onroad/annotated_camera.h"
#include "selfdrive/ui/testing/driven_state.h"
#include "selfdrive/ui/tools/drive_feed.h"
#include "tavlo/messaging/socketmaster.h"

// Counts heap allocations while `counting` is set.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void *operator new(std::size_t n) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void *p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int W = 2160, H = 1080;

// A model message as the feed publishes it, with both leads.
struct FullModel {
  MessageBuilder model_msg, plan_msg, radar_msg;
  tavlo::ModelDataV2::Reader model;
  tavlo::UiPlan::Reader plan;
  tavlo::RadarState::Reader radar;

  FullModel() {
    auto fill = [](tavlo::XYZTData::Builder b, float offset, float height) {
      auto x = b.initX(TRAJECTORY_SIZE), y = b.initY(TRAJECTORY_SIZE), z = b.initZ(TRAJECTORY_SIZE);
      for (int i = 0; i < TRAJECTORY_SIZE; i++) {
        float f = float(i) / (TRAJECTORY_SIZE - 1), xi = 95.0f * f * f;
        x.set(i, xi);
        y.set(i, offset + 0.0012f * xi * xi);
        z.set(i, height);
      }
    };
    auto m = model_msg.initEvent().initModelV2();
    fill(m.initPosition(), 0, 0);
    auto lanes = m.initLaneLines(4);
    auto probs = m.initLaneLineProbs(4);
    const float offsets[4] = {-5.4f, -1.8f, 1.8f, 5.4f};
    for (int i = 0; i < 4; i++) {
      fill(lanes[i], offsets[i], 1.22f);
      probs.set(i, 0.9f);
    }
    auto edges = m.initRoadEdges(2);
    auto stds = m.initRoadEdgeStds(2);
    for (int i = 0; i < 2; i++) {
      fill(edges[i], i ? 7.4f : -7.4f, 1.22f);
      stds.set(i, 0.4f);
    }
    auto p = plan_msg.initEvent().initUiPlan();
    fill(p.initPosition(), 0, 0);
    auto r = radar_msg.initEvent().initRadarState();
    for (auto lead : {r.initLeadOne(), r.initLeadTwo()}) {
      lead.setStatus(true);
      lead.setDRel(90);
    }
    model = m.asReader();
    plan = p.asReader();
    radar = r.asReader();
  }

  // Every point the projection maps: both edges of the seven ribbons, and the leads.
  std::vector<std::array<float, 3>> points() const {
    std::vector<std::array<float, 3>> out;
    auto ribbon = [&](tavlo::XYZTData::Reader line, float w, float z_off) {
      for (int i = 0; i < TRAJECTORY_SIZE; i++) {
        out.push_back({line.getX()[i], line.getY()[i] - w, line.getZ()[i] + z_off});
        out.push_back({line.getX()[i], line.getY()[i] + w, line.getZ()[i] + z_off});
      }
    };
    for (auto line : model.getLaneLines()) ribbon(line, 0.0225f, 0);
    for (auto line : model.getRoadEdges()) ribbon(line, 0.025f, 0);
    ribbon(plan.getPosition(), 0.9f, 1.22f);
    out.push_back({90, 0, 1.22f});
    out.push_back({90, 0, 1.22f});
    return out;
  }
};

std::unique_ptr<DrivenState> g_state;
std::unique_ptr<FullModel> g_model;
double g_allocs_per_frame = -1;
int g_points = 0;

void BM_UpdateModelAndLeads(benchmark::State &state) {
  UIState *s = g_state->state.get();
  const FullModel &m = *g_model;
  update_model(s, m.model, m.plan);  // first frame sizes the polygons
  long frames = 0;
  allocations = 0;
  counting = true;
  for (auto _ : state) {
    update_model(s, m.model, m.plan);
    update_leads(s, m.radar, m.model.getPosition());
    benchmark::DoNotOptimize(s->scene.track_vertices.constData());
    frames++;
  }
  counting = false;
  g_allocs_per_frame = double(allocations) / std::max(frames, 1L);
  state.counters["allocs_per_frame"] = g_allocs_per_frame;
}
BENCHMARK(BM_UpdateModelAndLeads);

// The same points through view-from-calibration, the intrinsics, the
// perspective division and the screen transform, into a ready array.
void BM_BareProjections(benchmark::State &state) {
  const UIState *s = g_state->state.get();
  const auto pts = g_model->points();
  g_points = int(pts.size());
  std::vector<QPointF> out(pts.size());
  // Everything in locals, so the loop is only the arithmetic.
  float v[3][3];
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++) v[r][c] = s->scene.view_from_calib[r][c];
  const float k[3][3] = {{910, 0, 582}, {0, 910, 437}, {0, 0, 1}};
  const double sx = s->car_space_transform.m11(), sy = s->car_space_transform.m22();
  const double tx = s->car_space_transform.dx(), ty = s->car_space_transform.dy();
  for (auto _ : state) {
    QPointF *o = out.data();
    for (const auto &p : pts) {
      float e[3], kk[3];
      for (int r = 0; r < 3; r++) e[r] = v[r][0] * p[0] + v[r][1] * p[1] + v[r][2] * p[2];
      for (int r = 0; r < 3; r++) kk[r] = k[r][0] * e[0] + k[r][1] * e[1] + k[r][2] * e[2];
      *o++ = QPointF(sx * (kk[0] / kk[2]) + tx, sy * (kk[1] / kk[2]) + ty);
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BareProjections);

// One frame of the heads-up display over a cleared 2160x1080 image, with
// both signs' worth of state (US sign), current speed and the face.
std::unique_ptr<AnnotatedCameraWidget> g_view;

void BM_HudPaint(benchmark::State &state) {
  QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    img.fill(bg_colors[STATUS_DISENGAGED]);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    g_view->drawHud(p);
    p.end();
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_HudPaint)->Unit(benchmark::kMillisecond);

// The image clear alone, the part of the HUD frame that is not the HUD.
void BM_ImageClear(benchmark::State &state) {
  QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    img.fill(bg_colors[STATUS_DISENGAGED]);
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_ImageClear)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LANVIK_HARDWARE", "pc");
  TestEnv env;
  QApplication app(argc, argv);

  {
    // A drive on the bus, followed by the state and the view for a second
    // of ticks so every property is set (the slow ones every 10th tick).
    DriveFeed feed("us", 88);
    g_state = std::make_unique<DrivenState>(std::vector<const char *>{});
    update_car_space_transform(g_state->state.get(), W, H);
    g_view = std::make_unique<AnnotatedCameraWidget>(VISION_STREAM_ROAD);
    g_view->resize(W, H);
    for (int i = 0; i < 20; i++) {
      feed.publish(i * 0.05);
      g_state->tick();
      g_view->updateState(*g_state->state);
    }
    g_model = std::make_unique<FullModel>();
  }

  run_benchmarks(argc, argv);

  const double model_ns = bench_ns("BM_UpdateModelAndLeads"), bare_ns = bench_ns("BM_BareProjections");
  if (model_ns > 0 && bare_ns > 0) {
    const UIScene &scene = g_state->state->scene;
    int kept = scene.track_vertices.size();
    for (const auto &l : scene.lane_line_vertices) kept += l.size();
    for (const auto &e : scene.road_edge_vertices) kept += e.size();
    std::printf(
        "update_model + update_leads: %.1f us per frame for %d points (%d kept on screen); "
        "bare projections %.1f us\n",
        model_ns / 1e3, g_points, kept, bare_ns / 1e3);
    add_goal("update_model+update_leads vs bare projections", model_ns / bare_ns, 3.0);
    add_goal("projection allocations per point", g_allocs_per_frame / std::max(g_points, 1), 0.0, true, "");
  }
  const double hud_ns = bench_ns("BM_HudPaint");
  if (hud_ns > 0) {
    std::printf("HUD paint at %dx%d: %.2f ms per frame (image clear alone %.2f ms)\n", W, H, hud_ns / 1e6,
                bench_ns("BM_ImageClear") / 1e6);
    add_goal("HUD paint 2160x1080 per frame (ms, a fifth of the 50 ms frame)", hud_ns / 1e6, 10.0, true, "");
  }
  g_view.reset();
  g_state.reset();
  print_goals();
  return 0;
}
