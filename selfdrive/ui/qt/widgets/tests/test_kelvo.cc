// Pairing and subscription panels: the device and owner replies, the QR code
// read back from the pixels by an independent decoder, and pairing through
// the backend stand-in with the code's own token.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <qrcodegen.hpp>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/core/api.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/widgets/kelvo.h"
#include "selfdrive/ui/testing/backend_standin.h"

namespace {

// What zbarimg reads from a picture; empty when it finds no code.
QString decodeQr(const QImage &image, const QString &dir) {
  const QString path = dir + "/qr.png";
  image.save(path);
  QProcess p;
  p.start("zbarimg", {"--raw", "-q", path});
  if (!p.waitForFinished(20000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

int modules(const QString &text) {
  return qrcodegen::QrCode::encodeText(text.toUtf8().constData(), qrcodegen::QrCode::Ecc::LOW).getSize();
}

QJsonObject tokenPayload(const QString &token) {
  QStringList parts = token.split('.');
  if (parts.size() != 3) return {};
  return QJsonDocument::fromJson(QByteArray::fromBase64(parts[1].toUtf8(), QByteArray::Base64UrlEncoding)).object();
}

}  // namespace

class Kelvo : public ::testing::Test {
 protected:
  void SetUp() override {
    for (QTimer *t : uiState()->findChildren<QTimer *>()) t->stop();
    uiState()->awake = false;
    uiState()->kelvo_type = 0;
    dir = QString::fromStdString(env.tmp_dir());
    params.put("DongleId", "abc123");
    qputenv("LANVIK_CONNECT_URL", "https://connect.nuvro.example");
    qunsetenv("LANVIK_DEVICE_KEY");
    NuvroApi::reload();
  }
  void TearDown() override {
    qunsetenv("LANVIK_CONNECT_URL");
    uiState()->kelvo_type = 0;
  }

  QWidget *page(SetupWidget &w) { return w.findChild<QStackedWidget *>()->currentWidget(); }

  TestEnv env;
  Params params;
  QString dir;
};

TEST_F(Kelvo, DeviceReplyChoosesThePage) {
  struct Case {
    const char *reply;
    bool varnserv;
    const char *page;  // "setup", "ad", "user"
    int ui_kelvo_type;
    bool popup_closed;
  };
  const Case cases[] = {
      {R"({"is_paired": false, "kelvo_type": 1})", false, "setup", 1, false},
      {R"({"kelvo_type": 1})", false, "setup", 1, false},
      {R"({"is_paired": true, "kelvo_type": 0})", false, "ad", 0, true},
      {R"({"is_paired": true, "kelvo_type": 2})", false, "user", 2, true},
      {R"({"is_paired": true, "kelvo_type": 0})", true, "ad", 1, true},
      // Members of the wrong type read as absent.
      {R"({"is_paired": "yes", "kelvo_type": 1})", false, "setup", 1, false},
      {R"({"is_paired": true, "kelvo_type": 1e12})", false, "ad", 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.reply);
    params.putBool("qx_varnserv", c.varnserv);
    params.remove("KelvoType");
    QWidget window;
    window.resize(2160, 1080);
    SetupWidget w(&window);
    window.show();
    PairingPopup *popup = w.findChild<PairingPopup *>();
    ASSERT_NE(popup, nullptr);
    popup->show();
    w.replyFinished(c.reply, true);

    QWidget *expected = c.page == std::string("setup") ? w.findChild<QStackedWidget *>()->widget(0)
                        : c.page == std::string("ad")  ? (QWidget *)w.findChild<KelvoAdWidget *>()
                                                       : (QWidget *)w.findChild<KelvoUserWidget *>();
    EXPECT_EQ(page(w), expected);
    EXPECT_EQ(uiState()->kelvo_type, c.ui_kelvo_type);
    EXPECT_EQ(popup->isVisible(), !c.popup_closed);
    EXPECT_EQ(params.get("KelvoType"), c.varnserv ? "1" : "");

    // Failures and malformed replies change nothing.
    QWidget *before = page(w);
    for (const char *bad : {"{", "[true]", "", "null"}) w.replyFinished(bad, true);
    w.replyFinished(R"({"is_paired": false})", false);
    EXPECT_EQ(page(w), before);
  }
}

// A translation that writes the host in capitals its own way.
class HostInCapitals : public QTranslator {
 public:
  QString translate(const char *context, const char *source, const char *, int) const override {
    return QString(context) == "KelvoUserWidget" && QString(source) == "%1" ? "«%1»" : QString();
  }
  bool isEmpty() const override { return false; }
};

TEST_F(Kelvo, PopupAndMemberBoxKeepTheirGeometryAndTexts) {
  params.remove("DongleId");  // no owner requests
  // The popup: the list without an inset of its own, the first item naming
  // the web application's address, the third its host.
  PairingPopup popup(nullptr);
  QLabel *list = nullptr;
  for (auto *l : popup.findChildren<QLabel *>()) {
    if (l->text().contains("<ol")) list = l;
  }
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->contentsMargins(), QMargins());
  QTextDocument doc;
  doc.setHtml(list->text());
  const QString shown = doc.toPlainText().remove(QChar(0x200B));
  EXPECT_TRUE(shown.contains("Go to https://connect.nuvro.example on your phone")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("Bookmark connect.nuvro.example to your home screen")) << shown.toStdString();

  // The member box's host in capitals goes through the translation.
  HostInCapitals caps;
  qApp->installTranslator(&caps);
  KelvoUserWidget user;
  qApp->removeTranslator(&caps);
  QStringList texts;
  for (auto *l : user.findChildren<QLabel *>()) texts << l->text();
  EXPECT_TRUE(texts.contains("«CONNECT.NUVRO.EXAMPLE»")) << texts.join(" | ").toStdString();
}

TEST_F(Kelvo, InitialPageFollowsTheSubscription) {
  uiState()->kelvo_type = 1;
  SetupWidget user;
  EXPECT_EQ(page(user), user.findChild<KelvoUserWidget *>());
  uiState()->kelvo_type = 0;
  SetupWidget ad;
  EXPECT_EQ(page(ad), ad.findChild<KelvoAdWidget *>());
  EXPECT_EQ(ad.width(), 750);
}

TEST_F(Kelvo, OwnerPoints) {
  KelvoUserWidget w;
  QLabel *points = w.findChild<QLabel *>("points");
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->text(), "0");
  w.replyFinished(R"({"points": 1250})");
  // Grouped as the default locale groups digits (the language's, on the device).
  const QString shown = QLocale().toString(1250);
  EXPECT_EQ(points->text(), shown);
  for (const char *bad : {"Request timed out", "{", "[1250]"}) w.replyFinished(bad);
  EXPECT_EQ(points->text(), shown);
  w.replyFinished(R"({"points": "many"})");
  EXPECT_EQ(points->text(), "0");
  w.replyFinished(R"({"points": 1e40})");
  EXPECT_EQ(points->text(), "0");
}

TEST_F(Kelvo, QrCodeReadsBackInBothForms) {
  QString key = dir + "/id_rsa";
  ASSERT_TRUE(makeRsaKey(key));
  qputenv("LANVIK_DEVICE_KEY", key.toUtf8());
  NuvroApi::reload();

  PairingQRWidget w;
  w.resize(600, 700);
  w.show();
  QString url = decodeQr(w.grab().toImage(), dir);
  ASSERT_TRUE(url.startsWith("https://connect.nuvro.example/?pair=")) << url.toStdString();
  QJsonObject payload = tokenPayload(url.mid(url.indexOf("=") + 1));
  EXPECT_TRUE(payload["pair"].toBool());
  EXPECT_EQ(payload["identity"].toString(), "abc123");
  EXPECT_EQ(payload["exp"].toInt() - payload["iat"].toInt(), 3600);

  // Whole pixels per module with one module of margin, centred.
  const int n = modules(url);
  const int side = (600 / n - 1) * n;
  EXPECT_EQ(w.pixmap().size(), QSize(side, side));
  QImage shot = w.grab().toImage();
  const int x0 = (600 - side) / 2, y0 = (700 - side) / 2;
  EXPECT_EQ(shot.pixelColor(x0 - 1, y0 - 1), QColor(Qt::white));
  EXPECT_EQ(shot.pixelColor(x0, y0), QColor(Qt::black)) << "finder pattern's corner";
  EXPECT_EQ(shot.pixelColor(x0 + side - 1, y0), QColor(Qt::black));

  // Drawn again on resize.
  w.resize(300, 300);
  QTest::qWait(10);
  EXPECT_EQ(w.pixmap().width(), (300 / n - 1) * n);
  EXPECT_FALSE(decodeQr(w.grab().toImage(), dir).isEmpty());

  // Custom backend: identifiers and the token.
  params.putBool("qx_api_custom", true);
  params.put("IMEI", "356938035643809");
  params.put("HardwareSerial", "SER42");
  w.resize(600, 600);
  w.refresh();
  QString custom = decodeQr(w.grab().toImage(), dir);
  // The token is base64url and may itself contain "--": only the first two separate.
  const int a = custom.indexOf("--"), b = custom.indexOf("--", a + 2);
  ASSERT_TRUE(a > 0 && b > a) << custom.toStdString();
  EXPECT_EQ(custom.left(a), "356938035643809");
  EXPECT_EQ(custom.mid(a + 2, b - a - 2), "SER42");
  EXPECT_TRUE(tokenPayload(custom.mid(b + 2))["pair"].toBool());
}

TEST_F(Kelvo, QrCodeLimits) {
  PairingQRWidget w;
  // Too small for two pixels a module: one each, still a code.
  w.resize(40, 40);
  w.show();
  ASSERT_FALSE(w.pixmap().isNull());
  EXPECT_GE(w.pixmap().width(), 40 / 2);

  // Too long for any QR code: nothing drawn, no crash.
  params.putBool("qx_api_custom", true);
  params.put("IMEI", std::string(5000, '7'));
  w.resize(600, 600);
  w.refresh();
  EXPECT_TRUE(w.pixmap().isNull());
  QImage shot = w.grab().toImage();
  EXPECT_EQ(shot.pixelColor(300, 300), QColor(Qt::white));
}

// The pairing link carries a token: an address that is not https with a
// host (plain http only to a loopback host) gives no code at all.
TEST_F(Kelvo, QrCodeOnlyForAnHttpsAddress) {
  const struct {
    const char *url;
    bool code;
  } cases[] = {
      {"https://connect.nuvro.example", true},
      {"https://connect.nuvro.example:8443/", true},
      {"http://127.0.0.1:8443", true},
      {"http://connect.nuvro.example", false},
      {"connect.nuvro.example", false},
      {"https://", false},
      {"https://user:pw@connect.nuvro.example", false},
      {"https://connect.nuvro.example/?next=1", false},
      {"ftp://connect.nuvro.example", false},
  };
  PairingQRWidget w;
  w.resize(600, 600);
  w.show();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.url);
    qputenv("LANVIK_CONNECT_URL", c.url);
    w.refresh();
    EXPECT_EQ(!w.pixmap().isNull(), c.code);
    EXPECT_EQ(connectUrl().isEmpty(), !c.code);
    if (c.code) EXPECT_TRUE(decodeQr(w.grab().toImage(), dir).startsWith(connectUrl() + "/?pair="));
  }
}

// With the subscription forced on, the stored kind is written when it
// changes, not on every device reply (a synced flash write each time).
TEST_F(Kelvo, ForcedKindWrittenOnlyWhenItChanges) {
  params.putBool("qx_varnserv", true);
  params.remove("KelvoType");
  QWidget window;
  SetupWidget w(&window);
  const std::string path = params.getParamPath("KelvoType");
  // A write renames a new file into place: another file, another time.
  auto inode = [&] {
    struct stat st = {};
    if (stat(path.c_str(), &st) != 0) return std::string();
    return std::to_string(st.st_ino) + "@" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
  };
  w.replyFinished(R"({"is_paired": true, "kelvo_type": 0})", true);
  EXPECT_EQ(params.get("KelvoType"), "1");
  const std::string first = inode();
  ASSERT_FALSE(first.empty());
  for (int i = 0; i < 3; i++) w.replyFinished(R"({"is_paired": true, "kelvo_type": 0})", true);
  EXPECT_EQ(inode(), first) << "rewritten";
  // Another value stored meanwhile is put right.
  params.put("KelvoType", "0");
  w.replyFinished(R"({"is_paired": true, "kelvo_type": 0})", true);
  EXPECT_EQ(params.get("KelvoType"), "1");
}

TEST_F(Kelvo, PairingThroughTheStandIn) {
  QString key = dir + "/id_rsa", pub = dir + "/id_rsa.pub";
  ASSERT_TRUE(makeRsaKey(key, pub));
  BackendStandIn backend(dir, {"abc123=" + pub});
  ASSERT_TRUE(backend.ready());
  trustOnly(backend.certPath());
  qputenv("API_HOST", backend.url().toUtf8());
  qputenv("LANVIK_CONNECT_URL", backend.url().toUtf8());
  qputenv("LANVIK_DEVICE_KEY", key.toUtf8());
  NuvroApi::reload();
  uiState()->awake = true;

  QWidget window;
  window.resize(2160, 1080);
  SetupWidget w(&window);
  window.show();
  // The first device reply comes one period after start.
  QElapsedTimer t;
  t.start();
  while (page(w) != w.findChild<QStackedWidget *>()->widget(0) && t.elapsed() < 8000) QTest::qWait(50);
  ASSERT_EQ(page(w), w.findChild<QStackedWidget *>()->widget(0)) << "unpaired: finish setup";

  // The page and its popup as the user sees them.
  QImage home = w.grab().toImage();
  QPushButton *pair = nullptr;
  for (QPushButton *b : w.findChildren<QPushButton *>()) {
    if (b->text() == "Pair device") pair = b;
  }
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(w.width(), 750);
  EXPECT_EQ(home.pixelColor(pair->mapTo(&w, QPoint(30, pair->height() / 2))), QColor("#465BEA"));

  PairingPopup *popup = w.findChild<PairingPopup *>();
  popup->setGeometry(0, 0, 2160, 1080);
  popup->show();
  QTest::qWait(20);
  QImage shot = popup->grab().toImage();
  EXPECT_EQ(shot.pixelColor(40, 1040), QColor("#E0E0E0"));
  PairingQRWidget *qr = popup->findChild<PairingQRWidget *>();
  QPoint qr_origin = qr->mapTo(popup, QPoint(0, 0));
  EXPECT_EQ(shot.pixelColor(qr_origin + QPoint(2, 2)), QColor(Qt::white));

  // The phone: read the code, open its address.
  QString url = decodeQr(qr->grab().toImage(), dir);
  ASSERT_TRUE(url.startsWith(backend.url() + "/?pair=")) << url.toStdString();
  HttpRequest phone(nullptr, false, 10000);
  QSignalSpy done(&phone, &HttpRequest::requestDone);
  phone.sendRequest(url);
  ASSERT_TRUE(done.wait(10000));
  EXPECT_TRUE(done[0][1].toBool()) << done[0][0].toString().toStdString();

  // Within a period the panel moves on and the popup closes.
  t.restart();
  while (popup->isVisible() && t.elapsed() < 7000) QTest::qWait(50);
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(page(w), w.findChild<KelvoAdWidget *>());

  // What each request carried: the device's polls a device token in the
  // header, the phone only the pairing token in its address.
  int polls = 0, pairings = 0;
  const QString host = QUrl(backend.url()).authority();
  for (const QJsonValue &v : backend.requests()) {
    const QJsonObject r = v.toObject();
    SCOPED_TRACE(QJsonDocument(r).toJson().toStdString());
    EXPECT_EQ(r["host"].toString(), host);
    if (r["path"].toString() == "/") {
      pairings++;
      EXPECT_FALSE(r["authorization"].toBool());
      EXPECT_EQ(r["query"].toArray(), QJsonArray({"pair"}));
      EXPECT_EQ(r["token"].toString(), "pairing accepted");
    } else {
      polls++;
      const QString path = r["path"].toString();
      EXPECT_TRUE(path == "/v1.1/devices/abc123/" || path == "/v1/devices/abc123/owner") << path.toStdString();
      EXPECT_TRUE(r["authorization"].toBool());
      EXPECT_EQ(r["token"].toString(), "accepted");
      EXPECT_TRUE(r["query"].toArray().isEmpty());
    }
  }
  EXPECT_EQ(pairings, 1);
  EXPECT_GE(polls, 2);
  qunsetenv("API_HOST");
  uiState()->awake = false;
}
