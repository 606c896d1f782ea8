/*
 * Walks a serialized Event by its runtime schema, following pointers before typed reads do.
 * event_check opens the words under reader limits and passes the root to check_struct, which
 * recurses through check_value. The walk returns nothing: a bad pointer or an exceeded limit
 * throws, and event_check turns that into false.
 */
#include "tavlo/messaging/event_check.h"

#include <capnp/dynamic.h>
#include <capnp/serialize.h>

#include <exception>

#include "tavlo/log.capnp.h"

namespace {

void check_value(const capnp::DynamicValue::Reader &value);

void check_struct(const capnp::DynamicStruct::Reader &s) {
  for (auto field : s.getSchema().getNonUnionFields()) check_value(s.get(field));
  // which() gives nothing for a struct without a union or for a discriminant the schema doesn't
  // know, so such a union is skipped.
  KJ_IF_MAYBE (active, s.which()) {
    check_value(s.get(*active));
  }
}

void check_value(const capnp::DynamicValue::Reader &value) {
  switch (value.getType()) {
    case capnp::DynamicValue::STRUCT:
      check_struct(value.as<capnp::DynamicStruct>());
      break;
    case capnp::DynamicValue::LIST: {
      auto list = value.as<capnp::DynamicList>();
      switch (list.getSchema().whichElementType()) {
        case capnp::schema::Type::STRUCT:
        case capnp::schema::Type::LIST:
        case capnp::schema::Type::TEXT:
        case capnp::schema::Type::DATA:
          for (auto element : list) check_value(element);
          break;
        default:
          // Lists of plain values were checked when the list was opened.
          break;
      }
      break;
    }
    default:
      // Text and data were checked when read; plain values cannot fail;
      // opaque pointers are never read through the schema.
      break;
  }
}

}  // namespace

// For 100 words the limit is 4 * 100 + 1024 = 1424.
uint64_t event_check_limit(size_t words) { return 4 * uint64_t(words) + 1024; }

bool event_check(kj::ArrayPtr<const capnp::word> words, std::string *error) {
  try {
    capnp::ReaderOptions options;
    options.traversalLimitInWords = event_check_limit(words.size());
    // Bounds the recursion of check_struct and check_value too, since each pointer followed uses
    // up a level.
    options.nestingLimit = 64;
    capnp::FlatArrayMessageReader reader(words, options);
    check_struct(capnp::toDynamic(reader.getRoot<tavlo::Event>()));
    return true;
  } catch (const kj::Exception &e) {
    if (error) *error = e.getDescription().cStr();
  } catch (const std::exception &e) {
    if (error) *error = e.what();
  }
  return false;
}
