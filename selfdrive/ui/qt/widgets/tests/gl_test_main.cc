// The gtest main of the tests that need OpenGL: they run against a private
// Xvfb display (tools/with_xvfb.sh). Test discovery lists the tests without
// a display, so the application is only built to run them.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <QApplication>
#include <QSurfaceFormat>
#include <cstring>

namespace {

// Keeps the GL driver loaded to the end of the process: Mesa unloads it when
// the display closes, and leaks in an unloaded module cannot be attributed
// (or suppressed) by the leak checker.
void pin_gl_driver() {
  dl_iterate_phdr(
      [](dl_phdr_info *info, size_t, void *) {
        if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "_dri.so") != nullptr) {
          dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD);
        }
        return 0;
      },
      nullptr);
}

}  // namespace

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

  if (qgetenv("QT_QPA_PLATFORM") != "offscreen") {
    QSurfaceFormat fmt;
    fmt.setRenderableType(QSurfaceFormat::OpenGLES);
    fmt.setVersion(3, 0);
    QSurfaceFormat::setDefaultFormat(fmt);
  }
  qputenv("LANVIK_HARDWARE", "pc");
  QApplication app(argc, argv);
  int result = RUN_ALL_TESTS();
  pin_gl_driver();
  return result;
}
