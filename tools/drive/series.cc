/*
 * Turns dotted names such as carState.vEgo into time series read from a drive's logs.
 * series_check_field() walks a name through the Cap'n Proto schema without any message and finds
 * its unit; series_read() then decodes each logged message in the time range and lets value_at()
 * follow the same path through the real data. Both rely on the first part of a name being the
 * service, a member of Event's union.
 */
#include "tools/drive/series.h"

#include <capnp/dynamic.h>
#include <capnp/serialize.h>

#include <cstring>
#include <map>
#include <sstream>

#include "tavlo/log.capnp.h"
#include "tools/drive/log_stream.h"

namespace {

// `owner` is a struct's name without file or outer scope, in the form short_name() returns, since
// the two are compared as text.
struct Unit {
  const char *owner, *field, *unit;
};
const Unit UNITS[] = {
#include "schema_units.inc"
};

// "carState.vEgo" gives two parts and "a..b" three, the middle one empty. A trailing dot adds no
// part, so "carState." gives one and is refused as too short.
std::vector<std::string> split(const std::string &path) {
  std::vector<std::string> parts;
  std::stringstream ss(path);
  std::string p;
  while (std::getline(ss, p, '.')) parts.push_back(p);
  return parts;
}

// The short name of a struct ("CarState" of "car.capnp:CarState").
std::string short_name(capnp::StructSchema s) {
  std::string n = s.getProto().getDisplayName().cStr();
  // Cutting at the dot as well reduces a nested type, "x.capnp:Outer.Inner", to "Inner".
  const size_t cut = n.find_last_of(":.");
  return cut == std::string::npos ? n : n.substr(cut + 1);
}

// Matches the kinds value_at() can convert: a bool becomes 0 or 1 and an enum its raw number.
// Text, lists and structs cannot be plotted and are refused.
bool is_number(capnp::schema::Type::Which w) {
  using W = capnp::schema::Type;
  switch (w) {
    case W::BOOL:
    case W::INT8:
    case W::INT16:
    case W::INT32:
    case W::INT64:
    case W::UINT8:
    case W::UINT16:
    case W::UINT32:
    case W::UINT64:
    case W::FLOAT32:
    case W::FLOAT64:
    case W::ENUM:
      return true;
    default:
      return false;
  }
}

// The value at parts[1..] of an Event's payload; false when a part is
// absent in this message (another union member is set).
bool value_at(capnp::DynamicStruct::Reader s, const std::vector<std::string> &parts, double *out) {
  // Starts at 1 because `s` already is the payload that parts[0] names.
  for (size_t i = 1; i < parts.size(); i++) {
    KJ_IF_MAYBE (field, s.getSchema().findFieldByName(parts[i])) {
      // A union member may be read only while it is the one set. which() yields nothing when the
      // message holds a member this schema does not know, and that counts as absent too.
      if (field->getProto().getDiscriminantValue() != capnp::schema::Field::NO_DISCRIMINANT) {
        KJ_IF_MAYBE (active, s.which()) {
          if (*active != *field) return false;
        } else {
          return false;
        }
      }
      capnp::DynamicValue::Reader v = s.get(*field);
      // Parts before the last must be structs to step into; the last one has to yield the number.
      if (i + 1 < parts.size()) {
        if (v.getType() != capnp::DynamicValue::STRUCT) return false;
        s = v.as<capnp::DynamicStruct>();
        continue;
      }
      switch (v.getType()) {
        case capnp::DynamicValue::BOOL:
          *out = v.as<bool>();
          return true;
        case capnp::DynamicValue::INT:
          *out = double(v.as<int64_t>());
          return true;
        case capnp::DynamicValue::UINT:
          *out = double(v.as<uint64_t>());
          return true;
        case capnp::DynamicValue::FLOAT:
          *out = v.as<double>();
          return true;
        case capnp::DynamicValue::ENUM:
          *out = v.as<capnp::DynamicEnum>().getRaw();
          return true;
        default:
          return false;
      }
    } else {
      return false;
    }
  }
  // Reached when the path names just the service and the loop had nothing to do.
  return false;
}

}  // namespace

// Returns false with the reason in *error and leaves *unit as it was. On success *unit is the
// field's unit, or empty when the table has none.
bool series_check_field(const std::string &field, std::string *unit, std::string *error) {
  const std::vector<std::string> parts = split(field);
  if (parts.size() < 2) {
    *error = field + ": give a service and a field, such as carState.vEgo";
    return false;
  }
  capnp::StructSchema s = capnp::Schema::from<tavlo::Event>();
  std::string owner;
  for (size_t i = 0; i < parts.size(); i++) {
    KJ_IF_MAYBE (f, s.findFieldByName(parts[i])) {
      // Event's members outside its union belong to the envelope and are not services, so a path
      // cannot start with one.
      if (i == 0 && f->getProto().getDiscriminantValue() == capnp::schema::Field::NO_DISCRIMINANT) {
        *error = field + ": " + parts[0] + " is not a bus service";
        return false;
      }
      const auto type = f->getType();
      if (i + 1 < parts.size()) {
        if (!type.isStruct()) {
          *error = field + ": " + parts[i] + " has no members";
          return false;
        }
        // Ends up as the struct that holds the last part: for a.b.c it is the type of b, which is
        // what the unit table is searched by.
        owner = short_name(type.asStruct());
        s = type.asStruct();
      } else if (!is_number(type.which())) {
        *error = field + ": " + parts[i] + " is not a number";
        return false;
      }
    } else {
      *error = field + ": " + short_name(s) + " has no member " + parts[i];
      return false;
    }
  }
  unit->clear();
  for (const Unit &u : UNITS) {
    if (owner == u.owner && parts.back() == u.field) *unit = u.unit;
  }
  return true;
}

// The result has one series per entry of `fields`, in the same order; out[i] and paths[i] belong
// together. Each log is read once for all the fields.
std::vector<Series> series_read(const std::string &dir, const DriveMeta &meta, const std::vector<std::string> &fields,
                                double from_s, double to_s, std::vector<std::string> *problems) {
  std::vector<Series> out;
  std::vector<std::vector<std::string>> paths;
  for (const std::string &f : fields) {
    Series s;
    s.field = f;
    std::string error;
    series_check_field(f, &s.unit, &error);
    out.push_back(s);
    paths.push_back(split(f));
  }
  for (int seg : drive_segments(dir)) {
    const double seg_start = double(seg) * meta.segment_seconds;
    // Skips logs that cannot overlap the range, with a second of slack at the end: with 60 s
    // segments, segment 1 is still read for from_s = 120.5 but not for 121.5. The exact test is
    // made per message below.
    if (seg_start > to_s || seg_start + meta.segment_seconds + 1 < from_s) continue;
    LogReadResult log = read_log_file(dir + "/" + drive_segment_name(seg) + "/rlog.zst");
    // Problems are passed on without giving up: the messages that were read are still used.
    problems->insert(problems->end(), log.problems.begin(), log.problems.end());
    for (const LogMessage &m : log.messages) {
      // A message stamped at or before the start counts as time 0.
      const double t = m.mono_ns > meta.start_mono_ns ? (m.mono_ns - meta.start_mono_ns) * 1e-9 : 0;
      if (t < from_s || t > to_s) continue;
      // The reader needs word-aligned data and refers to it in place, so `words` has to live as
      // long as the event and its values.
      kj::Array<capnp::word> words = kj::heapArray<capnp::word>(m.bytes.size() / sizeof(capnp::word));
      std::memcpy(words.begin(), m.bytes.data(), m.bytes.size());
      capnp::FlatArrayMessageReader reader(words);
      auto event = capnp::toDynamic(reader.getRoot<tavlo::Event>());
      for (size_t i = 0; i < paths.size(); i++) {
        if (paths[i][0] != m.service) continue;
        KJ_IF_MAYBE (payload, event.getSchema().findFieldByName(m.service)) {
          capnp::DynamicValue::Reader v = event.get(*payload);
          double value = 0;
          // A message without the value adds no point, so series of one service can differ in
          // length, while t and v of one series stay equally long.
          if (v.getType() == capnp::DynamicValue::STRUCT && value_at(v.as<capnp::DynamicStruct>(), paths[i], &value)) {
            out[i].t.push_back(t);
            out[i].v.push_back(value);
          }
        }
      }
    }
  }
  return out;
}
