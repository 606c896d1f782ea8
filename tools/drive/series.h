#pragma once

// Numbers over time from a drive: the values of fields named by a path
// ("carState.vEgo", "radarState.leadOne.dRel"), for the plot tool.

#include <string>
#include <vector>

#include "tools/drive/meta.h"

struct Series {
  std::string field;      // as asked for
  std::string unit;       // from the schema's comments; empty when it gives none
  std::vector<double> t;  // s from the drive's start
  std::vector<double> v;
};

// Checks a path against the schema: the first part a bus service, each
// further part a struct member, the last one a number or a truth value.
// False with the reason in *error; else the unit in *unit.
bool series_check_field(const std::string &field, std::string *unit, std::string *error);

// Reads the drive's messages between from_s and to_s (s from its start)
// and collects each field. Problems with the drive's files are added to
// *problems (the series hold what was readable).
std::vector<Series> series_read(const std::string &dir, const DriveMeta &meta, const std::vector<std::string> &fields,
                                double from_s, double to_s, std::vector<std::string> *problems);
