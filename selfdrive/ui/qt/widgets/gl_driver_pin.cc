/*
 * Walks the loaded modules and takes one extra reference, never released, on each whose path
 * contains "_dri.so".
 */
#include "selfdrive/ui/qt/widgets/gl_driver_pin.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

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
