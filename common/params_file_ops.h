#pragma once

// The file operations under the parameter store that can fail in ways a
// store must survive (a sync refused by a full or read-only disk, a removal
// refused, no /proc to name a file through). They go through one table so
// that a test can inject those faults into a real store without replacing
// libc for the whole program. The system's own calls are the default.
struct ParamsFileOps {
  int (*fsync)(int fd);
  int (*unlink)(const char *path);
  int (*linkat)(int olddirfd, const char *oldpath, int newdirfd, const char *newpath, int flags);
};

// The table in use.
const ParamsFileOps &params_file_ops();
// Replaces the table (nullptr: the system's calls again). The table must
// outlive its use; meant for tests, set while no store is being written.
void set_params_file_ops(const ParamsFileOps *ops);
