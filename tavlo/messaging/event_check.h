#pragma once

// Checks a received bus message before anybody reads it: the segment table,
// the root Event, and every field of the envelope and of the active payload,
// recursively, exactly as typed field reads would follow them. A message that
// passes never makes a later field read fail (within the reader limits it
// was checked with).

#include <capnp/common.h>
#include <kj/common.h>

#include <string>

// The traversal limit of the check: a few times the message, so that a
// message whose pointers overlap or amplify is refused instead of walked.
uint64_t event_check_limit(size_t words);

// True when the words hold a readable Event; else false with the reason in
// *error (when error is not null). Never throws.
bool event_check(kj::ArrayPtr<const capnp::word> words, std::string *error);
