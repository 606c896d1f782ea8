#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// The backend stand-in (tools/backend/backend_standin.py) as a child process
// of a test: HTTPS on 127.0.0.1 with a certificate made at its start, driven
// through its standard input. Stopped with the object.
class BackendStandIn {
 public:
  // devices: "ID=PUBLIC_KEY.pem" each. `dir` receives cert.pem and ready.json.
  BackendStandIn(const QString &dir, const QStringList &devices = {});
  ~BackendStandIn();

  bool ready() const { return port_ > 0; }
  int port() const { return port_; }
  QString url() const { return QString("https://127.0.0.1:%1").arg(port_); }
  QString certPath() const { return dir_ + "/cert.pem"; }

  // One command; its one-line JSON answer.
  QJsonObject command(const QJsonObject &cmd);
  QJsonArray requests() { return command({{"cmd", "requests"}})["requests"].toArray(); }
  void clear() { command({{"cmd", "clear"}}); }
  void misbehave(const QString &path, const QString &mode, QJsonObject extra = {});
  void behave() { command({{"cmd", "behave"}}); }
  void device(const QString &id, QJsonObject fields);

 private:
  QString dir_;
  QProcess proc_;
  int port_ = 0;
};

// Keys made with the openssl command: an RSA key (and its public half), one
// protected by a passphrase, an EC key. Returns false when openssl failed.
bool makeRsaKey(const QString &path, const QString &pubPath = {});
bool makeEncryptedRsaKey(const QString &path);
bool makeEcKey(const QString &path);

// Trusts exactly the certificates in `path` for TLS from now on.
void trustOnly(const QString &path);
