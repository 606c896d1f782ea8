#pragma once

#include <QString>
#include <string>
#include <vector>

// The two formats behind the offroad alerts, kept apart from the widgets so
// they can be tested and fuzzed alone: the definition file (which alerts
// exist and how severe each is) and an alert parameter's value (whether it
// is active and its message).

struct OffroadAlertDef {
  std::string key;   // the parameter key, "Offroad_..."
  int severity = 0;  // 0 ordinary, anything else high
};

struct OffroadAlertDefs {
  bool ok = false;  // the file is a JSON object
  // Most severe first; equal severities keep the file's order. Each key once.
  std::vector<OffroadAlertDef> alerts;
  // What was wrong with the file or with members that were skipped or read
  // as severity 0, one line each, for the log.
  std::vector<std::string> problems;
};

// The definition file: $LANVIK_OFFROAD_ALERTS, share/lanvik/alerts_offroad.json
// of an installed interface, else "../controls/lib/alerts_offroad.json"
// relative to the working directory.
QString offroadAlertsPath();
// A larger definition file is refused: the installed one is a few kB.
constexpr qint64 OFFROAD_ALERTS_MAX_BYTES = 1 << 20;

// A top-level JSON object whose members are alert keys with a "severity".
// Only members named "Offroad_" + letters, digits or underscores (at most
// 64 characters in all) are used: the names become parameter file names. A
// missing or non-numeric severity counts as 0.
OffroadAlertDefs parseOffroadAlertDefs(const std::string &json);

// The message of an alert parameter's value: the string member "text" of a
// JSON object. Empty (the alert is inactive) for an empty value, one that
// is not a JSON object, or one whose "text" is missing or not a string.
// *bad (when given) tells a malformed value from an empty one.
QString offroadAlertText(const std::string &value, bool *bad = nullptr);
