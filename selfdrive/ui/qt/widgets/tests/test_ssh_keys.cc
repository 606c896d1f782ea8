// The SSH rows: the switch through the hardware layer, and the key rows
// against the backend stand-in playing the key host over TLS (trusted
// through the trust-store override).

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QLineEdit>
#include <QTcpServer>
#include <QTest>
#include <cstring>
#include <memory>
#include <string>

#include "common/params.h"
#include "common/testing/storage_faults.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/core/api.h"
#include "selfdrive/ui/core/ssh_key_list.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "selfdrive/ui/qt/widgets/ssh_keys.h"
#include "selfdrive/ui/testing/backend_standin.h"
#include "selfdrive/ui/testing/dialogs.h"
#include "selfdrive/ui/testing/wait.h"
#include "system/hardware/dovra/hardware.h"
#include "system/hardware/pc/hardware_pc.h"

namespace {

// A public key line whose data carries its type, as ssh-keygen writes it.
QString keyLine(const QByteArray &type, const QString &comment = "me@laptop") {
  auto be32 = [](int n) { return QByteArray(1, char(n >> 24)) + char(n >> 16) + char(n >> 8) + char(n); };
  const QByteArray blob = be32(type.size()) + type + be32(32) + QByteArray(32, '\x5a');
  QString line = type + " " + blob.toBase64();
  return comment.isEmpty() ? line : line + " " + comment;
}

struct Shared {
  TestEnv env;
  std::unique_ptr<BackendStandIn> backend;
};
Shared *shared = nullptr;

// Answers the user-name question with `name`.
DialogAnswers::Handler typeName(const QString &name) {
  return [=](QDialog *d) {
    auto *line = d->findChild<QLineEdit *>();
    ASSERT_NE(line, nullptr);
    line->setText(name);
    emit line->returnPressed();
  };
}

}  // namespace

class SshKeys : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    shared = new Shared;
    shared->backend = std::make_unique<BackendStandIn>(QString::fromStdString(shared->env.tmp_dir()));
    ASSERT_TRUE(shared->backend->ready());
  }
  static void TearDownTestSuite() {
    delete shared;
    shared = nullptr;
  }

  void SetUp() override {
    ASSERT_NE(shared, nullptr);
    backend().behave();
    backend().clear();
    trustOnly(backend().certPath());
    qputenv("LANVIK_KEYS_URL", backend().url().toUtf8());
    params.remove("GithubUsername");
    params.remove("GithubSshKeys");
    SshControl::setRequestTimeout(20000);
    host.resize(1800, 1080);
  }

  BackendStandIn &backend() { return *shared->backend; }
  void setKeys(const QString &user, const QJsonValue &text) {
    backend().command({{"cmd", "keys"}, {"user", user}, {"text", text}});
  }
  // The row's button (not its title).
  static QPushButton *button(SshControl &row) {
    return row.findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)[1];
  }
  static QString value(SshControl &row) { return row.findChild<ElidedLabel *>()->text(); }

  Params params;
  QWidget host;
};

// ADD with each kind of answer from the key host: what is stored, the
// alert, the state shown while loading and after.
TEST_F(SshKeys, AddOutcomes) {
  const QString two_keys = keyLine("ssh-ed25519") + "\n" + keyLine("ecdsa-sha2-nistp256", "") + "\n";
  const struct {
    const char *name;
    QString user;
    QJsonValue keys;        // what the host serves for the user (null: unknown)
    const char *misbehave;  // a mode for the user's path
    QString alert;          // expected alert, empty: none
    bool stored;
    int requests;  // requests the host saw
  } cases[] = {
      {"keys", "alice", two_keys, nullptr, "", true, 1},
      {"crlf keys", "bob-2", keyLine("ssh-rsa") + "\r\n", nullptr, "", true, 1},
      {"no keys", "carol", "", nullptr, "Username 'carol' has no keys on GitHub", false, 1},
      {"unknown user", "dave", QJsonValue(), nullptr, "Username 'dave' doesn't exist on GitHub", false, 1},
      {"silence", "erin", two_keys, "silence", "Request timed out", false, 1},
      {"server error", "frank", two_keys, "status", "Could not reach GitHub to get the keys of 'frank'", false, 1},
      {"web page", "grace", "<html><body>Sign in to this network</body></html>", nullptr,
       "Could not reach GitHub to get the keys of 'grace'", false, 1},
      {"key type lies", "heidi", keyLine("ssh-rsa").replace("ssh-rsa ", "ssh-ed25519 "), nullptr,
       "Could not reach GitHub to get the keys of 'heidi'", false, 1},
      {"one good one bad", "ivan", keyLine("ssh-ed25519") + "\nnot a key\n", nullptr,
       "Could not reach GitHub to get the keys of 'ivan'", false, 1},
      {"path in name", "../v1/x", two_keys, nullptr, "Username '../v1/x' doesn't exist on GitHub", false, 0},
      {"double hyphen", "a--b", two_keys, nullptr, "Username 'a--b' doesn't exist on GitHub", false, 0},
      {"query in name", "x?y=1", two_keys, nullptr, "Username 'x?y=1' doesn't exist on GitHub", false, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    backend().behave();
    backend().clear();
    params.remove("GithubUsername");
    params.remove("GithubSshKeys");
    if (isGithubUsername(c.user)) setKeys(c.user, c.keys);
    SshControl::setRequestTimeout(QString(c.misbehave) == "silence" ? 500 : 20000);
    if (c.misbehave) backend().misbehave("/" + c.user + ".keys", c.misbehave, {{"status", 500}});

    SshControl row(&host);
    host.show();
    EXPECT_EQ(button(row)->text(), "ADD");
    QString alert, loading_text;
    bool loading_enabled = true;
    std::vector<DialogAnswers::Handler> handlers = {typeName(c.user)};
    if (!c.alert.isEmpty()) {
      handlers.push_back([&](QDialog *d) {
        alert = dialogText(d);
        loading_text = button(row)->text();
        loading_enabled = button(row)->isEnabled();
        press(d, "Ok");
      });
    }
    DialogAnswers answers(handlers);
    clickThrough(button(row));
    if (c.requests > 0) {
      EXPECT_EQ(button(row)->text(), "LOADING");
      EXPECT_FALSE(button(row)->isEnabled());
    }
    QElapsedTimer t;
    t.start();
    while (!button(row)->isEnabled() && t.elapsed() < 10000) QTest::qWait(10);
    QTest::qWait(50);
    EXPECT_EQ(answers.opened, int(handlers.size()));
    EXPECT_EQ(alert, c.alert);
    if (!c.alert.isEmpty() && c.requests > 0) {
      EXPECT_EQ(loading_text, "LOADING");  // until the alert is closed
      EXPECT_FALSE(loading_enabled);
    }
    if (c.stored) {
      EXPECT_EQ(params.get("GithubUsername"), c.user.toStdString());
      EXPECT_EQ(params.get("GithubSshKeys"), c.keys.toString().toStdString());
      EXPECT_EQ(button(row)->text(), "REMOVE");
      EXPECT_EQ(value(row), c.user);
    } else {
      EXPECT_EQ(params.get("GithubUsername"), "");
      EXPECT_EQ(params.get("GithubSshKeys"), "");
      EXPECT_EQ(button(row)->text(), "ADD");
      EXPECT_EQ(value(row), "");
    }
    EXPECT_TRUE(button(row)->isEnabled());
    if (c.requests == 0) {
      EXPECT_EQ(backend().requests().size(), 0);
    } else {
      QJsonArray seen = backend().requests();
      ASSERT_EQ(seen.size(), c.requests);
      EXPECT_EQ(seen[0].toObject()["path"].toString(), "/" + c.user + ".keys");
      EXPECT_EQ(seen[0].toObject()["token"].toString(), "none");
    }
  }
}

// Keys that cannot be stored: neither parameter is left behind (a user
// name without its keys), the user is told, and the row offers ADD again.
TEST_F(SshKeys, FailedWritesStoreNeither) {
  const QString keys = keyLine("ssh-ed25519") + "\n";
  const struct {
    const char *name;
    const char *refuse;  // value files starting with this fail to sync (empty: all)
  } cases[] = {{"every write", ""}, {"the keys", "ssh-"}, {"the user name", "alice"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    params.remove("GithubUsername");
    params.remove("GithubSshKeys");
    setKeys("alice", keys);
    SshControl row(&host);
    host.show();
    QString alert;
    DialogAnswers answers({typeName("alice"), [&](QDialog *d) {
                             alert = dialogText(d);
                             press(d, "Ok");
                           }});
    {
      StorageFaults storage;
      if (*c.refuse == '\0') {
        storage.failSync(StorageFaults::SYNC_FILES, EROFS);
      } else {
        storage.refuseValuesStartingWith(c.refuse);
      }
      clickThrough(button(row));
      EXPECT_TRUE(waitUntil([&] { return button(row)->isEnabled() && !alert.isEmpty(); }));
    }
    EXPECT_EQ(alert, "Could not save the keys of 'alice'");
    EXPECT_EQ(params.get("GithubUsername"), "");
    EXPECT_EQ(params.get("GithubSshKeys"), "");
    EXPECT_EQ(button(row)->text(), "ADD");
  }
}

// A host nobody listens on, or a key host address that is not https:
// "could not reach", nothing stored.
TEST_F(SshKeys, UnreachableHost) {
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const QString port = QString::number(closed.serverPort());
  closed.close();
  // A refused address with credentials in it is never logged with them.
  testing::internal::CaptureStdout();
  for (const QString &host_url :
       {"https://127.0.0.1:" + port, QString("http://127.0.0.1:" + port), QString("github"),
        QString("https://alice:s3cr3t-t0ken@127.0.0.1:" + port), QString("http://alice:s3cr3t-t0ken@github.com")}) {
    SCOPED_TRACE(host_url.toStdString());
    qputenv("LANVIK_KEYS_URL", host_url.toUtf8());
    SshControl row(&host);
    host.show();
    QString alert;
    DialogAnswers answers({typeName("alice"), [&](QDialog *d) {
                             alert = dialogText(d);
                             press(d, "Ok");
                           }});
    clickThrough(button(row));
    QElapsedTimer t;
    t.start();
    while (!button(row)->isEnabled() && t.elapsed() < 10000) QTest::qWait(10);
    QTest::qWait(50);
    EXPECT_EQ(alert, "Could not reach GitHub to get the keys of 'alice'");
    EXPECT_EQ(params.get("GithubSshKeys"), "");
    EXPECT_EQ(button(row)->text(), "ADD");
  }
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("key host address refused"), std::string::npos) << log;
  EXPECT_EQ(log.find("s3cr3t"), std::string::npos) << log;
}

// Cancelling or an empty name asks nothing of the host.
TEST_F(SshKeys, CancelledOrEmptyName) {
  SshControl row(&host);
  host.show();
  {
    DialogAnswers answers({[](QDialog *d) { press(d, "Cancel"); }});
    clickThrough(button(row));
    EXPECT_EQ(answers.opened, 1);
  }
  {
    DialogAnswers answers({typeName("")});
    clickThrough(button(row));
    EXPECT_EQ(answers.opened, 1);
  }
  QTest::qWait(50);
  EXPECT_EQ(button(row)->text(), "ADD");
  EXPECT_TRUE(button(row)->isEnabled());
  EXPECT_EQ(backend().requests().size(), 0);
}

// REMOVE forgets the user and the keys together.
TEST_F(SshKeys, Remove) {
  params.put("GithubUsername", "alice");
  params.put("GithubSshKeys", keyLine("ssh-ed25519").toStdString());
  SshControl row(&host);
  host.show();
  EXPECT_EQ(button(row)->text(), "REMOVE");
  EXPECT_EQ(value(row), "alice");
  clickThrough(button(row));
  EXPECT_EQ(params.get("GithubUsername"), "");
  EXPECT_EQ(params.get("GithubSshKeys"), "");
  EXPECT_EQ(button(row)->text(), "ADD");
  EXPECT_EQ(value(row), "");
  EXPECT_EQ(backend().requests().size(), 0);
}

// The switch goes through the hardware layer and, on a PC, into its state
// file: a row built later (after a restart) shows it again.
TEST_F(SshKeys, TogglePersists) {
  HardwarePC *pc = HardwareDovra::pc();
  ASSERT_NE(pc, nullptr);
  const std::string path = shared->env.tmp_dir() + "/ssh_state";
  qputenv("LANVIK_SSH_STATE", QByteArray::fromStdString(path));
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    {
      SshToggle row(&host);
      host.show();
      auto *t = row.findChild<Toggle *>();
      EXPECT_EQ(t->on, !on);
      waitForAnimations();
      const QPoint c = t->rect().center();
      QMouseEvent release(QEvent::MouseButtonRelease, c, t->mapToGlobal(c), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
      QCoreApplication::sendEvent(t, &release);
      EXPECT_EQ(pc->state().ssh_enabled, on);
    }
    EXPECT_EQ(HardwarePC().get_ssh_enabled(), on);
    SshToggle rebuilt(&host);
    EXPECT_EQ(rebuilt.findChild<Toggle *>()->on, on);
  }
  qunsetenv("LANVIK_SSH_STATE");
}

// What may be stored: public key lists only; names that are user names.
TEST(SshKeyList, Checks) {
  const struct {
    QString text;
    bool keys;
  } lists[] = {
      {keyLine("ssh-ed25519"), true},
      {keyLine("ssh-ed25519") + "\n\n" + keyLine("sk-ssh-ed25519@openssh.com") + "\n", true},
      {"", false},
      {"\n\n", false},
      {"ssh-ed25519", false},
      {"ssh-ed25519 !!!!", false},
      {keyLine("ssh-foo"), false},
      {keyLine("ssh-ed25519", "a\tb"), false},
      {keyLine("ssh-ed25519").replace("ssh-ed25519 ", "ssh-rsa "), false},
      {"<!DOCTYPE html>\n" + keyLine("ssh-rsa"), false},
      {keyLine("ssh-rsa", QString(20000, 'x')), false},
  };
  for (const auto &c : lists) EXPECT_EQ(isPublicKeyList(c.text), c.keys) << c.text.left(80).toStdString();

  const struct {
    const char *name;
    bool ok;
  } names[] = {
      {"a", true},    {"a-b-c", true}, {"A1", true},      {"", false},    {"-a", false},
      {"a-", false},  {"a--b", false}, {"a_b", false},    {"a.b", false}, {"a/b", false},
      {"a b", false}, {"é", false},    {"%2e%2e", false},
  };
  for (const auto &c : names) EXPECT_EQ(isGithubUsername(c.name), c.ok) << c.name;
  EXPECT_TRUE(isGithubUsername(QString(39, 'a')));
  EXPECT_FALSE(isGithubUsername(QString(40, 'a')));

  EXPECT_EQ(keyListUrl("https://github.com", "octo-cat").toString(), "https://github.com/octo-cat.keys");
  EXPECT_EQ(keyListUrl("https://127.0.0.1:4443/", "x").toString(), "https://127.0.0.1:4443/x.keys");
  for (const char *host : {"http://github.com", "github.com", "https://", "https://u:p@github.com",
                           "https://github.com/?q=1", "https://github.com/#f"}) {
    EXPECT_TRUE(keyListUrl(host, "x").isEmpty()) << host;
  }
  EXPECT_TRUE(keyListUrl("https://github.com", "a/b").isEmpty());
}
