// A gtest main for tests that need a QApplication. Test discovery lists the
// tests without a display, so the application is only built to run them.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  qputenv("LANVIK_HARDWARE", "pc");
  // Never the machine's D-Bus (the network panel looks for NetworkManager
  // there): a test that needs a bus starts its own and points this at it.
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/lanvik-tests-have-no-system-bus");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
