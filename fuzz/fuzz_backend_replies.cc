// Backend replies as the panels read them: whatever the body holds, only a
// JSON object counts, and members of the wrong type, non-finite or out of
// range read as absent instead of reaching a label or an int.
//
// The same bodies as a key host's public key list: stored only when every
// line is a key, and a user name only enters an address when it is one.
//
// Input: the reply body.

#include <QString>
#include <cmath>
#include <cstdlib>

#include "selfdrive/ui/core/api.h"
#include "selfdrive/ui/core/ssh_key_list.h"

static void check(bool ok) {
  if (!ok) abort();
}

static void readMembers(const nlohmann::json &obj) {
  for (const char *key : {"is_paired", "kelvo_type", "points", "routes", "distance", "minutes"}) {
    if (auto i = NuvroApi::intMember(obj, key)) check(*i >= INT_MIN && *i <= INT_MAX);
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
