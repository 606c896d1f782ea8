/*
 * Searches the string for names of CPU rasterizers, ignoring case; an empty string matches none of
 * them.
 */
#include "selfdrive/ui/qt/widgets/gl_renderer.h"

bool isSoftwareRenderer(const QString &renderer) {
  static const char *software[] = {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast"};
  for (const char *name : software) {
    if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive)) return true;
  }
  return false;
}
