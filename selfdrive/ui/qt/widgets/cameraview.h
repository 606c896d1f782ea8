#pragma once

#include <QColor>
#include <QGenericMatrix>
#include <QMatrix4x4>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QThread>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "selfdrive/ui/core/camera_model.h"
#include "tavlo/visionipc/visionipc_client.h"

// Frames kept in the queue; older ones are dropped.
const int FRAME_BUFFER_SIZE = 5;
static_assert(FRAME_BUFFER_SIZE <= VISIONIPC_MAX_BUFFERS);

const QMatrix3x3 fcam_intrinsic_matrix(ROAD_CAMERA.intrinsics.data());
const QMatrix3x3 ecam_intrinsic_matrix(WIDE_ROAD_CAMERA.intrinsics.data());

// Shows one live camera stream with OpenGL. A vision thread receives frames,
// keeps the newest few and asks for a repaint; paintGL uploads the newest
// frame's Y, U and V planes and draws them as one textured rectangle.
class CameraWidget : public QOpenGLWidget, protected QOpenGLExtraFunctions {
  Q_OBJECT

 public:
  explicit CameraWidget(std::string stream_name, VisionStreamType stream_type, bool zoom, QWidget *parent = nullptr);
  ~CameraWidget();
  void setStreamType(VisionStreamType type) { requested_stream_type = type; }
  VisionStreamType getStreamType() { return active_stream_type; }
  void setBackgroundColor(const QColor &color) { bg = color; }
  void stopVipcThread();

  // Counts since the view was made, for the frame statistics: frames the
  // vision thread received, the newest frame id among them, and paints that
  // showed a frame not shown before.
  struct FrameStats {
    uint64_t received = 0, painted = 0;
    uint32_t last_frame_id = 0;
  };
  FrameStats frameStats() const { return {frames_received.load(), frames_painted, last_received_id.load()}; }

 signals:
  void clicked();
  void vipcThreadConnected(VisionIpcClient *);
  void vipcThreadFrameReceived();
  void vipcAvailableStreamsUpdated(std::set<VisionStreamType>);

 protected:
  void paintGL() override;
  void initializeGL() override;
  void resizeGL(int w, int h) override {
    Q_UNUSED(w);
    Q_UNUSED(h);
    updateFrameMat();
  }
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override {
    Q_UNUSED(event);
    emit clicked();
  }
  virtual void updateFrameMat();
  void vipcThread();
  void clearFrames();

  bool zoomed_view;
  GLuint frame_vao = 0, frame_vbo = 0, frame_ibo = 0;
  GLuint textures[3] = {};
  // On a renderer that runs on the CPU, sampling three textures per pixel
  // in the shader costs more than converting each frame once: the frame
  // goes up as one RGBA texture instead. LANVIK_CAMERA_YUV=gpu or =cpu
  // chooses instead of the renderer.
  bool cpu_conversion = false;
  static constexpr int RGBA_BAND_ROWS = 64;
  std::vector<uint8_t> rgba_band;
  QMatrix4x4 frame_mat;
  std::unique_ptr<QOpenGLShaderProgram> program;
  QColor bg = QColor("#000000");

  std::string stream_name;
  int stream_width = 0;
  int stream_height = 0;
  std::atomic<VisionStreamType> active_stream_type;
  std::atomic<VisionStreamType> requested_stream_type;
  std::set<VisionStreamType> available_streams;
  QThread *vipc_thread = nullptr;

  // Calibration
  float zoom = 1.0;
  QMatrix3x3 intrinsic_matrix = fcam_intrinsic_matrix;

  std::recursive_mutex frame_lock;
  std::deque<std::pair<uint32_t, VisionBuf *>> frames;
  uint32_t prev_frame_id = 0;
  std::atomic<uint64_t> frames_received{0};
  std::atomic<uint32_t> last_received_id{0};
  uint64_t frames_painted = 0;

 protected slots:
  void vipcConnected(VisionIpcClient *vipc_client);
  void vipcFrameReceived();
  void availableStreamsUpdated(std::set<VisionStreamType> streams);

 private:
  bool handOver(VisionIpcClient *client);
  void allocateTextures();
  bool interruptibleSleep(int ms);

  // Set in show and hide events; read by the vision thread.
  std::atomic<bool> visible{false};
  // Size of the allocated textures; 0 until a stream's size is known.
  int texture_width = 0;
  int texture_height = 0;

 protected:
  // The vision thread waits here until the GUI thread has taken the newly
  // connected client (or until it is asked to stop).
  std::mutex handover_lock;
  std::condition_variable handover_cv;
  VisionIpcClient *handover_client = nullptr;
  bool handover_done = false;
};

// Before the QApplication of a program that shows GL views without initApp
// (tools, GL tests): OpenGL ES 3.0 where the platform has OpenGL at all (the
// offscreen one has none).
void setGlesSurfaceFormat();

Q_DECLARE_METATYPE(std::set<VisionStreamType>);
Q_DECLARE_METATYPE(VisionIpcClient *);
