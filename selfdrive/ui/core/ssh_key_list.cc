#include "selfdrive/ui/core/ssh_key_list.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>

bool isGithubUsername(const QString &name) {
  static const QRegularExpression re("^[A-Za-z0-9](?:-?[A-Za-z0-9])*$");
  return name.size() >= 1 && name.size() <= 39 && re.match(name).hasMatch();
}

namespace {

// The key types an SSH server takes from an authorized_keys line.
const QStringList KEY_TYPES = {
    "ssh-rsa",
    "ssh-dss",
    "ssh-ed25519",
    "ecdsa-sha2-nistp256",
    "ecdsa-sha2-nistp384",
    "ecdsa-sha2-nistp521",
    "sk-ssh-ed25519@openssh.com",
    "sk-ecdsa-sha2-nistp256@openssh.com",
};

const int MAX_KEY_LINE = 16 * 1024;

bool isPublicKeyLine(const QString &line) {
  if (line.size() > MAX_KEY_LINE) return false;
  // type, base64 data, and an optional comment of printable characters.
  static const QRegularExpression re("^(\\S+) ([A-Za-z0-9+/]+={0,2})(?: [\\x20-\\x7E]*)?$");
  const QRegularExpressionMatch m = re.match(line);
  if (!m.hasMatch() || !KEY_TYPES.contains(m.captured(1))) return false;
  // The data starts with its own type: a 4-byte big-endian length, the name.
  const QByteArray type = m.captured(1).toLatin1();
  const auto decoded =
      QByteArray::fromBase64Encoding(m.captured(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return false;
  const QByteArray &blob = *decoded;
  if (blob.size() < 4 + type.size()) return false;
  const uint32_t len = (uint8_t(blob[0]) << 24) | (uint8_t(blob[1]) << 16) | (uint8_t(blob[2]) << 8) | uint8_t(blob[3]);
  return len == uint32_t(type.size()) && blob.mid(4, type.size()) == type;
}

}  // namespace

bool isPublicKeyList(const QString &text) {
  int keys = 0;
  for (QString line : text.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (line.isEmpty()) continue;
    if (!isPublicKeyLine(line)) return false;
    keys++;
  }
  return keys > 0;
}

QUrl keyListUrl(const QString &host, const QString &username) {
  const QUrl base(host, QUrl::StrictMode);
  if (!base.isValid() || base.scheme() != "https" || base.host().isEmpty() || !base.userInfo().isEmpty() ||
      base.hasQuery() || base.hasFragment() || !isGithubUsername(username)) {
    return {};
  }
  QString path = base.path();
  if (!path.endsWith('/')) path += '/';
  QUrl url(base);
  url.setPath(path + QString::fromLatin1(QUrl::toPercentEncoding(username)) + ".keys", QUrl::StrictMode);
  return url;
}
