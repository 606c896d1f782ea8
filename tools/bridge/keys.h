#pragma once

// Key files of the bridge's encrypted link (CURVE, Z85 text of 40
// characters per key):
//   NAME.key  the pair, secret: "public Z85" and "secret Z85" lines; mode
//             0600, refused when group or others have any access
//   NAME.pub  the public key: "Z85 NAME", one line
//   allowed keys (the car end's list): one public key per line, anything
//             after it on the line is a comment, as are lines starting
//             with '#'; refused when group or others may write it
// Secrets are never put into an error text.

#include <set>
#include <string>

struct BridgeKeyPair {
  std::string public_z85;
  std::string secret_z85;
};

// Writes NAME.key and NAME.pub (mode 0600, never over existing files).
bool bridge_keygen(const std::string &name, std::string *error);
bool bridge_read_key_pair(const std::string &path, BridgeKeyPair *pair, std::string *error);
bool bridge_read_public_key(const std::string &path, std::string *z85, std::string *error);
// The keys as Z85 texts.
bool bridge_read_allowed_keys(const std::string &path, std::set<std::string> *keys, std::string *error);
// True for the 40-character Z85 text of a 32-byte key.
bool bridge_key_valid(const std::string &z85);
