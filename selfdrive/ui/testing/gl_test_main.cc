// The gtest main of the tests that need OpenGL: they run against a private
// Xvfb display (tools/with_xvfb.sh). Test discovery lists the tests without
// a display, so the application is only built to run them.

#include <gtest/gtest.h>

#include <QApplication>

#include "selfdrive/ui/qt/widgets/cameraview.h"
#include "selfdrive/ui/qt/widgets/gl_driver_pin.h"

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

  setGlesSurfaceFormat();
  qputenv("LANVIK_HARDWARE", "pc");
  // Never the machine's D-Bus: a test that needs a bus starts its own.
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/lanvik-tests-have-no-system-bus");
  // No driver worker threads (rasteriser pool, shader-cache writer): the leak
  // checker stops every thread at exit, and one still winding down can crash
  // its tracer. The cache would also write outside the test's directories.
  qputenv("LP_NUM_THREADS", "0");
  qputenv("MESA_SHADER_CACHE_DISABLE", "true");
  QApplication app(argc, argv);
  int result = RUN_ALL_TESTS();
  pin_gl_driver();
  return result;
}
