// The check a received message passes before SubMaster hands it out.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tavlo/messaging/event_check.h"
#include "tavlo/messaging/messaging.h"

namespace {

std::vector<capnp::word> to_words(const std::string &bytes) {
  std::vector<capnp::word> words(bytes.size() / 8 + 1);
  std::memcpy(words.data(), bytes.data(), bytes.size());
  return words;
}

std::string flat(MessageBuilder &mb) {
  auto bytes = mb.toBytes();
  return std::string(reinterpret_cast<const char *>(bytes.begin()), bytes.size());
}

std::string u64(uint64_t v) { return std::string(reinterpret_cast<const char *>(&v), 8); }

TEST(EventCheck, AcceptsWhatPublishersBuild) {
  MessageBuilder model;
  auto m = model.initEvent().initModelV2();
  auto lanes = m.initLaneLines(4);
  for (auto lane : lanes) lane.initX(33);
  m.initPosition().initY(33);
  MessageBuilder states;
  auto list = states.initEvent().initMorrikStates(2);
  list[1].setMorrikType(tavlo::MorrikState::MorrikType::MODEL3);
  MessageBuilder flag;
  flag.initEvent(false).initUserFlag();
  MessageBuilder bare;
  bare.initEvent();

  for (MessageBuilder *mb : {&model, &states, &flag, &bare}) {
    auto words = to_words(flat(*mb));
    std::string error;
    EXPECT_TRUE(event_check(kj::arrayPtr(words.data(), words.size()), &error)) << error;
  }
}

TEST(EventCheck, RefusesWhatTypedReadsWouldTripOver) {
  MessageBuilder text;
  text.initEvent().initControlsState().setAlertType("abcdefg");
  std::string unterminated = flat(text);
  unterminated[unterminated.find(std::string("abcdefg\0", 8)) + 7] = 'h';

  MessageBuilder list;
  list.initEvent().initSensorEvents(2);
  std::string struct_for_list = flat(list);
  uint16_t car_state = 21;
  std::memcpy(&struct_for_list[24], &car_state, 2);  // the payload is now read as CarState

  // Root: Event with one pointer to an inline-composite list of 2^29 - 1
  // empty structs in zero words, as sensorEvents (discriminant 10).
  std::string amplified = u64(uint64_t(4) << 32);               // one segment of 4 words
  amplified += u64((uint64_t(1) << 48) | (uint64_t(2) << 32));  // root: struct, 2 data words, 1 pointer
  amplified += u64(0) + u64(10);                                // logMonoTime, discriminant
  amplified += u64(1 | (uint64_t(7) << 32));                    // list pointer, inline composite, 0 words
  amplified += u64(uint64_t((1u << 29) - 1) << 2);              // tag: element count, no data, no pointers

  MessageBuilder good;
  good.initEvent().initCarState().setVEgo(1);
  std::string whole = flat(good);

  struct Case {
    const char *name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"shorter than a word", "abc"},
      {"no root", u64(0)},
      {"segment past the end", u64(uint64_t(100) << 32) + u64(0)},
      {"truncated", whole.substr(0, whole.size() - 8)},
      {"text without terminator", unterminated},
      {"struct pointer holds a list", struct_for_list},
      {"amplified empty structs", amplified},
  };
  for (const Case &c : cases) {
    auto words = to_words(c.bytes);
    std::string error;
    EXPECT_FALSE(event_check(kj::arrayPtr(words.data(), c.bytes.size() / 8), &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

}  // namespace
