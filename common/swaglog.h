#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

// Structured logging. Each record goes to the local log collector as one
// ZeroMQ message: a level byte followed by a JSON object with the message,
// the caller's file, line and function, the wall-clock time and the process
// context. Records at or above the console threshold (LOGPRINT = debug, info
// or warning; default warning) are also printed as "file: message".
//
// The collector is "ipc:///tmp/logmessage" unless LANVIK_LOG_ENDPOINT names
// another ZeroMQ endpoint. Logging never blocks and never fails towards the
// caller: records are dropped while the collector is absent or full.

#define CLOUDLOG_DEBUG 10
#define CLOUDLOG_INFO 20
#define CLOUDLOG_WARNING 30
#define CLOUDLOG_ERROR 40
#define CLOUDLOG_CRITICAL 50

// Frame id of a timestamp record that belongs to no frame.
constexpr uint32_t NO_FRAME_ID = 0xFFFFFFFF;

// True when the environment variable LOG_TIMESTAMPS is present at start-up.
extern const bool LOG_TIMESTAMPS;

void cloudlog_e(int levelnum, const char *filename, int lineno, const char *func, const char *fmt, ...)
    __attribute__((format(printf, 5, 6)));

// Timestamp records: sent only when LOG_TIMESTAMPS is set.
void cloudlog_te(int levelnum, const char *filename, int lineno, const char *func, const char *fmt, ...)
    __attribute__((format(printf, 5, 6)));
void cloudlog_te(int levelnum, const char *filename, int lineno, const char *func, uint32_t frame_id, const char *fmt,
                 ...) __attribute__((format(printf, 6, 7)));

// Back ends shared by the forms above. msg_j, when not null, is sent as the
// record's "msg" instead of the text; the text is what the console shows.
void cloudlog_common(int levelnum, const char *filename, int lineno, const char *func, const char *msg,
                     const nlohmann::ordered_json *msg_j = nullptr);
void cloudlog_t_common(int levelnum, const char *filename, int lineno, const char *func, const char *msg,
                       uint32_t frame_id = NO_FRAME_ID);

#define cloudlog(lvl, fmt, ...) cloudlog_e(lvl, __FILE__, __LINE__, __func__, fmt, ##__VA_ARGS__)
#define cloudlog_t(lvl, ...) cloudlog_te(lvl, __FILE__, __LINE__, __func__, __VA_ARGS__)

#define LOGT(...) cloudlog_t(CLOUDLOG_DEBUG, __VA_ARGS__)
#define LOGD(fmt, ...) cloudlog(CLOUDLOG_DEBUG, fmt, ##__VA_ARGS__)
#define LOG(fmt, ...) cloudlog(CLOUDLOG_INFO, fmt, ##__VA_ARGS__)
#define LOGW(fmt, ...) cloudlog(CLOUDLOG_WARNING, fmt, ##__VA_ARGS__)
#define LOGE(fmt, ...) cloudlog(CLOUDLOG_ERROR, fmt, ##__VA_ARGS__)
#define LOGC(fmt, ...) cloudlog(CLOUDLOG_CRITICAL, fmt, ##__VA_ARGS__)
