#pragma once

#include <QString>
#include <QUrl>

// Checks for what the SSH key rows send and store.

// A GitHub user name: 1 to 39 letters, digits and hyphens, a hyphen only
// between two letters or digits.
bool isGithubUsername(const QString &name);

// True when `text` is a list of SSH public keys, one "type base64 [comment]"
// per line (empty lines allowed), at least one key, each key's data naming
// its own type. Anything else (a web page, a message) is not stored.
bool isPublicKeyList(const QString &text);

// The address of the user's key list on the key host: host + "/" + the
// path-encoded name + ".keys". Empty when the host is not an https address
// with a host, or the name is not a user name.
QUrl keyListUrl(const QString &host, const QString &username);
