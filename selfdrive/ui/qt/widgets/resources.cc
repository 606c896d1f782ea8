/*
 * Registers the compiled-in resources once, on the first call to initResources.
 */
#include "selfdrive/ui/qt/widgets/resources.h"

#include <QtGlobal>

void initResources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(assets);
    return true;
  }();
  (void)registered;
}
