#include "selfdrive/ui/qt/widgets/cameraview.h"

#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <algorithm>
#include <chrono>
#include <thread>

#include "common/swaglog.h"
#include "selfdrive/ui/qt/widgets/gl_renderer.h"

namespace {

// Qt prepends precision macros on desktop OpenGL, which an ES 3.0 shader
// cannot take after its #version line; dropping them keeps one source valid
// in both kinds of context.
const char frame_vertex_shader[] =
    "#version 300 es\n"
    "#undef lowp\n#undef mediump\n#undef highp\n"
    "layout(location = 0) in vec4 aPosition;\n"
    "layout(location = 1) in vec2 aTexCoord;\n"
    "uniform mat4 uTransform;\n"
    "out vec2 vTexCoord;\n"
    "void main() {\n"
    "  gl_Position = uTransform * aPosition;\n"
    "  vTexCoord = aTexCoord;\n"
    "}\n";

const char frame_fragment_shader[] =
    "#version 300 es\n"
    "#undef lowp\n#undef mediump\n#undef highp\n"
    "precision mediump float;\n"
    "uniform sampler2D uTextureY;\n"
    "uniform sampler2D uTextureU;\n"
    "uniform sampler2D uTextureV;\n"
    "in vec2 vTexCoord;\n"
    "out vec4 colorOut;\n"
    "void main() {\n"
    "  float y = texture(uTextureY, vTexCoord).r;\n"
    "  float u = texture(uTextureU, vTexCoord).r - 0.5;\n"
    "  float v = texture(uTextureV, vTexCoord).r - 0.5;\n"
    "  float r = y + 1.402 * v;\n"
    "  float g = y - 0.344 * u - 0.714 * v;\n"
    "  float b = y + 1.772 * u;\n"
    "  colorOut = vec4(r, g, b, 1.0);\n"
    "}\n";

// The frame converted to RGBA on the CPU (see CameraWidget::cpu_conversion).
const char rgba_fragment_shader[] =
    "#version 300 es\n"
    "#undef lowp\n#undef mediump\n#undef highp\n"
    "precision mediump float;\n"
    "uniform sampler2D uTextureY;\n"
    "in vec2 vTexCoord;\n"
    "out vec4 colorOut;\n"
    "void main() {\n"
    "  colorOut = texture(uTextureY, vTexCoord);\n"
    "}\n";

// Rows rows of a 4:2:0 frame w wide, from row y0, as RGBA: the shader's
// conversion in 8.8 fixed point, chroma shared by each 2x2 block.
void yuvToRgba(const uint8_t *y_plane, const uint8_t *u_plane, const uint8_t *v_plane, int w, int y0, int rows,
               uint8_t *out) {
  for (int y = y0; y < y0 + rows; y++) {
    const uint8_t *yr = y_plane + size_t(y) * w;
    const uint8_t *ur = u_plane + size_t(y / 2) * (w / 2), *vr = v_plane + size_t(y / 2) * (w / 2);
    for (int x = 0; x < w; x++, out += 4) {
      const int luma = yr[x] * 256 + 128, u = ur[x / 2] - 128, v = vr[x / 2] - 128;
      out[0] = uint8_t(std::clamp((luma + 359 * v) >> 8, 0, 255));
      out[1] = uint8_t(std::clamp((luma - 88 * u - 183 * v) >> 8, 0, 255));
      out[2] = uint8_t(std::clamp((luma + 454 * u) >> 8, 0, 255));
      out[3] = 255;
    }
  }
}

// Driver-frame crop for 1928-wide driver frames.
const struct {
  int width = 954;
  int offset_x = -72;
  int offset_y = -144;
} driver_crop;

const float DRIVER_VIEW_RATIO = 1.333;

// The view draws planar YUV 4:2:0 only; an RGB stream has no planes to
// upload or convert.
bool drawable(const VisionBuf &b) {
  return !b.rgb && b.y != nullptr && b.u != nullptr && b.v != nullptr && b.width >= 2 && b.height >= 2;
}

QMatrix4x4 diagonal(float x, float y) {
  QMatrix4x4 m;
  m(0, 0) = x;
  m(1, 1) = y;
  return m;
}

}  // namespace

CameraWidget::CameraWidget(std::string stream_name, VisionStreamType type, bool zoom, QWidget *parent)
    : QOpenGLWidget(parent),
      zoomed_view(zoom),
      stream_name(std::move(stream_name)),
      active_stream_type(type),
      requested_stream_type(type) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  qRegisterMetaType<std::set<VisionStreamType>>("availableStreams");
  qRegisterMetaType<VisionIpcClient *>();
  // Queued, not blocking: the vision thread waits for the hand-over itself
  // and can give up on it when it is asked to stop.
  connect(this, &CameraWidget::vipcThreadConnected, this, &CameraWidget::vipcConnected, Qt::QueuedConnection);
  connect(this, &CameraWidget::vipcThreadFrameReceived, this, &CameraWidget::vipcFrameReceived, Qt::QueuedConnection);
  connect(this, &CameraWidget::vipcAvailableStreamsUpdated, this, &CameraWidget::availableStreamsUpdated,
          Qt::QueuedConnection);
}

CameraWidget::~CameraWidget() {
  makeCurrent();
  stopVipcThread();
  if (isValid()) {
    glDeleteVertexArrays(1, &frame_vao);
    glDeleteBuffers(1, &frame_vbo);
    glDeleteBuffers(1, &frame_ibo);
    glDeleteTextures(3, textures);
  }
  doneCurrent();
}

void CameraWidget::initializeGL() {
  initializeOpenGLFunctions();

  const QString renderer = QString::fromLatin1(reinterpret_cast<const char *>(glGetString(GL_RENDERER)));
  const QString mode = qEnvironmentVariable("LANVIK_CAMERA_YUV");
  cpu_conversion = mode == "cpu" || (mode != "gpu" && isSoftwareRenderer(renderer));
  program = std::make_unique<QOpenGLShaderProgram>(context());
  bool ok = program->addShaderFromSourceCode(QOpenGLShader::Vertex, frame_vertex_shader);
  ok = ok && program->addShaderFromSourceCode(QOpenGLShader::Fragment,
                                              cpu_conversion ? rgba_fragment_shader : frame_fragment_shader);
  ok = ok && program->link();
  if (!ok) qFatal("camera view shaders: %s", qPrintable(program->log()));

  GLint frame_pos_loc = program->attributeLocation("aPosition");
  GLint frame_texcoord_loc = program->attributeLocation("aTexCoord");

  // The driver camera is shown as a mirror image.
  float x1 = 1.0, x2 = 0.0, y1 = 1.0, y2 = 0.0;
  if (requested_stream_type == VISION_STREAM_DRIVER) {
    x1 = 0.0;
    x2 = 1.0;
  }
  const uint8_t frame_indices[] = {0, 1, 2, 0, 2, 3};
  const float frame_coords[4][4] = {
      {-1.0, -1.0, x2, y1},  // bottom left
      {-1.0, 1.0, x2, y2},   // top left
      {1.0, 1.0, x1, y2},    // top right
      {1.0, -1.0, x1, y1},   // bottom right
  };

  glGenVertexArrays(1, &frame_vao);
  glBindVertexArray(frame_vao);
  glGenBuffers(1, &frame_vbo);
  glBindBuffer(GL_ARRAY_BUFFER, frame_vbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof(frame_coords), frame_coords, GL_STATIC_DRAW);
  glEnableVertexAttribArray(frame_pos_loc);
  glVertexAttribPointer(frame_pos_loc, 2, GL_FLOAT, GL_FALSE, sizeof(frame_coords[0]), nullptr);
  glEnableVertexAttribArray(frame_texcoord_loc);
  glVertexAttribPointer(frame_texcoord_loc, 2, GL_FLOAT, GL_FALSE, sizeof(frame_coords[0]),
                        reinterpret_cast<const void *>(sizeof(float) * 2));
  glGenBuffers(1, &frame_ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, frame_ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(frame_indices), frame_indices, GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindVertexArray(0);

  program->bind();
  glGenTextures(3, textures);
  program->setUniformValue("uTextureY", 0);
  if (!cpu_conversion) {
    program->setUniformValue("uTextureU", 1);
    program->setUniformValue("uTextureV", 2);
  }
  program->release();

  // A stream may have connected before the context existed.
  if (stream_width > 0) allocateTextures();
}

void CameraWidget::showEvent(QShowEvent *event) {
  QOpenGLWidget::showEvent(event);
  visible = true;
  if (!vipc_thread) {
    clearFrames();
    vipc_thread = new QThread();
    connect(vipc_thread, &QThread::started, [this]() { vipcThread(); });
    vipc_thread->start();
  }
}

void CameraWidget::hideEvent(QHideEvent *event) {
  visible = false;
  QOpenGLWidget::hideEvent(event);
}

void CameraWidget::stopVipcThread() {
  if (vipc_thread) {
    vipc_thread->requestInterruption();
    vipc_thread->quit();
    vipc_thread->wait();
    delete vipc_thread;
    vipc_thread = nullptr;
  }
}

void CameraWidget::availableStreamsUpdated(std::set<VisionStreamType> streams) {
  std::lock_guard lk(frame_lock);
  available_streams = std::move(streams);
}

void CameraWidget::updateFrameMat() {
  int w = width(), h = height();
  if (w <= 0 || h <= 0) return;

  if (!zoomed_view) {
    // Fit the whole frame, letterboxed.
    if (stream_width <= 0 || stream_height <= 0) return;
    float widget_aspect = float(w) / h;
    float frame_aspect = float(stream_width) / stream_height;
    float zx = 1.0, zy = 1.0;
    if (frame_aspect > widget_aspect) {
      zy = widget_aspect / frame_aspect;
    } else {
      zx = frame_aspect / widget_aspect;
    }
    frame_mat = diagonal(zx, zy);
  } else if (active_stream_type == VISION_STREAM_DRIVER) {
    if (stream_width == DRIVER_CAM_WIDTH && stream_height > 0) {
      float yscale = stream_height * DRIVER_VIEW_RATIO / driver_crop.width;
      float xscale = yscale * h / w * DRIVER_CAM_WIDTH / stream_height;
      float tx = 2.0 * xscale * driver_crop.offset_x / DRIVER_CAM_WIDTH;
      float ty = 2.0 * yscale * driver_crop.offset_y / stream_height;
      // clang-format off
      frame_mat = QMatrix4x4(xscale, 0.0,    0.0, tx,
                             0.0,    yscale, 0.0, ty,
                             0.0,    0.0,    1.0, 0.0,
                             0.0,    0.0,    0.0, 1.0);
      // clang-format on
    } else {
      // A 4:3 frame at full height, centred.
      frame_mat = diagonal(DRIVER_VIEW_RATIO * h / w, 1.0);
    }
  } else {
    // One image pixel spans `zoom` screen pixels, image centre at the widget centre.
    bool wide = active_stream_type == VISION_STREAM_WIDE_ROAD;
    intrinsic_matrix = wide ? ecam_intrinsic_matrix : fcam_intrinsic_matrix;
    zoom = ZOOM / intrinsic_matrix(0, 0);
    if (wide) zoom *= 0.5;
    float zx = 2.0 * zoom * intrinsic_matrix(0, 2) / w;
    float zy = 2.0 * zoom * intrinsic_matrix(1, 2) / h;
    frame_mat = diagonal(zx, zy);
  }
}

void CameraWidget::paintGL() {
  glClearColor(bg.redF(), bg.greenF(), bg.blueF(), bg.alphaF());
  // Depth with stencil: both share one buffer, and clearing all of it is a
  // plain fill where stencil alone is a masked write (on a CPU renderer a
  // pass over every pixel).
  glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);

  // Held through the uploads: the vision thread clears the queue under this
  // lock before it lets the client unmap the buffers.
  std::lock_guard lk(frame_lock);
  if (frames.empty()) return;

  auto [frame_id, frame] = frames.back();
  if (frame_id == prev_frame_id) {
    LOGD("Drawing same frame twice %u", frame_id);
  } else if (frame_id != prev_frame_id + 1) {
    LOGD("Skipped frame %u", frame_id);
  }
  const bool new_frame = frame_id != prev_frame_id;
  prev_frame_id = frame_id;

  updateFrameMat();
  if (texture_width == 0 || int(frame->width) != texture_width || int(frame->height) != texture_height ||
      !drawable(*frame)) {
    return;
  }
  // Counted once it is drawn: the statistics compare drawn frames with sent ones.
  if (new_frame) frames_painted++;

  const qreal dpr = devicePixelRatioF();
  glViewport(0, 0, int(width() * dpr), int(height() * dpr));
  glBindVertexArray(frame_vao);
  program->bind();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

  if (cpu_conversion) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    // A band of rows at a time: the whole frame as RGBA would be another
    // full-size copy in memory.
    const int band = int(rgba_band.size() / (size_t(texture_width) * 4));
    for (int y0 = 0; y0 < texture_height; y0 += band) {
      const int rows = std::min(band, texture_height - y0);
      yuvToRgba(frame->y, frame->u, frame->v, texture_width, y0, rows, rgba_band.data());
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, texture_width, rows, GL_RGBA, GL_UNSIGNED_BYTE, rgba_band.data());
    }
  } else {
    const uint8_t *planes[3] = {frame->y, frame->u, frame->v};
    for (int i = 0; i < 3; i++) {
      int w = i == 0 ? texture_width : texture_width / 2;
      int h = i == 0 ? texture_height : texture_height / 2;
      glActiveTexture(GL_TEXTURE0 + i);
      glBindTexture(GL_TEXTURE_2D, textures[i]);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_LUMINANCE, GL_UNSIGNED_BYTE, planes[i]);
    }
  }
  GLenum err = glGetError();
  if (err == GL_NO_ERROR) {
    program->setUniformValue("uTransform", frame_mat);
    glEnableVertexAttribArray(0);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_BYTE, nullptr);
    glDisableVertexAttribArray(0);
  } else {
    LOGE("camera frame upload failed: GL error 0x%x", err);
  }

  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  // QPainter text drawn after us needs the default unpack state.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  program->release();
}

void CameraWidget::allocateTextures() {
  texture_width = texture_height = 0;
  GLint max_size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
  if (stream_width > max_size || stream_height > max_size) {
    LOGE("camera frame of %dx%d exceeds the texture limit %d", stream_width, stream_height, max_size);
    return;
  }
  for (int i = 0; i < 3; i++) {
    glBindTexture(GL_TEXTURE_2D, textures[i]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    int w = i == 0 ? stream_width : stream_width / 2;
    int h = i == 0 ? stream_height : stream_height / 2;
    if (!cpu_conversion) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, w, h, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, nullptr);
    } else if (i == 0) {
      // One RGBA texture; the chroma ones stay empty.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
  }
  if (cpu_conversion) rgba_band.resize(size_t(stream_width) * 4 * RGBA_BAND_ROWS);
  glBindTexture(GL_TEXTURE_2D, 0);
  GLenum err = glGetError();
  if (err != GL_NO_ERROR) {
    LOGE("camera textures of %dx%d: GL error 0x%x", stream_width, stream_height, err);
    return;
  }
  texture_width = stream_width;
  texture_height = stream_height;
}

void CameraWidget::vipcConnected(VisionIpcClient *vipc_client) {
  std::lock_guard lk(handover_lock);
  // The thread may have given up on this hand-over (it is stopping).
  if (vipc_client == nullptr || vipc_client != handover_client) return;

  stream_width = int(vipc_client->buffers[0].width);
  stream_height = int(vipc_client->buffers[0].height);
  if (context() != nullptr) {
    makeCurrent();
    allocateTextures();
    doneCurrent();
  }
  handover_done = true;
  handover_cv.notify_all();
}

void CameraWidget::vipcFrameReceived() { update(); }

void CameraWidget::clearFrames() {
  std::lock_guard lk(frame_lock);
  frames.clear();
  available_streams.clear();
}

bool CameraWidget::handOver(VisionIpcClient *client) {
  std::unique_lock lk(handover_lock);
  handover_client = client;
  handover_done = false;
  lk.unlock();
  emit vipcThreadConnected(client);
  lk.lock();
  while (!handover_done) {
    if (QThread::currentThread()->isInterruptionRequested()) break;
    handover_cv.wait_for(lk, std::chrono::milliseconds(50));
  }
  handover_client = nullptr;
  return handover_done;
}

bool CameraWidget::interruptibleSleep(int ms) {
  for (int slept = 0; slept < ms; slept += 20) {
    if (QThread::currentThread()->isInterruptionRequested()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

void CameraWidget::vipcThread() {
  VisionStreamType cur_stream = requested_stream_type;
  std::unique_ptr<VisionIpcClient> vipc_client;
  VisionIpcBufExtra meta_main = {};
  bool refused = false;
  // Stream type and server id of the last stream refused, -1 for none.
  std::pair<int, uint64_t> refused_stream{-1, 0};

  while (!QThread::currentThread()->isInterruptionRequested()) {
    if (!vipc_client || cur_stream != requested_stream_type) {
      clearFrames();
      LOGD("connecting to stream %d, was connected to %d", int(requested_stream_type), int(cur_stream));
      cur_stream = requested_stream_type;
      vipc_client.reset();  // its buffers go before the next client maps new ones
      vipc_client = std::make_unique<VisionIpcClient>(stream_name, cur_stream, false);
    }
    active_stream_type = cur_stream;

    if (!vipc_client->is_connected()) {
      clearFrames();
      auto streams = VisionIpcClient::getAvailableStreams(stream_name, false);
      if (streams.empty()) {
        interruptibleSleep(100);
        continue;
      }
      emit vipcAvailableStreamsUpdated(streams);

      if (!vipc_client->connect(false)) {
        interruptibleSleep(100);
        continue;
      }
      refused = !drawable(vipc_client->buffers[0]);
      if (refused) {
        // Said once per stream and server, not on every reconnect while hidden.
        const std::pair<int, uint64_t> key{int(cur_stream), vipc_client->buffers[0].server_id};
        if (key != refused_stream) {
          LOGE("camera view: stream %d of %s is not YUV 4:2:0 (%s, %zux%zu); it is not drawn", int(cur_stream),
               stream_name.c_str(), vipc_client->buffers[0].rgb ? "RGB" : "no planes", vipc_client->buffers[0].width,
               vipc_client->buffers[0].height);
          refused_stream = key;
        }
      } else if (!handOver(vipc_client.get())) {
        break;
      }
    }

    VisionBuf *buf = vipc_client->recv(&meta_main, 1000);
    if (buf != nullptr && refused) {
      // Received to keep the connection alive, never queued for the paint.
    } else if (buf != nullptr) {
      {
        std::lock_guard lk(frame_lock);
        frames.push_back(std::make_pair(meta_main.frame_id, buf));
        while (frames.size() > FRAME_BUFFER_SIZE) frames.pop_front();
      }
      frames_received++;
      last_received_id = meta_main.frame_id;
      emit vipcThreadFrameReceived();
    } else if (!visible) {
      // Hidden and idle: ask the server again on the next pass.
      vipc_client->connected = false;
    }
  }
  // The queue refers to the client's buffers.
  clearFrames();
}

void setGlesSurfaceFormat() {
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") return;
  QSurfaceFormat fmt;
  fmt.setRenderableType(QSurfaceFormat::OpenGLES);
  fmt.setVersion(3, 0);
  QSurfaceFormat::setDefaultFormat(fmt);
}
