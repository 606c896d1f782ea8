#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "common/params_keys.h"

// Results of Params::put and Params::remove.
enum ParamsResult : int {
  PARAMS_OK = 0,
  // Nothing changed: the old value (or its absence) stays.
  PARAMS_FAILED = -1,
  // The change is in place and visible to readers, but the store directory
  // could not be synced: it may not survive a power loss.
  PARAMS_NOT_DURABLE = -2,
  // The temporary file was not written completely; nothing changed.
  PARAMS_SHORT_WRITE = -20,
};

// The system-wide key-value store: one file per key under the store
// directory, written atomically and durably (temporary file, sync, rename,
// directory sync), so a reader sees either the complete old or the complete
// new value. Writers in all processes serialise on the root's ".lock";
// readers never lock.
//
// Layout under the root ("/data/params", or $LANVIK_PARAMS_DIR when set and
// no path is given): a symbolic link named "d" (or $LANVIK_PREFIX when set
// and not empty) to the private store directory ".tmp_XXXXXX", named by its
// bare name, the lock file ".lock" and the ".tmp_value_*" files of writes in
// progress.
//
// Keys become file names: an empty key, ".", ".." and keys containing "/" or
// NUL are refused (get returns empty, put and remove PARAMS_FAILED).
// Objects hold no open handles; create one wherever it is needed.
class Params {
 public:
  // Throws std::runtime_error("Failed to ensure params path, errno=N") when
  // the layout cannot be created.
  explicit Params(const std::string &path = {});
  // Whether the store a Params(path) would use exists; creates nothing.
  static bool storeExists(const std::string &path = {});

  std::vector<std::string> allKeys() const;
  bool checkKey(const std::string &key) const;
  ParamKeyType getKeyType(const std::string &key) const;

  // The store directory.
  std::string getParamPath() const;
  // The value file of key; empty for a refused key.
  std::string getParamPath(const std::string &key) const;

  // Empty when the key has no value or cannot be read. With block, waits
  // (polling every 100 ms) until the value is non-empty or SIGINT/SIGTERM
  // arrives; meant for one waiting thread at a time.
  std::string get(const std::string &key, bool block = false) const;
  // True exactly when the value is "1".
  bool getBool(const std::string &key, bool block = false) const;
  std::map<std::string, std::string> readAll() const;

  int put(const char *key, const char *value, size_t value_size);
  int put(const std::string &key, const std::string &value);
  int putBool(const std::string &key, bool value);
  // PARAMS_FAILED also when the key had no value.
  int remove(const std::string &key);
  // Removes every key of the table whose flags share a bit with type; ALL
  // removes every value file in the store.
  void clearAll(ParamKeyType type);

 private:
  std::string params_path;
  std::string prefix;
};
