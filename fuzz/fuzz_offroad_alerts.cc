// The offroad alert formats: the definition file and an alert parameter's
// value. Whatever the bytes, parsing never fails hard; the definitions it
// keeps are valid alert keys, each once, most severe first; a value yields
// a text only when it is a JSON object with a string "text".
//
// Input: the same bytes are read as a definition file and as a value.

#include <QString>
#include <cstdint>
#include <set>
#include <string>

#include "selfdrive/ui/core/offroad_alert_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string bytes(reinterpret_cast<const char *>(data), size);

  const OffroadAlertDefs defs = parseOffroadAlertDefs(bytes);
  if (!defs.ok && !defs.alerts.empty()) __builtin_trap();
  std::set<std::string> keys;
  for (size_t i = 0; i < defs.alerts.size(); i++) {
    const std::string &key = defs.alerts[i].key;
    if (key.rfind("Offroad_", 0) != 0 || key.size() > 64 || key.find('/') != std::string::npos) __builtin_trap();
    if (!keys.insert(key).second) __builtin_trap();
    if (i > 0 && defs.alerts[i - 1].severity < defs.alerts[i].severity) __builtin_trap();
  }

  bool bad = false;
  const QString text = offroadAlertText(bytes, &bad);
  if (bad && !text.isEmpty()) __builtin_trap();
  return 0;
}
