# Sourced by the build and CI scripts: the compiler cache and the stage
# timer.
#
# ccache (from Debian, installed by tools/setup.sh) serves every build
# directory from one cache outside the repository (~/.cache/ccache; CCACHE_DIR
# moves it). Paths are hashed relative to the checkout, so another clone or
# build directory of the same sources hits the same entries.
if command -v ccache >/dev/null 2>&1 && [ "${LV_NO_CCACHE:-}" != 1 ]; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  export CCACHE_NOHASHDIR=1
  export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}
  # Precompiled headers (cmake/Precompile.cmake) are cacheable only so.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi

# What every configure adds: in CI (LV_CI=1, set by .ci/run) line tables
# only, which CI's backtraces and sanitizer reports need and which build
# faster.
LV_CONFIGURE_ARGS=()
if [ "${LV_CI:-}" = 1 ]; then
  LV_CONFIGURE_ARGS+=(-DLV_LINE_DEBUG_INFO=ON)
fi
# Tests mostly wait (processes starting, windows painting, sockets): twice
# as many at once as there are cores keeps the cores busy. The suite is run
# so under full load by tools/test_under_load.sh.
LV_TEST_JOBS=$((2 * $(nproc)))

# lv_time STAGE PHASE command...: runs the command; with LV_STAGE_TIMES set,
# appends "STAGE PHASE SECONDS" to that file.
lv_time() {
  local stage=$1 phase=$2 start status=0
  shift 2
  start=$(date +%s.%N)
  "$@" || status=$?
  if [ -n "${LV_STAGE_TIMES:-}" ]; then
    awk -v s="$stage" -v p="$phase" -v a="$start" -v b="$(date +%s.%N)" \
      'BEGIN { printf "%s %s %.1f\n", s, p, b - a }' >>"$LV_STAGE_TIMES"
  fi
  return $status
}

# lv_build STAGE DIR [ninja targets...]: builds, timed as "compile" and
# "link" (the build's wall time split in proportion to the time ninja's jobs
# spent compiling objects and making libraries and programs).
lv_build() {
  local stage=$1 dir=$2 log_lines=0 start end
  shift 2
  [ -f "$dir/.ninja_log" ] && log_lines=$(wc -l <"$dir/.ninja_log")
  start=$(date +%s.%N)
  if [ $# -gt 0 ]; then
    cmake --build "$dir" -j "$(nproc)" --target "$@"
  else
    cmake --build "$dir" -j "$(nproc)"
  fi
  end=$(date +%s.%N)
  if [ -n "${LV_STAGE_TIMES:-}" ]; then
    tail -n +"$((log_lines + 1))" "$dir/.ninja_log" | awk -v s="$stage" -v a="$start" -v b="$end" '
      /^#/ { next }
      { t = ($2 - $1) / 1000; if ($4 ~ /\.o$/) c += t; else l += t }
      END { w = b - a; all = c + l; f = all > 0 ? c / all : 1
            printf "%s compile %.1f\n%s link %.1f\n", s, w * f, s, w * (1 - f) }' >>"$LV_STAGE_TIMES"
  fi
}
