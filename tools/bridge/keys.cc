/*
 * Creates and reads the key files of the bridge's encrypted link. New files go through write_new,
 * which never replaces an existing one. Key pairs and key lists are read through read_checked,
 * which judges the opened file before taking its bytes; the parser above it then validates the
 * content. A function that works on files returns false with the reason in *error, and none of
 * them keeps state between calls.
 */
#include "tools/bridge/keys.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zmq.h>

#include <cerrno>
#include <cstring>
#include <sstream>

namespace {

// Compared with the file's size before the text buffer is sized from it, so a wrong path cannot
// make the reader allocate a huge string.
const size_t MAX_KEY_FILE = 64 * 1024;

bool write_new(const std::string &path, const std::string &text, std::string *error) {
  // O_EXCL makes the call fail when the name exists, so an earlier key is neither truncated nor
  // replaced.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    *error = "cannot create " + path + ": " + std::strerror(errno);
    return false;
  }
  // 0600 whatever the umask.
  bool ok = fchmod(fd, 0600) == 0 && write(fd, text.data(), text.size()) == ssize_t(text.size()) && fsync(fd) == 0;
  // close and the string building below may change errno, so its value is kept for the message.
  const int e = errno;
  ok = close(fd) == 0 && ok;
  if (!ok) {
    *error = "cannot write " + path + ": " + std::strerror(e);
    // O_EXCL proved that this call created the file, so a half-written one can be removed and the
    // name used again.
    unlink(path.c_str());
  }
  return ok;
}

// Reads a small regular file owned by this user; `forbidden` are the mode
// bits it must not have.
bool read_checked(const std::string &path, mode_t forbidden, const char *what, std::string *text, std::string *error) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    *error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat st;
  // Asked of the open descriptor, not of the path, so the checks and the read concern the same
  // file even if the name is replaced meanwhile.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > off_t(MAX_KEY_FILE)) {
    close(fd);
    *error = path + " is not a key file";
    return false;
  }
  // The caller picks the forbidden bits: with 077 mode 0640 is refused, with 022 mode 0644 passes
  // and 0664 does not.
  if (st.st_uid != geteuid() || (st.st_mode & forbidden) != 0) {
    close(fd);
    char mode[8];
    std::snprintf(mode, sizeof(mode), "%04o", unsigned(st.st_mode & 07777));
    *error = path + " has mode " + mode + (st.st_uid != geteuid() ? " and another owner" : "") + ": " + what;
    return false;
  }
  text->resize(size_t(st.st_size));
  const ssize_t n = read(fd, text->data(), text->size());
  close(fd);
  if (n != ssize_t(text->size())) {
    *error = "cannot read " + path;
    return false;
  }
  return true;
}

}  // namespace

bool bridge_key_valid(const std::string &z85) {
  // Z85 turns 5 characters into 4 bytes, so 40 fill raw exactly. The length test must come first,
  // because the decoder writes as much as the text yields.
  uint8_t raw[32];
  return z85.size() == 40 && zmq_z85_decode(raw, z85.c_str()) != nullptr;
}

bool bridge_keygen(const std::string &name, std::string *error) {
  if (name.empty()) {
    *error = "the key needs a name";
    return false;
  }
  char pub[41] = {}, sec[41] = {};
  if (zmq_curve_keypair(pub, sec) != 0) {
    *error = std::string("cannot make a key pair: ") + zmq_strerror(zmq_errno());
    return false;
  }
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept;
  // keys/car gives car.
  const std::string base = name.substr(name.find_last_of('/') + 1);
  // If the .pub cannot be written, the comma expression removes the new .key and yields false, so
  // no half pair stays behind.
  const bool ok = write_new(name + ".key",
                            std::string("# bridge key pair of ") + base + ": keep this file secret\npublic " + pub +
                                "\nsecret " + sec + "\n",
                            error) &&
                  (write_new(name + ".pub", std::string(pub) + " " + base + "\n", error) ||
                   (unlink((name + ".key").c_str()), false));
  std::memset(sec, 0, sizeof(sec));
  return ok;
}

bool bridge_read_key_pair(const std::string &path, BridgeKeyPair *pair, std::string *error) {
  std::string text;
  if (!read_checked(path, 077, "a secret key must be readable by its owner only (chmod 600)", &text, error))
    return false;
  std::istringstream in(text);
  std::string line;
  BridgeKeyPair p;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string field, value;
    // A line with fewer words leaves the strings empty, and a comment's first word matches neither
    // field. A repeated field takes the last value.
    words >> field >> value;
    if (field == "public") p.public_z85 = value;
    if (field == "secret") p.secret_z85 = value;
  }
  std::fill(text.begin(), text.end(), '\0');
  if (!bridge_key_valid(p.public_z85) || !bridge_key_valid(p.secret_z85)) {
    *error = path + " holds no key pair (make one with: bridge keygen NAME)";
    return false;
  }
  // Two well-formed keys may still come from different pairs; deriving the public key from the
  // secret one finds that out here.
  char derived[41] = {};
  if (zmq_curve_public(derived, p.secret_z85.c_str()) != 0 || p.public_z85 != derived) {
    *error = path + ": its public key does not belong to its secret key";
    return false;
  }
  *pair = p;
  return true;
}

bool bridge_read_public_key(const std::string &path, std::string *z85, std::string *error) {
  // A .pub file reads as a list of one, its name being the comment. The set merges duplicates, so
  // one key on two lines still counts once.
  std::set<std::string> keys;
  if (!bridge_read_allowed_keys(path, &keys, error)) return false;
  if (keys.size() != 1) {
    *error = path + " must hold exactly one public key";
    return false;
  }
  *z85 = *keys.begin();
  return true;
}

bool bridge_read_allowed_keys(const std::string &path, std::set<std::string> *keys, std::string *error) {
  std::string text;
  if (!read_checked(path, 022, "a key list others may change would let them in (chmod go-w)", &text, error))
    return false;
  std::istringstream in(text);
  std::string line;
  // Counts blank and comment lines too, so the number in the error matches what an editor shows.
  int n = 0;
  keys->clear();
  while (std::getline(in, line)) {
    n++;
    std::istringstream words(line);
    std::string key;
    if (!(words >> key) || key[0] == '#') continue;
    if (!bridge_key_valid(key)) {
      *error = path + ":" + std::to_string(n) + ": not a public key (40 Z85 characters, as in a .pub file)";
      // One bad line refuses the whole list. The set may already hold earlier keys, so a caller
      // must not use it after false.
      return false;
    }
    keys->insert(key);
  }
  return true;
}
