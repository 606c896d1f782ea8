/*
 * Holds the constant table of bus services, the interface's subscription list and the lookup by
 * name. SubMaster and PubMaster use the lookup to refuse names the bus does not know, and
 * SubMaster also takes the frequency from the entry for its alive timeout. Nothing here changes
 * after start-up, so threads can read it without a lock.
 */
#include "tavlo/messaging/services.h"

#include <cstring>

// Ports run from 8001 in table order; 8022 is not assigned.
const struct service services[SERVICE_COUNT] = {
  {"deviceState", 8001, true, 2, 1},
  {"can", 8002, true, 100, 1223},
  {"controlsState", 8003, true, 100, 10},
  {"morrikStates", 8004, true, 2, 1},
  {"peripheralState", 8005, true, 2, 1},
  {"radarState", 8006, true, 20, 5},
  {"roadEncodeIdx", 8007, false, 20, 1},
  {"liveTracks", 8008, true, 20, -1},
  {"sendcan", 8009, true, 100, 139},
  {"logMessage", 8010, true, 0, -1},
  {"errorLogMessage", 8011, true, 0, 1},
  {"liveCalibration", 8012, true, 4, 4},
  {"liveTorqueParameters", 8013, true, 4, 1},
  {"androidLog", 8014, true, 0, -1},
  {"carState", 8015, true, 100, 10},
  {"carControl", 8016, true, 100, 10},
  {"longitudinalPlan", 8017, true, 20, 5},
  {"procLog", 8018, true, 0, -1},
  {"gpsLocationExternal", 8019, true, 10, 10},
  {"gpsLocation", 8020, true, 1, 1},
  {"ubloxGnss", 8021, true, 10, -1},
  {"qcomGnss", 8023, true, 2, -1},
  {"gnssMeasurements", 8024, true, 10, 10},
  {"clocks", 8025, true, 1, 1},
  {"ubloxRaw", 8026, true, 20, -1},
  {"liveLocationKalman", 8027, true, 20, 5},
  {"liveParameters", 8028, true, 20, 5},
  {"cameraOdometry", 8029, true, 20, 5},
  {"lateralPlan", 8030, true, 20, 5},
  {"thumbnail", 8031, true, 0, 1},
  {"carEvents", 8032, true, 1, 1},
  {"carParams", 8033, true, 0, 1},
  {"roadCameraState", 8034, true, 20, 20},
  {"modelV2", 8035, true, 20, 40},
  {"managerState", 8036, true, 2, 1},
  {"uploaderState", 8037, true, 0, 1},
  {"navInstruction", 8038, true, 1, 10},
  {"navRoute", 8039, true, 0, -1},
  {"navThumbnail", 8040, true, 0, -1},
  {"navModel", 8041, true, 2, 4},
  {"mapRenderState", 8042, true, 2, 1},
  {"uiPlan", 8043, true, 20, 40},
  {"qRoadEncodeIdx", 8044, false, 20, -1},
  {"userFlag", 8045, true, 0, 1},
  {"uiDebug", 8046, true, 0, 1},
  {"testJoystick", 8047, true, 0, -1},
  {"roadEncodeData", 8048, false, 20, -1},
  {"driverEncodeData", 8049, false, 20, -1},
  {"wideRoadEncodeData", 8050, false, 20, -1},
  {"qRoadEncodeData", 8051, false, 20, -1},
  {"driverCameraState", 8052, true, 10, 10},
  {"driverEncodeIdx", 8053, false, 10, 1},
  {"driverState", 8054, true, 10, 5},
  {"driverMonitoringState", 8055, true, 10, 5},
  {"sensorEvents", 8056, true, 100, 100},
  {"quarvexConf", 8057, false, 1, -1},
  {"liveMapData", 8058, true, 0, -1},
};

// Each name must also be in the table above, since SubMaster aborts on one that service_lookup
// cannot find. Keep the 23 in step with the list: a further name does not compile, while a missing
// one leaves a null pointer at the end.
const char *const UI_SERVICES[23] = {
    "modelV2", "controlsState", "liveCalibration", "radarState", "deviceState", "roadCameraState",
    "morrikStates", "carParams", "driverMonitoringState", "carState", "liveLocationKalman", "managerState",
    "navInstruction", "navRoute", "gnssMeasurements", "uiPlan", "longitudinalPlan", "lateralPlan",
    "liveMapData", "quarvexConf", "carControl", "gpsLocationExternal", "sensorEvents",
};

// Compares whole names and case, so "gpsLocation" passes over the earlier "gpsLocationExternal"
// and ends at port 8020. The result points into the table and must not be freed.
const struct service *service_lookup(const char *name) {
  // strcmp must not be given null, so a null name is answered like an unknown one.
  if (name == nullptr) return nullptr;
  for (const auto &s : services) {
    // The loop variable is a reference, so this is the address of the table entry and outlives the
    // loop.
    if (std::strcmp(s.name, name) == 0) return &s;
  }
  return nullptr;
}
