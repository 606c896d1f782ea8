// Feeds the interface everything a broken or hostile peer could send, for a
// soak run against the real program: on every service it reads, at full
// rate, truncated messages, random bytes, oversized messages and messages
// that decode but hold absurd values (NaN, infinities, extreme integers,
// enum values past the last one, empty and huge lists, long and invalid
// texts); a camera server "camerad" whose buffer replies and frame
// announcements are malformed in every way a peer can get them wrong; and
// junk in the parameters other processes write for the offroad home (alert
// values, release notes, the update flag).
//
// Usage: hostile_publisher [--seconds N] [--seed S]

#include <capnp/dynamic.h>
#include <capnp/serialize.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/params.h"
#include "selfdrive/ui/core/ui.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/services.h"
#include "tavlo/visionipc/ipc.h"
#include "tavlo/visionipc/visionbuf.h"
#include "tavlo/visionipc/visionipc.h"

namespace {

std::atomic<bool> g_stop{false};
void on_signal(int) { g_stop = true; }

using Rng = std::mt19937_64;

float absurd_float(Rng &rng) {
  static const float values[] = {NAN, INFINITY, -INFINITY, 3.4e38f, -3.4e38f, 1e-45f, 0.0f, -0.0f, 1e9f, -1e9f};
  return values[rng() % (sizeof(values) / sizeof(values[0]))];
}

std::string absurd_text(Rng &rng) {
  switch (rng() % 4) {
    case 0: return "";
    case 1: return std::string(20000 + rng() % 20000, 'W');
    case 2: return "\xff\xfe\xc3\x28 invalid \xed\xa0\x80 utf-8";
    default: return "<b>markup</b> %s %n %d \n\t\r";
  }
}

void fill_absurd(capnp::DynamicStruct::Builder s, Rng &rng, int depth);

void fill_field(capnp::DynamicStruct::Builder s, capnp::StructSchema::Field field, Rng &rng, int depth) {
  auto type = field.getType();
  switch (type.which()) {
    case capnp::schema::Type::BOOL: s.set(field, bool(rng() & 1)); break;
    case capnp::schema::Type::INT8: s.set(field, int8_t(rng())); break;
    case capnp::schema::Type::INT16: s.set(field, int16_t(rng() & 1 ? INT16_MIN : INT16_MAX)); break;
    case capnp::schema::Type::INT32: s.set(field, int32_t(rng() & 1 ? INT32_MIN : -1)); break;
    case capnp::schema::Type::INT64: s.set(field, int64_t(rng() & 1 ? INT64_MIN : INT64_MAX)); break;
    case capnp::schema::Type::UINT8: s.set(field, uint8_t(rng())); break;
    case capnp::schema::Type::UINT16: s.set(field, uint16_t(rng())); break;
    case capnp::schema::Type::UINT32: s.set(field, uint32_t(rng() & 1 ? UINT32_MAX : rng())); break;
    case capnp::schema::Type::UINT64: s.set(field, uint64_t(rng() & 1 ? UINT64_MAX : rng())); break;
    case capnp::schema::Type::FLOAT32: s.set(field, absurd_float(rng)); break;
    case capnp::schema::Type::FLOAT64: s.set(field, double(absurd_float(rng))); break;
    case capnp::schema::Type::TEXT: s.set(field, capnp::Text::Reader(absurd_text(rng))); break;
    case capnp::schema::Type::ENUM: {
      // Past the last enumerant about half of the time.
      uint16_t n = type.asEnum().getEnumerants().size();
      s.set(field, capnp::DynamicEnum(type.asEnum(), uint16_t(rng() & 1 ? n + rng() % 1000 : rng() % n)));
      break;
    }
    case capnp::schema::Type::STRUCT:
      if (depth < 4) fill_absurd(s.init(field).as<capnp::DynamicStruct>(), rng, depth + 1);
      break;
    case capnp::schema::Type::LIST: {
      auto elem = type.asList().getElementType();
      uint32_t sizes[] = {0, 1, 2, 3, 4, 32, 33, 5000};
      uint32_t n = sizes[rng() % 8];
      auto list = s.init(field, n).as<capnp::DynamicList>();
      for (uint32_t i = 0; i < n; i++) {
        switch (elem.which()) {
          case capnp::schema::Type::FLOAT32: list.set(i, absurd_float(rng)); break;
          case capnp::schema::Type::INT8: list.set(i, int8_t(rng())); break;
          case capnp::schema::Type::STRUCT:
            if (depth < 4 && i < 64) fill_absurd(list[i].as<capnp::DynamicStruct>(), rng, depth + 1);
            break;
          default: break;
        }
      }
      break;
    }
    default: break;
  }
}

void fill_absurd(capnp::DynamicStruct::Builder s, Rng &rng, int depth) {
  auto schema = s.getSchema();
  for (auto field : schema.getNonUnionFields()) fill_field(s, field, rng, depth);
  auto union_fields = schema.getUnionFields();
  if (union_fields.size() > 0) fill_field(s, union_fields[rng() % union_fields.size()], rng, depth);
}

// One message for a service: one of the hostile kinds.
kj::Array<capnp::word> absurd_event(const std::string &service, Rng &rng) {
  MessageBuilder msg;
  capnp::DynamicStruct::Builder event = msg.initEvent(rng() & 1);
  auto field = event.getSchema().getFieldByName(service);
  if (field.getType().isStruct()) {
    fill_absurd(event.init(field).as<capnp::DynamicStruct>(), rng, 0);
  } else {
    // The list services: a list of absurd structs, sometimes empty or huge.
    uint32_t sizes[] = {0, 1, 3, 200};
    uint32_t n = sizes[rng() % 4];
    auto list = event.init(field, n).as<capnp::DynamicList>();
    for (uint32_t i = 0; i < n; i++) fill_absurd(list[i].as<capnp::DynamicStruct>(), rng, 1);
  }
  return capnp::messageToFlatArray(msg);
}

void publish_hostile(PubMaster &pm, const std::string &service, Rng &rng, std::vector<char> &scratch) {
  switch (rng() % 6) {
    case 0: {  // random bytes
      scratch.resize(1 + rng() % 4096);
      for (char &c : scratch) c = char(rng());
      pm.send(service, reinterpret_cast<capnp::byte *>(scratch.data()), scratch.size());
      break;
    }
    case 1: {  // a valid message cut short
      auto words = absurd_event(service, rng);
      auto bytes = words.asBytes();
      size_t len = 1 + rng() % std::max<size_t>(1, bytes.size() - 1);
      pm.send(service, bytes.begin(), len);
      break;
    }
    case 2: {  // a segment table that claims more than there is
      uint32_t header[4] = {0, 0x7fffffff, 0, 0};
      pm.send(service, reinterpret_cast<capnp::byte *>(header), sizeof(header));
      break;
    }
    default: {  // decodes, holds absurd values
      auto words = absurd_event(service, rng);
      auto bytes = words.asBytes();
      pm.send(service, bytes.begin(), bytes.size());
      break;
    }
  }
}

// A camera server that gets everything wrong: records of impossible sizes,
// descriptors too small or unsealed, counts that do not match, and
// announcements of the wrong size, index or server.
void hostile_camera(Rng rng) {
  std::string path = ipc_socket_path("camerad");
  int listener = ipc_bind(path.c_str());
  if (listener < 0) {
    std::fprintf(stderr, "hostile_publisher: cannot serve camerad at %s\n", path.c_str());
    return;
  }
  std::unique_ptr<Context> ctx(Context::create());
  std::vector<std::unique_ptr<PubSocket>> announcers;
  for (auto type : {VISION_STREAM_ROAD, VISION_STREAM_WIDE_ROAD, VISION_STREAM_DRIVER}) {
    announcers.emplace_back(PubSocket::create(ctx.get(), get_endpoint_name("camerad", type), false));
  }
  auto last_announce = std::chrono::steady_clock::now();
  while (!g_stop) {
    // Announcements at 20 Hz on every stream.
    if (std::chrono::steady_clock::now() - last_announce > std::chrono::milliseconds(50)) {
      last_announce = std::chrono::steady_clock::now();
      for (auto &a : announcers) {
        if (!a) continue;
        char packet[64];
        for (char &c : packet) c = char(rng());
        size_t sizes[] = {40, 40, 39, 41, 64, 1};
        a->send(packet, sizes[rng() % 6]);
      }
    }
    struct pollfd pfd = {listener, POLLIN, 0};
    if (poll(&pfd, 1, 20) <= 0) continue;
    int conn = ipc_accept(listener);
    if (conn < 0) continue;
    int request = 0, got = 0;
    ipc_sendrecv_with_fds(false, conn, &request, sizeof(request), nullptr, 0, &got);
    int count = 1 + int(rng() % 4);
    std::vector<VisionBuf> records(count);
    std::vector<int> fds;
    for (int i = 0; i < count; i++) {
      VisionBuf &b = records[i];
      b = VisionBuf();
      size_t w = (rng() & 1) ? 1164 : rng() % 40000, h = (rng() & 1) ? 874 : rng() % 40000;
      b.width = w;
      b.height = h;
      b.stride = (rng() % 4) ? w : w + 1;
      b.uv_offset = w * h;
      b.len = (rng() % 4) ? w * h * 3 / 2 : rng();
      b.mmap_len = (rng() % 4) ? b.len + 8 : rng();
      b.server_id = (rng() % 4) ? 42 : rng();
      b.idx = (rng() % 4) ? size_t(i) : rng();
      b.type = (rng() % 4) ? VisionStreamType(request) : VisionStreamType(rng() % 9);
      int fd = memfd_create("hostile", MFD_CLOEXEC | MFD_ALLOW_SEALING);
      if (fd >= 0 && ftruncate(fd, off_t((rng() % 3) ? (b.len + 8) % (64 << 20) : rng() % 4096)) == 0) {
        if (rng() % 4) fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW);
      }
      if (fd >= 0) fds.push_back(fd);
    }
    size_t bytes = sizeof(VisionBuf) * records.size() - ((rng() % 4) ? 0 : 1);
    int nfds = int(fds.size()) - ((rng() % 4) ? 0 : 1);
    ipc_sendrecv_with_fds(true, conn, records.data(), bytes, fds.data(), std::max(nfds, 0), nullptr);
    for (int fd : fds) close(fd);
    close(conn);
  }
  close(listener);
  unlink(path.c_str());
}

// Junk where other processes write the offroad home's parameters: alert
// values that are not JSON, lack a text or hold a huge, markup or invalid
// one, and release notes of every kind, with the update flag flipping.
void hostile_offroad_params(Params &params, Rng &rng) {
  static const char *keys[] = {"Offroad_ConnectivityNeeded", "Offroad_TemperatureTooHigh", "Offroad_UpdateFailed",
                               "Offroad_InvalidTime", "Offroad_NoFirmware"};
  const char *key = keys[rng() % (sizeof(keys) / sizeof(keys[0]))];
  std::string value;
  switch (rng() % 7) {
    case 0: value = absurd_text(rng); break;
    case 1: value = R"({"text": 42})"; break;
    case 2: value = R"({"text": ")" + std::string(rng() % 50000, 'x') + "\"}"; break;
    case 3: value = "{\"text\": \"" + absurd_text(rng) + "\"}"; break;
    case 4: value = R"([{"text": "array"}])"; break;
    case 5: value = R"({"text": "<b>markup</b> <img src=\"/etc/passwd\">"})"; break;
    default:
      value.resize(rng() % 4096);
      for (char &c : value) c = char(rng());
      break;
  }
  if (rng() % 4 == 0) {
    params.remove(key);
  } else {
    params.put(key, value);
  }
  params.put("UpdaterNewReleaseNotes", absurd_text(rng) + "<a href=\"https://x.example\">link</a><table><tr><td>");
  params.putBool("UpdateAvailable", rng() & 1);
}

}  // namespace

int main(int argc, char **argv) {
  double seconds = 0;
  uint64_t seed = 1;
  const char *usage = "usage: hostile_publisher [--seconds N] [--seed N]\n";
  for (int i = 1; i < argc; i += 2) {
    if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
      fputs(usage, stdout);
      return 0;
    }
    if (i + 1 >= argc || (strcmp(argv[i], "--seconds") != 0 && strcmp(argv[i], "--seed") != 0)) {
      fputs(usage, stderr);
      return 2;
    }
    if (strcmp(argv[i], "--seconds") == 0) seconds = atof(argv[i + 1]);
    if (strcmp(argv[i], "--seed") == 0) seed = strtoull(argv[i + 1], nullptr, 10);
  }
  signal(SIGINT, on_signal);
  signal(SIGTERM, on_signal);

  std::vector<const char *> names(std::begin(UI_SERVICES), std::end(UI_SERVICES));
  names.push_back("driverState");
  PubMaster pm(names);
  std::thread camera(hostile_camera, Rng(seed + 1));

  Rng rng(seed);
  Params params;
  double next_params = 0;
  std::vector<char> scratch;
  std::vector<double> next(names.size(), 0.0);
  auto t0 = std::chrono::steady_clock::now();
  uint64_t sent = 0;
  while (!g_stop) {
    double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (seconds > 0 && now > seconds) break;
    if (now >= next_params) {
      // Faster than the home's 10 s refresh, slow enough not to load the store.
      next_params = now + 0.5;
      hostile_offroad_params(params, rng);
    }
    for (size_t i = 0; i < names.size(); i++) {
      if (now < next[i]) continue;
      // Every service at least at 20 Hz, the fast ones at their own rate.
      next[i] = now + 1.0 / std::max(service_lookup(names[i])->frequency, 20);
      publish_hostile(pm, names[i], rng, scratch);
      sent++;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  g_stop = true;
  camera.join();
  std::printf("hostile_publisher: %llu messages sent\n", (unsigned long long)sent);
  return 0;
}
