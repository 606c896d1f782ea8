#pragma once

#include <QString>

#include "common/params.h"
#include "selfdrive/ui/qt/widgets/controls.h"

// The key host (scheme and host) whose "/<user>.keys" lists a user's public
// SSH keys: LANVIK_KEYS_URL, else GitHub's web address.
QString keysHostUrl();

// Switches the device's SSH server on or off (through the hardware layer);
// shows the state read when the row is built.
class SshToggle : public ToggleControl {
  Q_OBJECT

 public:
  explicit SshToggle(QWidget *parent = nullptr);
};

// Authorises the public keys a GitHub user has published: ADD asks for the
// user name and fetches the keys (LOADING), REMOVE forgets them. The keys
// are stored in GithubUsername/GithubSshKeys for the SSH server to read.
class SshControl : public ButtonControl {
  Q_OBJECT

 public:
  explicit SshControl(QWidget *parent = nullptr);
  // Shows the stored state: the user and REMOVE, or ADD.
  void refresh();
  // How long a key lookup may take (20 s); tests shorten it.
  static void setRequestTimeout(int ms) { request_timeout_ms = ms; }

 private:
  static inline int request_timeout_ms = 20000;
  void getUserKeys(const QString &username);
  void storeKeys(const QString &username, const QString &keys);

  Params params;
};
