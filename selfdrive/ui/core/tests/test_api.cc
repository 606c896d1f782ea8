// Device tokens, requests and the repeater against the backend stand-in over
// TLS, trusted through the trust-store override.

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zmq.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <cstring>
#include <memory>
#include <string>

#include "common/params.h"
#include "common/testing/storage_faults.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/core/api.h"
#include "selfdrive/ui/core/request_repeater.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/testing/backend_standin.h"

namespace {

const QString kDongle = "a1b2c3d4e5f60718";

struct Shared {
  TestEnv env;
  QString dir;
  std::unique_ptr<BackendStandIn> backend;
  // The log collector's place, to read what this process logs.
  void *zctx = nullptr, *log_sink = nullptr;
};
Shared *shared = nullptr;

QString tmp(const QString &name) { return shared->dir + "/" + name; }

QString devicePath(const QString &tail = "/") { return "/v1.1/devices/" + kDongle + tail; }

// The result of one request, after its requestDone.
struct Done {
  int count = 0;
  QString response;
  bool success = false;
  QNetworkReply::NetworkError error = QNetworkReply::NoError;
  bool timeout_inside = false;
};

Done run(HttpRequest &req, const QString &url, int wait_ms = 10000) {
  Done d;
  QMetaObject::Connection c =
      QObject::connect(&req, &HttpRequest::requestDone, [&](const QString &r, bool s, QNetworkReply::NetworkError e) {
        d.count++;
        d.response = r;
        d.success = s;
        d.error = e;
        d.timeout_inside = req.timeout();
      });
  req.sendRequest(url);
  QElapsedTimer t;
  t.start();
  while (d.count == 0 && t.elapsed() < wait_ms) QTest::qWait(10);
  QTest::qWait(50);  // a second signal would come now
  QObject::disconnect(c);
  return d;
}

// The repeater's poll timer (its other timer is the request's time-out).
QTimer *pollTimer(RequestRepeater &rep) {
  for (QTimer *t : rep.findChildren<QTimer *>()) {
    if (t->timerType() == Qt::VeryCoarseTimer) return t;
  }
  return nullptr;
}

// One tick of the repeater's timer, and its reply.
bool poll(RequestRepeater &rep, QSignalSpy &spy) {
  const int before = spy.count();
  QMetaObject::invokeMethod(pollTimer(rep), "timeout");
  if (!rep.active()) return false;
  QElapsedTimer t;
  t.start();
  while (spy.count() == before && t.elapsed() < 10000) QTest::qWait(10);
  return spy.count() > before;
}

QJsonObject decodePart(const QString &part) {
  return QJsonDocument::fromJson(QByteArray::fromBase64(part.toUtf8(), QByteArray::Base64UrlEncoding)).object();
}

}  // namespace

class Backend : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    shared = new Shared;
    shared->dir = QString::fromStdString(shared->env.tmp_dir());
    // Before the first record: the logger connects once.
    const std::string endpoint = "ipc://" + shared->env.tmp_dir() + "/log";
    shared->zctx = zmq_ctx_new();
    shared->log_sink = zmq_socket(shared->zctx, ZMQ_PULL);
    ASSERT_EQ(zmq_bind(shared->log_sink, endpoint.c_str()), 0);
    setenv("LANVIK_LOG_ENDPOINT", endpoint.c_str(), 1);
    ASSERT_TRUE(makeRsaKey(tmp("id_rsa"), tmp("id_rsa.pub")));
    shared->backend = std::make_unique<BackendStandIn>(shared->dir, QStringList{kDongle + "=" + tmp("id_rsa.pub")});
    ASSERT_TRUE(shared->backend->ready());
    for (QTimer *t : uiState()->findChildren<QTimer *>()) t->stop();
  }
  static void TearDownTestSuite() {
    shared->backend.reset();
    zmq_close(shared->log_sink);
    zmq_ctx_term(shared->zctx);
    delete shared;
    shared = nullptr;
  }

  void SetUp() override {
    ASSERT_NE(shared, nullptr);
    backend().behave();
    backend().clear();
    params.put("DongleId", kDongle.toStdString());
    params.remove("qx_api_custom");
    for (const char *key : {"ApiCache_Device", "ApiCache_Owner", "ApiCache_DriveStats"}) params.remove(key);
    qputenv("API_HOST", backend().url().toUtf8());
    qputenv("LANVIK_DEVICE_KEY", tmp("id_rsa").toUtf8());
    qputenv("HOME", shared->dir.toUtf8());
    QFile::remove(tmp(".nuvro/auth.json"));
    trustOnly(backend().certPath());
    NuvroApi::reload();
    uiState()->awake = true;
    uiState()->scene.started = false;
  }

  BackendStandIn &backend() { return *shared->backend; }
  QString tokenOf(const QJsonValue &request) { return request.toObject()["token"].toString(); }

  Params params;
};

TEST_F(Backend, TokenShapeAndAcceptance) {
  QString jwt = NuvroApi::create_jwt();
  QStringList parts = jwt.split('.');
  ASSERT_EQ(parts.size(), 3);
  for (const QString &p : parts) {
    EXPECT_FALSE(p.contains('=') || p.contains('+') || p.contains('/')) << p.toStdString();
  }
  EXPECT_EQ(QByteArray::fromBase64(parts[0].toUtf8(), QByteArray::Base64UrlEncoding), R"({"alg":"RS256"})");
  QJsonObject payload = decodePart(parts[1]);
  EXPECT_EQ(payload["identity"].toString(), kDongle);
  EXPECT_EQ(payload["exp"].toInt() - payload["iat"].toInt(), 3600);
  EXPECT_EQ(payload["nbf"].toInt(), payload["iat"].toInt());
  // Members in ascending key order.
  EXPECT_TRUE(QByteArray::fromBase64(parts[1].toUtf8(), QByteArray::Base64UrlEncoding).startsWith(R"({"exp":)"));
  EXPECT_EQ(QByteArray::fromBase64(parts[2].toUtf8(), QByteArray::Base64UrlEncoding).size(), 256);

  QJsonObject extra = decodePart(NuvroApi::create_jwt({{"identity", "other"}, {"pair", true}}).split('.')[1]);
  EXPECT_EQ(extra["identity"].toString(), "other");
  EXPECT_TRUE(extra["pair"].toBool());

  // The stand-in checks the signature with the device's public key.
  HttpRequest req(nullptr, true, 10000);
  Done d = run(req, backend().url() + devicePath());
  EXPECT_EQ(d.count, 1);
  EXPECT_TRUE(d.success) << d.response.toStdString();
  EXPECT_EQ(NuvroApi::parseObject(d.response).value()["is_paired"], false);
  QJsonArray seen = backend().requests();
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(tokenOf(seen[0]), "accepted");
  EXPECT_TRUE(seen[0].toObject()["user_agent"].toString().startsWith("lanvik-"));
}

// The stand-in holds device tokens to what a real backend would: an hour of
// lifetime at most, not issued in the future; a token it cannot parse (JSON
// nested past any parser) is answered 400, not with a dropped connection.
TEST_F(Backend, StandInBoundsTokens) {
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  const QByteArray nested = QByteArray(5000, '[') + QByteArray(5000, ']');
  const QByteArray nested_part = nested.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  const struct {
    const char *name;
    QString token;
    int status;
    const char *recorded;
  } cases[] = {
      {"an hour", NuvroApi::create_jwt(), 200, "accepted"},
      {"a day", NuvroApi::create_jwt({{"exp", now + 86400}}), 401, "refused: lifetime too long"},
      {"issued tomorrow", NuvroApi::create_jwt({{"iat", now + 86400}}), 401, "refused: issued in the future"},
      {"no iat", NuvroApi::create_jwt({{"iat", QJsonValue()}}), 401, "refused: issued in the future"},
      {"nested header", QString(nested_part) + ".e30.c2ln", 400, "refused: malformed"},
      {"nested payload", "eyJhbGciOiJSUzI1NiJ9." + QString(nested_part) + ".c2ln", 400, "refused: malformed"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    backend().clear();
    QNetworkRequest req(QUrl(backend().url() + devicePath()));
    req.setRawHeader("Authorization", "JWT " + c.token.toUtf8());
    QNetworkReply *reply = HttpRequest::nam()->get(req);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), c.status)
        << reply->errorString().toStdString();
    reply->deleteLater();
    QJsonArray seen = backend().requests();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(tokenOf(seen[0]), c.recorded);
  }
  // The pairing page too.
  QNetworkReply *reply =
      HttpRequest::nam()->get(QNetworkRequest(QUrl(backend().url() + "/?pair=x." + nested_part + ".y")));
  QSignalSpy finished(reply, &QNetworkReply::finished);
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 400);
  reply->deleteLater();
}

TEST_F(Backend, UnusableKeysSignNothing) {
  ASSERT_TRUE(makeEncryptedRsaKey(tmp("encrypted")));
  ASSERT_TRUE(makeEcKey(tmp("ec")));
  QFile garbage(tmp("garbage"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write("-----BEGIN PRIVATE KEY-----\nnot a key\n-----END PRIVATE KEY-----\n");
  garbage.close();

  for (const char *name : {"missing", "encrypted", "ec", "garbage"}) {
    SCOPED_TRACE(name);
    qputenv("LANVIK_DEVICE_KEY", tmp(name).toUtf8());
    NuvroApi::reload();
    EXPECT_TRUE(NuvroApi::rsa_sign(QByteArray(32, 'x')).isEmpty());
    EXPECT_TRUE(NuvroApi::create_jwt().endsWith('.'));

    backend().clear();
    HttpRequest req(nullptr, true, 10000);
    Done d = run(req, backend().url() + devicePath());
    EXPECT_FALSE(d.success);
    EXPECT_EQ(d.error, QNetworkReply::AuthenticationRequiredError);
    QJsonArray seen = backend().requests();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(tokenOf(seen[0]), "refused: unsigned");
  }
}

TEST_F(Backend, RequestOutcomes) {
  struct Case {
    const char *name;
    const char *mode;
    QJsonObject extra;
    bool success;
  };
  const Case cases[] = {
      {"200", nullptr, {}, true},
      {"404", "status", {{"status", 404}, {"body", R"({"is_paired":true})"}}, false},
      {"500", "status", {{"status", 500}, {"body", R"({"is_paired":true})"}}, false},
      {"redirect", "redirect", {{"location", backend().url() + devicePath()}}, false},
      {"huge", "huge", {{"bytes", 64 << 20}}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    backend().behave();
    backend().clear();
    if (c.mode) backend().misbehave(devicePath(), c.mode, c.extra);
    HttpRequest req(nullptr, true, 10000);
    Done d = run(req, backend().url() + devicePath());
    EXPECT_EQ(d.count, 1);
    EXPECT_EQ(d.success, c.success) << d.response.toStdString();
    EXPECT_FALSE(d.timeout_inside);
    if (!c.success) {
      EXPECT_NE(d.error, QNetworkReply::NoError);
    }
    // A redirect is not followed: the stand-in saw one request only.
    EXPECT_EQ(backend().requests().size(), 1);
    if (QString(c.name) == "huge") {
      EXPECT_EQ(d.response, "Response too large");
      // Abandoned early, not read to the end and then refused.
      QTest::qWait(300);
      EXPECT_LT(backend().requests()[0].toObject()["sent"].toDouble(), 32 << 20);
    }
  }
}

TEST_F(Backend, SilenceTimesOutAndTheNextRequestWorks) {
  backend().misbehave(devicePath(), "silence");
  HttpRequest req(nullptr, true, 300);
  Done d = run(req, backend().url() + devicePath());
  EXPECT_EQ(d.count, 1);
  EXPECT_FALSE(d.success);
  EXPECT_EQ(d.response, "Request timed out");
  EXPECT_TRUE(d.timeout_inside);
  EXPECT_FALSE(req.timeout()) << "only inside requestDone";
  EXPECT_FALSE(req.active());

  // A failure that is not the timer's is no time-out.
  backend().behave();
  backend().misbehave(devicePath(), "close");
  Done closed = run(req, backend().url() + devicePath());
  EXPECT_FALSE(closed.success);
  EXPECT_FALSE(closed.timeout_inside);

  backend().behave();
  Done ok = run(req, backend().url() + devicePath());
  EXPECT_TRUE(ok.success);
}

TEST_F(Backend, RefusedAndUntrusted) {
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  int port = closed.serverPort();
  closed.close();
  HttpRequest req(nullptr, true, 10000);
  Done refused = run(req, QString("https://127.0.0.1:%1/v1.1/devices/x/").arg(port));
  EXPECT_EQ(refused.count, 1);
  EXPECT_FALSE(refused.success);
  EXPECT_EQ(refused.error, QNetworkReply::ConnectionRefusedError);
  EXPECT_FALSE(refused.timeout_inside);

  // A second stand-in with its own certificate, which is not trusted.
  QDir(shared->dir).mkpath("other");
  BackendStandIn other(tmp("other"), {kDongle + "=" + tmp("id_rsa.pub")});
  ASSERT_TRUE(other.ready());
  Done untrusted = run(req, other.url() + devicePath());
  EXPECT_FALSE(untrusted.success);
  EXPECT_EQ(untrusted.error, QNetworkReply::SslHandshakeFailedError);
  EXPECT_EQ(other.requests().size(), 0) << "the server must see nothing";
}

TEST_F(Backend, BusyRequestIsDropped) {
  backend().misbehave(devicePath(), "silence");
  HttpRequest req(nullptr, true, 500);
  int done = 0;
  QObject::connect(&req, &HttpRequest::requestDone, [&] { done++; });
  req.sendRequest(backend().url() + devicePath());
  req.sendRequest(backend().url() + devicePath("/stats"));
  EXPECT_TRUE(req.active());
  QTest::qWait(900);
  EXPECT_EQ(done, 1);
  QJsonArray seen = backend().requests();
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen[0].toObject()["path"].toString(), devicePath());
}

TEST_F(Backend, DestroyedInFlightIsSilent) {
  backend().misbehave(devicePath(), "silence");
  int done = 0;
  {
    HttpRequest req(nullptr, true, 10000);
    QObject::connect(&req, &HttpRequest::requestDone, [&] { done++; });
    req.sendRequest(backend().url() + devicePath());
    QTest::qWait(200);
    ASSERT_TRUE(req.active());
  }
  QTest::qWait(100);
  EXPECT_EQ(done, 0);
}

TEST_F(Backend, TokensGoOnlyToTheBase) {
  // Developer token for requests that do not sign their own.
  QDir(shared->dir).mkpath(".nuvro");
  QFile f(tmp(".nuvro/auth.json"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(R"({"access_token": "developer.token.x"})");
  f.close();

  const int port = backend().port();
  struct Case {
    QString url;
    bool token;
  };
  const Case cases[] = {
      {backend().url() + devicePath(), true},
      {QString("https://127.0.0.1:%1").arg(port) + devicePath(), true},
      // Same server, but not the base's scheme, host and port as written.
      {QString("https://localhost:%1").arg(port) + devicePath(), false},
      {QString("https://127.0.0.1:%1@localhost:%1").arg(port) + devicePath(), false},
      {QString("https://user@127.0.0.1:%1").arg(port) + devicePath(), false},
  };
  for (bool signing : {true, false}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(c.url.toStdString() + (signing ? " signed" : " developer"));
      backend().clear();
      HttpRequest req(nullptr, signing, 10000);
      run(req, c.url);
      QJsonArray seen = backend().requests();
      ASSERT_EQ(seen.size(), 1);
      QString t = tokenOf(seen[0]);
      EXPECT_EQ(t, !c.token ? "none" : signing ? "accepted" : "refused: malformed");
    }
  }

  // Without the token file no Authorization header at all.
  QFile::remove(tmp(".nuvro/auth.json"));
  backend().clear();
  HttpRequest req(nullptr, false, 10000);
  Done d = run(req, backend().url() + devicePath());
  EXPECT_EQ(d.error, QNetworkReply::AuthenticationRequiredError);
  EXPECT_EQ(tokenOf(backend().requests()[0]), "none");
}

TEST_F(Backend, BaseAddressIsChecked) {
  struct Case {
    const char *base;
    bool accepted;
  };
  const Case cases[] = {
      {"https://api.nuvro.example", true},
      {"https://api.nuvro.example:8443/", true},
      {"http://127.0.0.1:8080", true},
      {"http://localhost", true},
      {"http://api.nuvro.example", false},
      {"ftp://api.nuvro.example", false},
      {"https://user:pw@api.nuvro.example", false},
      {"https://api.nuvro.example/?x=1", false},
      {"https://api.nuvro.example/#f", false},
      {"api.nuvro.example", false},
      {"", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.base);
    qputenv("API_HOST", c.base);
    NuvroApi::reload();
    EXPECT_EQ(!BASE_URL.isEmpty(), c.accepted) << BASE_URL.toStdString();
  }

  // The parameters win over the environment; an empty custom address means
  // no base, and then no request carries a token.
  qputenv("API_HOST", backend().url().toUtf8());
  params.putBool("qx_api_custom", true);
  params.put("qx_api_custom_url", "");
  NuvroApi::reload();
  EXPECT_TRUE(BASE_URL.isEmpty());
  HttpRequest req(nullptr, true, 10000);
  run(req, backend().url() + devicePath());
  EXPECT_EQ(tokenOf(backend().requests()[0]), "none");

  params.put("qx_api_custom_url", backend().url().toStdString() + "/");
  NuvroApi::reload();
  EXPECT_EQ(BASE_URL, backend().url());
}

TEST_F(Backend, ReplyMembers) {
  auto obj = NuvroApi::parseObject(
      R"({"i": 5, "big": 1e300, "neg": -3000000000, "f": 2.9, "s": "5", "b": true, "n": null, "u": 4000000000})");
  ASSERT_TRUE(obj.has_value());
  EXPECT_EQ(NuvroApi::intMember(*obj, "i"), 5);
  EXPECT_EQ(NuvroApi::intMember(*obj, "f"), 2);
  EXPECT_FALSE(NuvroApi::intMember(*obj, "big"));
  EXPECT_FALSE(NuvroApi::intMember(*obj, "neg"));
  EXPECT_FALSE(NuvroApi::intMember(*obj, "u"));
  EXPECT_FALSE(NuvroApi::intMember(*obj, "s"));
  EXPECT_FALSE(NuvroApi::intMember(*obj, "missing"));
  EXPECT_EQ(NuvroApi::boolMember(*obj, "b"), true);
  EXPECT_FALSE(NuvroApi::boolMember(*obj, "i"));
  EXPECT_FALSE(NuvroApi::boolMember(*obj, "n"));
  EXPECT_DOUBLE_EQ(NuvroApi::numberMember(*obj, "big").value(), 1e300);
  for (const char *bad : {"[1]", "1", "\"x\"", "{", "", "null", "{\"a\":1} x"}) {
    EXPECT_FALSE(NuvroApi::parseObject(bad).has_value()) << bad;
  }
}

// Repeater

TEST_F(Backend, RepeaterReplaysTheCacheBeforeTheNetwork) {
  params.put("ApiCache_Device", R"({"is_paired":true})");
  RequestRepeater rep(nullptr, backend().url() + devicePath(), "ApiCache_Device", 60);
  QSignalSpy spy(&rep, &HttpRequest::requestDone);
  QTest::qWait(300);
  EXPECT_EQ(spy.count(), 0);
  ASSERT_TRUE(spy.wait(1000));
  EXPECT_EQ(spy[0][0].toString(), R"({"is_paired":true})");
  EXPECT_TRUE(spy[0][1].toBool());
  EXPECT_EQ(backend().requests().size(), 0);

  // An empty cache key: no replay.
  RequestRepeater none(nullptr, backend().url() + devicePath(), "", 60);
  QSignalSpy none_spy(&none, &HttpRequest::requestDone);
  QTest::qWait(800);
  EXPECT_EQ(none_spy.count(), 0);
}

TEST_F(Backend, RepeaterPollsAfterOnePeriodAndCachesChanges) {
  RequestRepeater rep(nullptr, backend().url() + devicePath(), "ApiCache_Device", 1);
  QSignalSpy spy(&rep, &HttpRequest::requestDone);
  // The period is the poll timer's; the test ticks it by hand.
  QTimer *timer = pollTimer(rep);
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1000);
  timer->stop();
  QCoreApplication::processEvents();
  EXPECT_FALSE(rep.active()) << "the first request waits for the timer";

  ASSERT_TRUE(poll(rep, spy));
  EXPECT_TRUE(spy[0][1].toBool());
  std::string first = params.get("ApiCache_Device");
  EXPECT_EQ(first, spy[0][0].toString().toStdString());

  // An identical reply writes nothing.
  params.put("ApiCache_Device", "marker");
  ASSERT_TRUE(poll(rep, spy));
  EXPECT_EQ(params.get("ApiCache_Device"), "marker");
}

// A reply that could not be stored is stored with the next one, even when
// that one is the same: the cache on disk would otherwise stay stale.
TEST_F(Backend, RepeaterStoresAgainAfterAFailedWrite) {
  params.put("ApiCache_Device", R"({"old":1})");
  RequestRepeater rep(nullptr, backend().url() + devicePath(), "ApiCache_Device", 60);
  QSignalSpy spy(&rep, &HttpRequest::requestDone);
  ASSERT_TRUE(spy.wait(2000));  // the cached reply
  pollTimer(rep)->stop();
  {
    StorageFaults storage;
    storage.refuseValuesStartingWith("{");
    ASSERT_TRUE(poll(rep, spy));
  }
  ASSERT_TRUE(spy.last()[1].toBool());
  const std::string reply = spy.last()[0].toString().toStdString();
  ASSERT_NE(reply, R"({"old":1})");
  EXPECT_EQ(params.get("ApiCache_Device"), R"({"old":1})") << "the write was refused";
  ASSERT_TRUE(poll(rep, spy));
  EXPECT_EQ(spy.last()[0].toString().toStdString(), reply);
  EXPECT_EQ(params.get("ApiCache_Device"), reply);
}

TEST_F(Backend, RepeaterKeepsTheLastGoodReply) {
  const std::string good = R"({"is_paired":true,"kelvo_type":1})";
  struct Case {
    const char *mode;
    QJsonObject extra;
  };
  const Case cases[] = {
      {"status", {{"status", 500}, {"body", "{}"}}},
      {"body", {{"body", "[1,2,3]"}}},
      {"body", {{"body", "not json"}}},
      {"redirect", {{"location", backend().url() + "/"}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    params.put("ApiCache_Device", good);
    backend().behave();
    backend().misbehave(devicePath(), c.mode, c.extra);
    RequestRepeater rep(nullptr, backend().url() + devicePath(), "ApiCache_Device", 1);
    QSignalSpy spy(&rep, &HttpRequest::requestDone);
    QElapsedTimer t;
    t.start();
    while (spy.count() < 2 && t.elapsed() < 4000) QTest::qWait(20);
    ASSERT_EQ(spy.count(), 2);  // the cached reply, then the bad one
    EXPECT_EQ(params.get("ApiCache_Device"), good);
  }
}

TEST_F(Backend, RepeaterGate) {
  struct Case {
    const char *name;
    bool started, awake, while_onroad;
    int period;
    bool polls;
  };
  const Case cases[] = {
      {"offroad awake", false, true, false, 1, true}, {"onroad", true, true, false, 1, false},
      {"onroad allowed", true, true, true, 1, true},  {"asleep", false, false, false, 1, false},
      {"period 0", false, true, false, 0, false},     {"period -1", false, true, false, -1, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    backend().clear();
    uiState()->scene.started = c.started;
    uiState()->awake = c.awake;
    RequestRepeater rep(nullptr, backend().url() + devicePath(), "", c.period, c.while_onroad);
    // The timer is coarse (whole seconds) and the stand-in may be slow on a
    // loaded machine: wait for the first poll rather than a fixed time.
    QElapsedTimer t;
    t.start();
    while (backend().requests().empty() && t.elapsed() < (c.polls ? 4000 : 1600)) QTest::qWait(50);
    EXPECT_EQ(backend().requests().size(), c.polls ? 1 : 0);
  }
}

TEST_F(Backend, SlowReplyIsNotRequestedTwice) {
  backend().misbehave(devicePath(), "silence");
  RequestRepeater rep(nullptr, backend().url() + devicePath(), "", 1);
  QTest::qWait(3500);
  EXPECT_EQ(backend().requests().size(), 1) << "ticks while the request is pending are skipped";
}

TEST_F(Backend, LogHoldsNoTokenPart) {
  // Everything that logs near a token or a key: a missing and a broken key,
  // refused and failed requests, a developer token, a refused base address.
  QDir(shared->dir).mkpath(".nuvro");
  QFile f(tmp(".nuvro/auth.json"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(R"({"access_token": "developer.secret.x"})");
  f.close();
  QFile garbage(tmp("broken_key"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write("-----BEGIN PRIVATE KEY-----\nMIIBroken\n-----END PRIVATE KEY-----\n");
  garbage.close();

  HttpRequest signing(nullptr, true, 300), developer(nullptr, false, 10000);
  run(signing, backend().url() + devicePath());
  backend().misbehave(devicePath(), "silence");
  run(signing, backend().url() + devicePath());
  backend().behave();
  signing.sendRequest(backend().url() + devicePath());
  signing.sendRequest(backend().url() + devicePath());  // busy
  QTest::qWait(300);
  run(developer, backend().url() + devicePath());
  for (const QString &key : {tmp("missing"), tmp("broken_key")}) {
    qputenv("LANVIK_DEVICE_KEY", key.toUtf8());
    NuvroApi::reload();
    run(signing, backend().url() + devicePath());
  }
  qputenv("API_HOST", "https://user:hunter2@api.nuvro.example");
  NuvroApi::reload();
  EXPECT_TRUE(BASE_URL.isEmpty());

  QTest::qWait(100);
  QByteArray log;
  char buf[65536];
  int n;
  while ((n = zmq_recv(shared->log_sink, buf, sizeof(buf), ZMQ_DONTWAIT)) > 0) {
    log.append(buf, std::min<int>(n, sizeof(buf))).append('\n');
  }
  EXPECT_TRUE(log.contains("No RSA private key found")) << "the log was read";
  EXPECT_TRUE(log.contains("HttpRequest is active"));
  // Every token begins with the encoded header {"alg":"RS256"}.
  EXPECT_FALSE(log.contains("eyJhbGciOiJSUzI1NiJ9"));
  EXPECT_FALSE(log.contains("developer.secret"));
  EXPECT_FALSE(log.contains("MIIBroken"));
  EXPECT_FALSE(log.contains("hunter2"));
  EXPECT_FALSE(log.contains("JWT "));
}
