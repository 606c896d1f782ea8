// Test helper: logs the records named on the command line, then exits.
//   LEVEL:TEXT    a text record (cloudlog) at LEVEL
//   t:TEXT        a timestamp record without frame
//   tN:TEXT       a timestamp record for frame N
//   flood:N       N level-20 records numbered 0..N-1
//   badutf8       a record whose text is not valid UTF-8
//   sleep:MS      waits, so that a slow collector connection can settle
//   abort         ends the process with abort() (no exit-time flushing)

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/swaglog.h"
#include "common/util.h"

int main(int argc, char **argv) {
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    size_t colon = arg.find(':');
    std::string kind = arg.substr(0, colon);
    std::string text = colon == std::string::npos ? "" : arg.substr(colon + 1);
    if (kind == "flood") {
      int n = atoi(text.c_str());
      for (int k = 0; k < n; k++) cloudlog(CLOUDLOG_INFO, "flood %d", k);
    } else if (kind == "badutf8") {
      cloudlog(CLOUDLOG_INFO, "bad \xff\xfe utf8");
    } else if (kind == "abort") {
      std::abort();
    } else if (kind == "sleep") {
      util::sleep_for(atoi(text.c_str()));
    } else if (kind == "t") {
      cloudlog_t(CLOUDLOG_INFO, "%s", text.c_str());
    } else if (kind[0] == 't') {
      cloudlog_t(CLOUDLOG_INFO, uint32_t(strtoul(kind.c_str() + 1, nullptr, 10)), "%s", text.c_str());
    } else {
      cloudlog(atoi(kind.c_str()), "%s", text.c_str());
    }
  }
  return 0;
}
