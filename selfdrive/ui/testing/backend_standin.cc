/*
 * Runs the backend script as a child process and talks to it in lines of JSON over its standard
 * input and output. The constructor blocks until ready.json names a port, and command() then pairs
 * each line written with one line read. The free functions make keys with the openssl tool and
 * switch the certificates trusted for TLS.
 */
#include "selfdrive/ui/testing/backend_standin.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QThread>

#include "selfdrive/ui/core/api.h"
#include "selfdrive/ui/core/translation.h"

namespace {

bool openssl(const QStringList &args) {
  QProcess p;
  p.start("openssl", args);
  // False also when openssl cannot be started or takes over 30 s.
  return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

BackendStandIn::BackendStandIn(const QString &dir, const QStringList &devices) : dir_(dir) {
  QStringList args = {STANDIN_SCRIPT, "--dir", dir};
  for (const QString &d : devices) args << "--device" << d;
  proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  proc_.start(PYTHON3, args);
  // On this and every later failure port_ stays 0, which ready() reports as false.
  if (!proc_.waitForStarted(5000)) return;
  QDeadlineTimer deadline(10000);
  while (!deadline.hasExpired() && proc_.state() == QProcess::Running) {
    QFile f(dir + "/ready.json");
    if (f.open(QIODevice::ReadOnly)) {
      // A file still being written parses to no port, giving 0, and is read again 20 ms later.
      port_ = QJsonDocument::fromJson(f.readAll()).object()["port"].toInt();
      if (port_ > 0) return;
    }
    QThread::msleep(20);
  }
}

BackendStandIn::~BackendStandIn() {
  if (proc_.state() == QProcess::NotRunning) return;
  proc_.closeWriteChannel();  // end of input ends it
  if (!proc_.waitForFinished(5000)) {
    proc_.kill();
    proc_.waitForFinished(2000);
  }
}

QJsonObject BackendStandIn::command(const QJsonObject &cmd) {
  // Compact form, because a line break inside the command would end it early.
  proc_.write(QJsonDocument(cmd).toJson(QJsonDocument::Compact) + "\n");
  proc_.waitForBytesWritten(2000);
  QDeadlineTimer deadline(5000);
  while (!proc_.canReadLine() && !deadline.hasExpired()) proc_.waitForReadyRead(100);
  // With no answer in about 5 s this parses an empty line and returns an empty object.
  return QJsonDocument::fromJson(proc_.readLine()).object();
}

void BackendStandIn::misbehave(const QString &path, const QString &mode, QJsonObject extra) {
  // Set last, so these keys win over the same ones in extra.
  extra["cmd"] = "misbehave";
  extra["path"] = path;
  extra["mode"] = mode;
  command(extra);
}

void BackendStandIn::device(const QString &id, QJsonObject fields) {
  fields["cmd"] = "device";
  fields["id"] = id;
  command(fields);
}

bool makeRsaKey(const QString &path, const QString &pubPath) {
  if (!openssl({"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out", path})) return false;
  return pubPath.isEmpty() || openssl({"pkey", "-in", path, "-pubout", "-out", pubPath});
}

bool makeEncryptedRsaKey(const QString &path) {
  return openssl({"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:1024", "-aes-128-cbc", "-pass",
                  "pass:secret", "-out", path});
}

bool makeEcKey(const QString &path) {
  return openssl({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-out", path});
}

void trustOnly(const QString &path) {
  qputenv("LANVIK_TLS_CERTS", path.toUtf8());
  installTrustStore();
  // Connections kept open under the earlier certificates would be reused without a new check.
  HttpRequest::nam()->clearAccessCache();
  HttpRequest::nam()->clearConnectionCache();
}
