// Backend replies as the panels read them: whatever the body holds, only a
// JSON object counts, and members of the wrong type, non-finite or out of
// range read as absent instead of reaching a label or an int.
//
// The same bodies as a key host's public key list: stored only when every
// line is a key, and a user name only enters an address when it is one.
//
// Input: the reply body.

#include <QString>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "selfdrive/ui/core/api.h"
#include "selfdrive/ui/core/ssh_key_list.h"

static void check(bool ok) {
  if (!ok) abort();
}

static void readMembers(const nlohmann::json &obj) {
  for (const char *key : {"is_paired", "kelvo_type", "points", "routes", "distance", "minutes"}) {
    // An int read is the member's own value (a fraction cut off), never a
    // wrapped one; and a member that holds an int's value is read.
    auto it = obj.find(key);
    const auto i = NuvroApi::intMember(obj, key);
    if (it == obj.end() || !it->is_number()) {
      check(!i);
    } else if (it->is_number_unsigned()) {
      const uint64_t u = it->get<uint64_t>();
      check(i ? uint64_t(*i) == u : u > uint64_t(INT_MAX));
    } else if (it->is_number_integer()) {
      const int64_t v = it->get<int64_t>();
      check(i ? int64_t(*i) == v : v < INT_MIN || v > INT_MAX);
    } else {
      const double d = it->get<double>();
      const bool fits = std::isfinite(d) && d > double(INT_MIN) - 1.0 && d < double(INT_MAX) + 1.0;
      if (i) check(fits && double(*i) == std::trunc(d));
    }
    if (auto d = NuvroApi::numberMember(obj, key)) check(std::isfinite(*d));
    NuvroApi::boolMember(obj, key);
  }
}

static void readKeyList(const QString &body) {
  if (isPublicKeyList(body)) {
    for (const QString &line : body.split('\n')) {
      // Every stored line is empty or "type data[ comment]" without controls.
      for (QChar c : line) check(c == '\r' || (c.unicode() >= 0x20 && c.unicode() < 0x7f));
      check(line.trimmed().isEmpty() || line.contains(' '));
    }
  }
  const QUrl url = keyListUrl("https://github.com", body);
  check(url.isEmpty() == !isGithubUsername(body));
  if (!url.isEmpty()) {
    check(url.host() == "github.com" && !url.hasQuery() && !url.hasFragment());
    check(url.path() == "/" + body + ".keys");
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString body = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
  readKeyList(body);
  auto reply = NuvroApi::parseObject(body);
  if (!reply) return 0;
  check(reply->is_object());
  readMembers(*reply);
  for (const char *block : {"all", "week"}) {
    auto it = reply->find(block);
    if (it != reply->end() && it->is_object()) readMembers(*it);
  }
  return 0;
}
