#pragma once

// The compiled-in table of bus services: name, TCP port of the socket
// transport, whether the logger records it, nominal frequency (0 = irregular)
// and logger decimation (-1 = none).

#define SERVICE_COUNT 57

struct service {
  char name[256];
  int port;
  bool should_log;
  int frequency;
  int decimation;
};

extern const struct service services[SERVICE_COUNT];

// The services the interface's state subscribes to, in subscription order.
extern const char *const UI_SERVICES[23];

// Linear scan by exact name; nullptr when the name is not in the table.
const struct service *service_lookup(const char *name);
