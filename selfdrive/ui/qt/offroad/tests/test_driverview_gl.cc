// The driver preview on a real GL context (Xvfb), fed by the demo's driver
// camera and driverState: in every pose with a face, at both panel widths
// and for both hands of drive, the box is centred on the face as painted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cmath>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/core/driver_view_geometry.h"
#include "selfdrive/ui/qt/offroad/driverview.h"
#include "tavlo/messaging/socketmaster.h"
#include "tools/demo/camera_feed.h"
#include "tools/demo/driver_face.h"
#include "tools/demo/messages.h"

namespace {

// The painted face's skin, as the preview shows it.
bool isSkin(QColor c) {
  return std::abs(c.red() - 214) < 14 && std::abs(c.green() - 170) < 14 && std::abs(c.blue() - 140) < 14;
}

TEST(DriverViewGL, BoxCentredOnThePaintedFace) {
  TestEnv env;
  qputenv("LANVIK_ASSETS_DIR", BUILT_ASSETS_DIR);
  PubMaster pm({"driverState"});
  CameraFeed camera;
  ASSERT_TRUE(camera.start());
  Params params;
  struct Pose {
    double t;  // parked moments of the drive, one per pose
    DriverPose pose;
  } poses[] = {{2, DriverPose::CENTRED}, {6, DriverPose::LEANING}, {10, DriverPose::TURNED_AWAY}};
  uint32_t frame = 0;
  for (int width : {2160, 1920}) {
    for (bool rhd : {false, true}) {
      params.putBool("IsRhdDetected", rhd);
      DriverViewWindow w;
      w.resize(width, 1080);
      w.show();
      for (const auto &p : poses) {
        SCOPED_TRACE(testing::Message() << width << " rhd " << rhd << " t " << p.t);
        DemoDrive drive;
        drive.advance_to(p.t);
        ASSERT_EQ(driver_pose(drive.state()), p.pose);
        FeedOptions opt;
        opt.rhd = rhd;
        opt.driver_view = true;
        // driverState first: the scene reads it when a frame arrives.
        bool shown = false;
        QMetaObject::Connection c =
            QObject::connect(w.cameraView, &CameraWidget::vipcThreadFrameReceived, [&] { shown = true; });
        QElapsedTimer t;
        t.start();
        int frames_seen = 0;
        while (frames_seen < 3 && t.elapsed() < 15000) {
          MessageBuilder msg;
          build_message("driverState", drive, opt, FeedClock::now(frame), &msg);
          pm.send("driverState", msg);
          camera.send_driver(drive, ++frame, rhd);
          QElapsedTimer wait;
          wait.start();
          while (!shown && wait.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 20);
          if (shown) frames_seen++;
          shown = false;
        }
        QObject::disconnect(c);
        ASSERT_GE(frames_seen, 3) << "no driver frames";
        QApplication::processEvents();

        const QImage img = w.cameraView->grabFramebuffer();
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < img.height(); y += 2) {
          for (int x = 0; x < img.width(); x += 2) {
            if (isSkin(img.pixelColor(x, y))) {
              sx += x;
              sy += y;
              n++;
            }
          }
        }
        ASSERT_GT(n, 1000) << "the face is on screen";
        const QPointF face(sx / n, sy / n);

        const FaceEstimate f = face_estimate(p.pose, rhd);
        const QRect bounds(0, 0, width, 1080);
        const QRect strip = driverStrip(driverCameraArea(width, 1080), rhd);
        auto box = faceBox(f.prob, {f.x, f.y}, {f.spread, f.spread}, rhd, 1080, strip, bounds);
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->rect.contains(face.toPoint()));
        // Sideways the skin is centred on the face; the hair covers its top,
        // so its centroid sits somewhat below the face's centre.
        const QPoint centre = box->rect.center();
        EXPECT_LT(std::fabs(face.x() - centre.x()), 25) << face.x() << " vs " << centre.x();
        EXPECT_LT(std::fabs(face.y() - centre.y()), 60) << face.y() << " vs " << centre.y();
      }
    }
  }
}

}  // namespace
