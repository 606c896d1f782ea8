#include "selfdrive/ui/qt/widgets/ssh_keys.h"

#include "common/swaglog.h"
#include "selfdrive/ui/core/api.h"
#include "selfdrive/ui/core/ssh_key_list.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "system/hardware/dovra/hardware.h"

QString keysHostUrl() {
  const QString url = qEnvironmentVariable("LANVIK_KEYS_URL");
  return url.isEmpty() ? "https://github.com" : url;
}

SshToggle::SshToggle(QWidget *parent)
    : ToggleControl(tr("Enable SSH"), "", "", HardwareDovra::get_ssh_enabled(), parent) {
  connect(this, &ToggleControl::toggleFlipped, [](bool state) { HardwareDovra::set_ssh_enabled(state); });
}

SshControl::SshControl(QWidget *parent)
    : ButtonControl(tr("SSH Keys"), "",
                    tr("Warning: This grants SSH access to all public keys in your GitHub settings. Never enter a "
                       "GitHub username other than your own. A nuvro employee will NEVER ask you to add their GitHub "
                       "username."),
                    parent) {
  connect(this, &ButtonControl::clicked, [=] {
    if (text() == tr("ADD")) {
      const QString username = InputDialog::getText(tr("Enter your GitHub username"), this);
      if (!username.isEmpty()) {
        setText(tr("LOADING"));
        setEnabled(false);
        getUserKeys(username);
      }
    } else {
      params.remove("GithubUsername");
      params.remove("GithubSshKeys");
      refresh();
    }
  });
  refresh();
}

void SshControl::refresh() {
  const QString keys = QString::fromStdString(params.get("GithubSshKeys"));
  if (!keys.isEmpty()) {
    setValue(QString::fromStdString(params.get("GithubUsername")));
    setText(tr("REMOVE"));
  } else {
    setValue("");
    setText(tr("ADD"));
  }
  setEnabled(true);
}

// Both or neither: a user name without its keys would show as configured
// elsewhere while granting nothing, and keys without the name could not be
// told apart.
void SshControl::storeKeys(const QString &username, const QString &keys) {
  const bool stored = putParam(params, "GithubSshKeys", keys.toStdString()) &&
                      putParam(params, "GithubUsername", username.toStdString());
  if (!stored) {
    params.remove("GithubSshKeys");
    params.remove("GithubUsername");
    ConfirmationDialog::alert(tr("Could not save the keys of '%1'").arg(username), this);
  }
}

void SshControl::getUserKeys(const QString &username) {
  // The name goes into the address's path: anything but a user name is
  // refused before a request is made.
  const QUrl url = keyListUrl(keysHostUrl(), username);
  if (url.isEmpty()) {
    if (isGithubUsername(username)) {
      // Not the address itself: it may carry a user and a token.
      LOGE("ssh keys: key host address refused (needs https and a host, no user info, query or fragment)");
      ConfirmationDialog::alert(tr("Could not reach GitHub to get the keys of '%1'").arg(username), this);
    } else {
      ConfirmationDialog::alert(tr("Username '%1' doesn't exist on GitHub").arg(username), this);
    }
    refresh();
    return;
  }

  auto *request = new HttpRequest(this, false, request_timeout_ms);
  connect(request, &HttpRequest::requestDone,
          [=](const QString &resp, bool success, QNetworkReply::NetworkError error) {
            if (success && resp.trimmed().isEmpty()) {
              ConfirmationDialog::alert(tr("Username '%1' has no keys on GitHub").arg(username), this);
            } else if (success && isPublicKeyList(resp)) {
              storeKeys(username, resp);
            } else if (request->timeout()) {
              ConfirmationDialog::alert(tr("Request timed out"), this);
            } else if (error == QNetworkReply::ContentNotFoundError) {
              ConfirmationDialog::alert(tr("Username '%1' doesn't exist on GitHub").arg(username), this);
            } else {
              // Unreachable, an error status, or a reply that is no key list
              // (a sign-in page of a network in between, say).
              LOGW("ssh keys: no key list for %s (error %d)", username.toStdString().c_str(), int(error));
              ConfirmationDialog::alert(tr("Could not reach GitHub to get the keys of '%1'").arg(username), this);
            }
            refresh();
            request->deleteLater();
          });
  request->sendRequest(url.toString());
}
