// Parameter keys and values from outside: a key is a file name, so no input
// may reach outside the store, and whatever put() accepts reads back as it
// was written.
//
// Input: key bytes, a 0 byte, value bytes.

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "common/params.h"

// Entries under the root other than the values inside the store: they must
// never change, whatever the key.
static size_t count_entries(const std::string &dir) {
  std::error_code ec;
  auto store = std::filesystem::canonical(Params(dir + "/store").getParamPath(), ec);
  size_t n = 0;
  for (const auto &e : std::filesystem::recursive_directory_iterator(dir)) {
    if (e.path().parent_path() != store) n++;
  }
  return n;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static std::string root;
  static size_t baseline_entries = 0;
  if (root.empty()) {
    std::string tmpl = "/tmp/fuzz_params_XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr) return 0;
    root = tmpl;
    std::atexit([] { std::filesystem::remove_all(root); });
    Params(root + "/store").put("IsMetric", "1");
    baseline_entries = count_entries(root);
  }
  const uint8_t *sep = static_cast<const uint8_t *>(memchr(data, 0, size));
  size_t key_len = sep ? size_t(sep - data) : size;
  std::string key(reinterpret_cast<const char *>(data), key_len);
  std::string value = sep ? std::string(reinterpret_cast<const char *>(sep + 1), size - key_len - 1) : "";

  Params params(root + "/store");
  if (params.put(key, value) == 0) {
    if (params.get(key) != value) __builtin_trap();
    // The value's file is directly inside the store directory.
    std::filesystem::path file = params.getParamPath(key);
    if (file.parent_path() != std::filesystem::path(params.getParamPath())) __builtin_trap();
    if (params.remove(key) != 0) __builtin_trap();
  } else {
    params.remove(key);
    (void)params.get(key);
  }
  // Nothing may appear beside the store, nor above it.
  if (count_entries(root) != baseline_entries) __builtin_trap();
  return 0;
}
