#pragma once

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

// The backend's base address ("https://host[:port][/path]"), fixed on first
// use: the parameter qx_api_custom_url when qx_api_custom is on, else the
// environment variable API_HOST, else the default. A value that is not
// https with a host (plain http only to a loopback host), or that carries
// user info, a query or a fragment, is refused (logged once): the base is
// then empty and no request carries a token.
#define BASE_URL (NuvroApi::baseUrl())

// The web application that pairs a device with an account (scheme and host,
// LANVIK_CONNECT_URL overrides the default). Held to the base URL's rule:
// empty (logged once) for an address that breaks it, and then no pairing
// code is shown, since the code carries a token.
QString connectUrl();
// Its host name, for the texts that name it.
QString connectHost();

namespace NuvroApi {

const QString &baseUrl();
// True when a request to `url` may carry the device's or the developer's
// token: same scheme, host and port as the base.
bool sameOrigin(const QUrl &url);

// RSASSA-PKCS1-v1_5 signature of a SHA-256 digest with the device key
// (LANVIK_DEVICE_KEY overrides "/persist/nuvro/id_rsa"); empty when there is
// no usable key (missing, unreadable, not RSA, or protected by a passphrase).
QByteArray rsa_sign(const QByteArray &data);
// A device token: base64url header {"alg":"RS256"}, payload with identity,
// nbf, iat, exp and the extra members, signature with the device key.
QString create_jwt(const QJsonObject &payloads = {}, int expiry = 3600);

// The clock of the tokens (seconds since the epoch); the screen gallery
// fixes it so that a pairing code is the same on every run.
void setClock(std::function<int64_t()> clock);

// Reads the base address and the device key again on their next use. The
// interface reads both once per process; tests change them between cases.
void reload();

// A backend reply as a JSON object; nothing when it is not one.
std::optional<nlohmann::json> parseObject(const QString &text);
// Members of a reply object: a missing member, or one of the wrong type,
// reads as absent. Integers must be finite and fit an int.
std::optional<int> intMember(const nlohmann::json &obj, const char *key);
std::optional<double> numberMember(const nlohmann::json &obj, const char *key);
std::optional<bool> boolMember(const nlohmann::json &obj, const char *key);

}  // namespace NuvroApi

// One HTTP request at a time: a request sent while another is in flight is
// dropped. Each request ends with exactly one requestDone (success, time-out,
// network error, an HTTP status outside 2xx, a redirect, which is never
// followed, or a body over the size limit). Destroying the object while a
// request is in flight aborts it without a signal.
class HttpRequest : public QObject {
  Q_OBJECT

 public:
  enum class Method { GET, DELETE };

  explicit HttpRequest(QObject *parent, bool create_jwt = true, int timeout = 20000);
  ~HttpRequest() override;
  void sendRequest(const QString &requestURL, const Method method = Method::GET);
  bool active() const;
  // True inside requestDone when the request ended because its timer fired.
  bool timeout() const;
  // The largest body accepted; a longer one aborts the request.
  void setMaxBodySize(qint64 bytes) { max_body_ = bytes; }

  static QNetworkAccessManager *nam();

  static constexpr qint64 kDefaultMaxBody = 1 << 20;

 signals:
  void requestDone(const QString &response, bool success, QNetworkReply::NetworkError error);

 protected:
  QNetworkReply *reply = nullptr;

 private slots:
  void requestTimeout();
  void requestFinished();

 private:
  enum class Ending { None, TimedOut, TooLarge };
  void checkSize(qint64 received, qint64 total);

  QTimer *networkTimer = nullptr;
  bool create_jwt;
  qint64 max_body_ = kDefaultMaxBody;
  Ending ending_ = Ending::None;
  bool timed_out_ = false;
};
