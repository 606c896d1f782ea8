/*
 * Registers the compiled-in Qt assets once, however often initResources is called.
 */
#include "selfdrive/ui/qt/resources.h"

#include <QtGlobal>

void initResources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(assets);
    return true;
  }();
  (void)registered;
}
