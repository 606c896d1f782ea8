/*
 * Builds a stream's bus endpoint in the form the active messaging transport takes.
 */
#include "tavlo/visionipc/visionipc.h"

#include "tavlo/messaging/messaging.h"

std::string get_endpoint_name(const std::string &name, VisionStreamType type) {
  if (messaging_use_zmq()) {
    if (name != "camerad" && name != "navd") return "";
    // The name drops out here: type 3 gives "9003" for either name.
    return std::to_string(9000 + static_cast<int>(type));
  }
  return "visionipc_" + name + "_" + std::to_string(static_cast<int>(type));
}
