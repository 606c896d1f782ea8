#pragma once

#include <set>
#include <string>

// Storage faults under the parameter store, for as long as the object
// lives: syncs that fail (for files, for directories, or both), removals
// refused for chosen names, and a system without /proc. Installed through
// the store's file-operation table (common/params_file_ops.h); one at a
// time.
class StorageFaults {
 public:
  enum Sync { SYNC_OK = 0, SYNC_FILES = 1, SYNC_DIRECTORIES = 2, SYNC_ALL = 3 };

  StorageFaults();
  ~StorageFaults();
  StorageFaults(const StorageFaults &) = delete;
  StorageFaults &operator=(const StorageFaults &) = delete;

  // Syncs of these kinds fail with err: EIO for a failing disk, EROFS for
  // a store that refuses writes (nothing synced is renamed into place).
  void failSync(Sync which, int err = EIO);
  // Syncs of value files whose content starts with `prefix` fail with
  // EROFS, so just those writes are refused (empty: none).
  void refuseValuesStartingWith(std::string prefix);
  // Removing a file of one of these names (the last path component) fails
  // with EACCES.
  void refuseRemoval(std::set<std::string> names);
  // Naming a file through /proc fails, as on a system without /proc.
  void noProc(bool on = true);
  // Everything works again.
  void clear();
};
