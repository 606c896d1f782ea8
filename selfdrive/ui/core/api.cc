/*
 * Supplies the backend's address, signs device tokens and runs HTTP requests that may carry them.
 * The address and the RSA key are loaded lazily into one process-wide state, where failures are
 * remembered too, until reload() makes the next use read them again. HttpRequest::sendRequest asks
 * sameOrigin() before it attaches a token, which create_jwt() builds and rsa_sign() signs. A
 * finished reply, a time-out and an oversized body all lead to requestFinished(), which emits the
 * result. The JSON helpers turn reply text into checked values without throwing.
 */
#include "selfdrive/ui/core/api.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QPointer>
#include <climits>
#include <cmath>
#include <memory>

#include "common/params.h"
#include "common/swaglog.h"
#include "selfdrive/ui/core/util.h"

namespace {

const char *const kDefaultBaseUrl = "https://api.nuvro.example";
const char *const kDefaultConnectUrl = "https://connect.nuvro.example";
const char *const kDefaultKeyPath = "/persist/nuvro/id_rsa";

bool isLoopback(const QString &host) {
  if (host == "localhost") return true;
  QHostAddress addr;
  return addr.setAddress(host) && addr.isLoopback();
}

// https with a host (plain http only to this machine), nothing that would
// change where a token goes or what it is appended to.
bool acceptableBase(const QUrl &url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) return false;
  if (url.scheme() == "https") return true;
  return url.scheme() == "http" && isLoopback(url.host());
}

// The *_read flags are kept apart from the values so that an empty base or a null key counts as a
// remembered result, not as a reason to load again on each call.
struct ApiState {
  bool base_read = false;
  QString base;
  bool key_read = false;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, EVP_PKEY_free};
  std::function<int64_t()> clock = [] { return int64_t(QDateTime::currentSecsSinceEpoch()); };
};

ApiState &state() {
  static ApiState s;
  return s;
}

// A custom address that is switched on but empty is refused; it does not fall back to API_HOST or
// the default. Spaces are trimmed before the slashes, which would otherwise hide behind them, and
// the slashes go so that a path starting with "/" can be appended.
QString readBase() {
  Params params;
  QString raw;
  if (params.getBool("qx_api_custom")) {
    raw = QString::fromStdString(params.get("qx_api_custom_url")).trimmed();
  } else {
    raw = qEnvironmentVariable("API_HOST", kDefaultBaseUrl).trimmed();
  }
  while (raw.endsWith('/')) raw.chop(1);
  // Strict mode makes a malformed address invalid instead of letting Qt repair it into something
  // else.
  QUrl url(raw, QUrl::StrictMode);
  if (!acceptableBase(url)) {
    // The address itself is configuration, not a secret, but it may hold a
    // password in its user info: only say that it was refused.
    LOGE("Backend address refused (needs https and a host, no user info, query or fragment): no backend requests");
    return {};
  }
  return raw;
}

// No prompt, ever: a key protected by a passphrase cannot be used.
int noPassphrase(char *, int, int, void *) { return -1; }

// The flag is set before anything can fail, so each early return leaves a null key that is not
// retried until reload().
void loadKey(ApiState &s) {
  s.key_read = true;
  QString path = qEnvironmentVariable("LANVIK_DEVICE_KEY", kDefaultKeyPath);
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return;
  QByteArray pem = f.read(64 * 1024);
  // The BIO reads pem's memory in place, without a copy, so pem must stay intact until the key is
  // parsed and may be wiped only after that.
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), pem.size()), BIO_free);
  if (!bio) return;
  EVP_PKEY *key = PEM_read_bio_PrivateKey(bio.get(), nullptr, noPassphrase, nullptr);
  // The key's text is not kept around once parsed.
  pem.fill('\0');
  if (key == nullptr) {
    LOGW("Device key %s cannot be read", path.toUtf8().constData());
    return;
  }
  // The parser accepts other key types, but RS256 needs RSA. The key is still a raw pointer here,
  // so this path has to free it.
  if (EVP_PKEY_base_id(key) != EVP_PKEY_RSA) {
    LOGW("Device key %s is not an RSA key", path.toUtf8().constData());
    EVP_PKEY_free(key);
    return;
  }
  s.key.reset(key);
}

// The URL alphabet without padding, as JWTs require: the bytes FB FF give "-_8" where plain base64
// gives "+/8=".
QByteArray base64url(const QByteArray &data) {
  return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Converts between the two JSON libraries by way of text; anything that does not parse back to an
// object becomes an empty one.
nlohmann::json toJson(const QJsonObject &obj) {
  auto parsed = nlohmann::json::parse(QJsonDocument(obj).toJson(QJsonDocument::Compact).toStdString(), nullptr, false);
  return parsed.is_object() ? parsed : nlohmann::json::object();
}

// The token a developer's computer was given, for requests that do not sign
// their own; empty when the file is missing or not the expected JSON.
QString developerToken() {
  QFile f(qEnvironmentVariable("HOME") + "/.nuvro/auth.json");
  if (!f.open(QIODevice::ReadOnly)) return {};
  // Parsing with exceptions off yields a discarded value on bad input, including a file cut at the
  // 64 KiB limit, and the object check then rejects it.
  auto j = nlohmann::json::parse(f.read(64 * 1024).toStdString(), nullptr, false);
  if (!j.is_object()) return {};
  auto it = j.find("access_token");
  if (it == j.end() || !it->is_string()) return {};
  return QString::fromStdString(it->get<std::string>());
}

}  // namespace

// Unlike the base address this is not cached: the environment is read on every call.
QString connectUrl() {
  QString url = qEnvironmentVariable("LANVIK_CONNECT_URL", kDefaultConnectUrl).trimmed();
  while (url.endsWith('/')) url.chop(1);
  // The pairing link carries a device token: held to the same rule as the
  // backend's address, and refused the same way (once per value, without
  // the address, which may hold a password).
  if (!acceptableBase(QUrl(url, QUrl::StrictMode))) {
    static QString refused;
    if (url != refused) {
      LOGE("Pairing address refused (needs https and a host, no user info, query or fragment): no pairing code");
      refused = url;
    }
    return {};
  }
  return url;
}

// Port and path are dropped. For a refused address both branches come out empty.
QString connectHost() {
  QString host = QUrl(connectUrl()).host();
  return host.isEmpty() ? connectUrl() : host;
}

namespace NuvroApi {

// The reference points into the shared state, so after reload() the next call changes the text
// that earlier callers still refer to.
const QString &baseUrl() {
  ApiState &s = state();
  if (!s.base_read) {
    s.base_read = true;
    s.base = readBase();
  }
  return s.base;
}

bool sameOrigin(const QUrl &url) {
  const QString &base = baseUrl();
  if (base.isEmpty() || !url.isValid()) return false;
  QUrl b(base);
  // Filling in the scheme's default port makes an https address without a port equal to the same
  // one with :443. Paths are not compared.
  int default_port = b.scheme() == "https" ? 443 : 80;
  return url.scheme() == b.scheme() && url.userInfo().isEmpty() && !url.host().isEmpty() && url.host() == b.host() &&
         url.port(default_port) == b.port(default_port);
}

// The function must be callable, since create_jwt() invokes it for each token. reload() leaves it
// in place.
void setClock(std::function<int64_t()> clock) { state().clock = std::move(clock); }

void reload() {
  ApiState &s = state();
  s.base_read = false;
  s.key_read = false;
  s.key.reset();
}

// Takes the digest, not the message: with SHA-256 set as the signature's hash, OpenSSL expects
// exactly 32 bytes and the signing fails for other lengths.
QByteArray rsa_sign(const QByteArray &data) {
  ApiState &s = state();
  if (!s.key_read) loadKey(s);
  if (!s.key) {
    LOGD("No RSA private key found, please run manager.py or registration.py");
    return {};
  }
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(s.key.get(), nullptr),
                                                                  EVP_PKEY_CTX_free);
  // The first EVP_PKEY_sign call has no output buffer and only reports the largest size, 256 bytes
  // for a 2048-bit key; the second signs and stores the real length, to which sig is then cut.
  size_t len = 0;
  if (!ctx || EVP_PKEY_sign_init(ctx.get()) <= 0 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0 ||
      EVP_PKEY_CTX_set_signature_md(ctx.get(), EVP_sha256()) <= 0 ||
      EVP_PKEY_sign(ctx.get(), nullptr, &len, (const unsigned char *)data.constData(), data.size()) <= 0) {
    LOGW("Signing with the device key failed");
    return {};
  }
  QByteArray sig(int(len), '\0');
  if (EVP_PKEY_sign(ctx.get(), (unsigned char *)sig.data(), &len, (const unsigned char *)data.constData(),
                    data.size()) <= 0) {
    LOGW("Signing with the device key failed");
    return {};
  }
  sig.resize(int(len));
  return sig;
}

QString create_jwt(const QJsonObject &payloads, int expiry) {
  // The clock is read once so that the three times agree: at t = 1000 with the default expiry, nbf
  // and iat are 1000 and exp is 4600.
  const int64_t t = state().clock();
  nlohmann::json header = {{"alg", "RS256"}};
  // nlohmann's object keeps its keys sorted, as the payload wants them.
  nlohmann::json payload = {
      {"identity", getDongleId().value_or("").toStdString()},
      {"nbf", t},
      {"iat", t},
      {"exp", t + expiry},
  };
  const nlohmann::json extra = toJson(payloads);
  // Extra members are copied last, so one named like a standard member, such as "exp", replaces
  // it.
  for (auto it = extra.begin(); it != extra.end(); ++it) payload[it.key()] = it.value();

  QByteArray jwt =
      base64url(QByteArray::fromStdString(header.dump())) + "." + base64url(QByteArray::fromStdString(payload.dump()));
  // The signature covers the encoded "header.payload" text byte for byte, so nothing may alter jwt
  // between hashing and appending.
  QByteArray hash = QCryptographicHash::hash(jwt, QCryptographicHash::Sha256);
  jwt += "." + base64url(rsa_sign(hash));
  return QString::fromUtf8(jwt);
}

std::optional<nlohmann::json> parseObject(const QString &text) {
  auto j = nlohmann::json::parse(text.toStdString(), nullptr, false);
  // Valid JSON that is an array or a bare value is rejected as well, so callers can look up
  // members directly.
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

// Integers are accepted too and converted to double.
std::optional<double> numberMember(const nlohmann::json &obj, const char *key) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_number()) return std::nullopt;
  double v = it->get<double>();
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> intMember(const nlohmann::json &obj, const char *key) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_number()) return std::nullopt;
  // Signed and unsigned values are compared in their own 64-bit type before narrowing, so
  // 3000000000 reads as absent instead of wrapping to a negative int.
  if (it->is_number_integer()) {
    if (it->is_number_unsigned()) {
      auto u = it->get<uint64_t>();
      if (u > uint64_t(INT_MAX)) return std::nullopt;
      return int(u);
    }
    auto i = it->get<int64_t>();
    if (i < INT_MIN || i > INT_MAX) return std::nullopt;
    return int(i);
  }
  double d = it->get<double>();
  // The range is checked first because casting an out-of-range double to int is undefined. The
  // cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
  if (!std::isfinite(d) || d < double(INT_MIN) || d > double(INT_MAX)) return std::nullopt;
  return int(d);
}

std::optional<bool> boolMember(const nlohmann::json &obj, const char *key) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

}  // namespace NuvroApi

// HttpRequest

HttpRequest::HttpRequest(QObject *parent, bool create_jwt, int timeout) : QObject(parent), create_jwt(create_jwt) {
  networkTimer = new QTimer(this);
  networkTimer->setSingleShot(true);
  networkTimer->setInterval(timeout);
  connect(networkTimer, &QTimer::timeout, this, &HttpRequest::requestTimeout);
}

HttpRequest::~HttpRequest() {
  if (reply != nullptr) {
    // Aborting finishes the reply at once; nobody is left to hear it.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    reply = nullptr;
  }
}

// The reply pointer doubles as the busy flag.
bool HttpRequest::active() const { return reply != nullptr; }

bool HttpRequest::timeout() const { return timed_out_; }

// Shared by all requests and owned by qApp, so the application object must exist before the first
// call.
QNetworkAccessManager *HttpRequest::nam() {
  static QNetworkAccessManager *networkAccessManager = new QNetworkAccessManager(qApp);
  return networkAccessManager;
}

void HttpRequest::sendRequest(const QString &requestURL, const Method method) {
  if (active()) {
    LOGD("HttpRequest is active");
    return;
  }
  QUrl url(requestURL);
  QString token;
  // A token never leaves for another place than the backend itself.
  if (NuvroApi::sameOrigin(url)) {
    // A request to another origin is still sent, just without a token.
    token = create_jwt ? NuvroApi::create_jwt() : developerToken();
  }

  QNetworkRequest request(url);
  request.setRawHeader("User-Agent", getUserAgent().toUtf8());
  if (!token.isEmpty()) {
    request.setRawHeader(QByteArray("Authorization"), ("JWT " + token).toUtf8());
  }
  // A redirect could carry the token elsewhere: never followed.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

  // Clears what the previous request left behind, before any signal of the new reply can arrive.
  ending_ = Ending::None;
  timed_out_ = false;
  reply = method == Method::GET ? nam()->get(request) : nam()->deleteResource(request);
  networkTimer->start();
  connect(reply, &QNetworkReply::finished, this, &HttpRequest::requestFinished);
  connect(reply, &QNetworkReply::downloadProgress, this, &HttpRequest::checkSize);
}

void HttpRequest::checkSize(qint64 received, qint64 total) {
  // Qt reports a total of -1 when the length is unknown, so the received count has to be checked
  // as well.
  if (reply != nullptr && ending_ == Ending::None && (received > max_body_ || total > max_body_)) {
    ending_ = Ending::TooLarge;
    reply->abort();
  }
}

void HttpRequest::requestTimeout() {
  if (reply == nullptr) return;
  // Set before abort(), which emits finished at once and so runs requestFinished() inside this
  // call; reply is already null when abort() returns.
  ending_ = Ending::TimedOut;
  reply->abort();
}

void HttpRequest::requestFinished() {
  networkTimer->stop();
  QNetworkReply *r = reply;
  if (r == nullptr) return;
  // Cleared before the signal goes out, so a requestDone handler can send the next request on this
  // same object.
  reply = nullptr;
  r->deleteLater();

  const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QNetworkReply::NetworkError error = r->error();
  QString response;
  bool success = false;
  // Our own aborts are tested first, because Qt reports them as a plain cancelled operation and
  // the real reason would be lost.
  if (ending_ == Ending::TimedOut) {
    // Drops the cached connections, so that the next request opens a new one instead of reusing
    // one that may be dead.
    nam()->clearAccessCache();
    nam()->clearConnectionCache();
    timed_out_ = true;
    response = "Request timed out";
  } else if (ending_ == Ending::TooLarge) {
    response = "Response too large";
  } else if (error != QNetworkReply::NoError) {
    response = r->errorString();
  } else if (status < 200 || status > 299) {
    // Qt passes a redirect that it does not follow as a success.
    response = QString("Unexpected HTTP status %1").arg(status);
  } else {
    QByteArray body = r->readAll();
    if (body.size() > max_body_) {
      response = "Response too large";
    } else {
      int nul = body.indexOf('\0');
      // Text ends at the first NUL byte: "ab\0cd" is delivered as "ab".
      if (nul >= 0) body.truncate(nul);
      response = QString::fromUtf8(body);
      success = true;
    }
  }
  QNetworkReply::NetworkError reported = error;
  // A failure Qt saw no error in, such as an unfollowed 302, still needs an error code for the
  // receiver.
  if (!success && reported == QNetworkReply::NoError) reported = QNetworkReply::UnknownContentError;
  if (ending_ != Ending::None) reported = QNetworkReply::OperationCanceledError;
  // A handler may delete this object during the signal, so the member is touched afterwards only
  // if it still exists.
  QPointer<HttpRequest> self(this);
  emit requestDone(response, success, reported);
  if (self) timed_out_ = false;
}
