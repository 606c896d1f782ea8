# Precompiled headers: every source of the interface includes Qt's and the
# bus schema's large headers; parsing them once per library (and once for
# all tests) instead of once per file.
option(LV_PCH "Precompile the Qt and bus headers of the interface" ON)
set(LV_UI_CORE_PCH <QObject> <QString> <QStringList> <QTimer> <QDateTime> <QColor> <QTransform> <QPolygonF>
  <capnp/serialize.h> [["tavlo/log.capnp.h"]])
set(LV_UI_PCH ${LV_UI_CORE_PCH} <QApplication> <QWidget> <QPainter> <QPixmap> <QPushButton> <QLabel> <QFrame>
  <QVBoxLayout> <QHBoxLayout> <QStackedLayout>)
set(LV_UI_TEST_PCH ${LV_UI_PCH} <gtest/gtest.h> <QTest> <QSignalSpy>)
# lv_ui_precompile(TARGET headers... | REUSE_FROM OTHER)
function(lv_ui_precompile target)
  if(LV_PCH)
    if(ARGV1 STREQUAL "REUSE_FROM")
      target_precompile_headers(${target} REUSE_FROM ${ARGV2})
    else()
      target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
  endif()
endfunction()

