#include "selfdrive/ui/core/offroad_alert_file.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "selfdrive/ui/core/data_dir.h"

namespace {

bool valid_alert_key(const std::string &key) {
  static const QRegularExpression pattern("^Offroad_[A-Za-z0-9_]{1,56}$");
  return pattern.match(QString::fromStdString(key)).hasMatch();
}

// A printable form of a member name for the log: bounded, control bytes escaped.
std::string quoted(const std::string &s) {
  std::string out = "\"";
  for (size_t i = 0; i < s.size() && i < 80; i++) {
    const unsigned char c = s[i];
    if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') {
      char buf[8];
      snprintf(buf, sizeof(buf), "\\x%02x", c);
      out += buf;
    } else {
      out += char(c);
    }
  }
  return out + (s.size() > 80 ? "...\"" : "\"");
}

int severity_of(const nlohmann::ordered_json &entry, bool *numeric) {
  *numeric = true;
  if (!entry.is_object()) {
    *numeric = false;
    return 0;
  }
  auto it = entry.find("severity");
  if (it == entry.end()) return 0;
  if (it->is_number_integer()) {
    const int64_t v =
        it->is_number_unsigned() ? int64_t(std::min<uint64_t>(it->get<uint64_t>(), INT32_MAX)) : it->get<int64_t>();
    return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  }
  if (it->is_number_float()) {
    // A fraction still tells ordinary from high: round away from zero.
    const double v = it->get<double>();
    if (v == 0) return 0;
    const double r = v > 0 ? std::ceil(v) : std::floor(v);
    return int(std::clamp<double>(r, INT32_MIN, INT32_MAX));
  }
  *numeric = false;
  return 0;
}

}  // namespace

QString offroadAlertsPath() {
  return dataPath("LANVIK_OFFROAD_ALERTS", "alerts_offroad.json", "../controls/lib/alerts_offroad.json");
}

OffroadAlertDefs parseOffroadAlertDefs(const std::string &json) {
  OffroadAlertDefs defs;
  if (json.empty()) {
    defs.problems.push_back("empty or missing");
    return defs;
  }
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(json, nullptr, false);
  if (doc.is_discarded()) {
    defs.problems.push_back("not valid JSON");
    return defs;
  }
  if (!doc.is_object()) {
    defs.problems.push_back("not a JSON object");
    return defs;
  }
  defs.ok = true;
  std::set<std::string> seen;
  for (const auto &[key, entry] : doc.items()) {
    if (!valid_alert_key(key)) {
      defs.problems.push_back("member " + quoted(key) + " is not an Offroad_ key; skipped");
      continue;
    }
    if (!seen.insert(key).second) continue;
    bool numeric = true;
    const int severity = severity_of(entry, &numeric);
    if (!numeric) defs.problems.push_back(key + ": severity is not a number; read as 0");
    defs.alerts.push_back({key, severity});
  }
  std::stable_sort(defs.alerts.begin(), defs.alerts.end(),
                   [](const OffroadAlertDef &a, const OffroadAlertDef &b) { return a.severity > b.severity; });
  return defs;
}

QString offroadAlertText(const std::string &value, bool *bad) {
  if (bad) *bad = false;
  if (value.empty()) return {};
  nlohmann::json doc = nlohmann::json::parse(value, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    if (bad) *bad = true;
    return {};
  }
  auto it = doc.find("text");
  if (it == doc.end() || !it->is_string()) {
    if (bad) *bad = true;
    return {};
  }
  return QString::fromStdString(it->get<std::string>());
}
