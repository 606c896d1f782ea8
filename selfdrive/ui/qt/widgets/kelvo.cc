/*
 * Builds the offroad account panel and its pairing popup. SetupWidget stacks three pages (pairing
 * prompt, offer, subscriber view) and switches between them as device replies arrive through a
 * RequestRepeater; the subscriber view has a repeater of its own for the points. The pair button
 * opens PairingPopup, which holds a PairingQRWidget. There the data runs one way: refresh makes
 * the text with a new token, updateQrCode turns it into a small image, scaleCode enlarges that
 * into a pixmap, and paintEvent only draws the result.
 */
#include "selfdrive/ui/qt/widgets/kelvo.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <cmath>
#include <qrcodegen.hpp>

#include "common/params.h"
#include "common/swaglog.h"
#include "selfdrive/ui/core/api.h"
#include "selfdrive/ui/core/request_repeater.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/widgets/util.h"

namespace {

// A host name may wrap after its dots instead of running out of the panel.
QString breakable(const QString &host) {
  // Puts a zero-width space after each dot, so "a.b.c" may break before "b" and before "c" while
  // looking the same. Use the result in labels only: the extra characters would become part of an
  // address, and the QR content takes connectUrl() unchanged.
  QString out = host;
  return out.replace('.', QString(".") + QChar(0x200B));
}

}  // namespace

// Stays outside the unnamed namespace because Q_INIT_RESOURCE declares a function that has to be
// found at global scope. The static local runs the registration once, on the first call, which has
// to come before an icon from ":/icons/" is loaded.
static void initKelvoResources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(icons);
    return true;
  }();
  (void)registered;
}

// PairingQRWidget

PairingQRWidget::PairingQRWidget(QWidget *parent) : QWidget(parent) {
  timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &PairingQRWidget::refresh);
}

void PairingQRWidget::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Runs at once because the first timeout is five minutes away: without it the widget would open
  // blank or with the code from its last showing.
  refresh();
  timer->start(5 * 60 * 1000);
}

void PairingQRWidget::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  timer->stop();
}

// Builds the text anew on each call. A custom backend gets "IMEI--serial--token"; otherwise it is
// the address followed by "/?pair=" and the token. With neither, content stays empty and
// updateQrCode clears the picture.
void PairingQRWidget::refresh() {
  Params params;
  QString token = NuvroApi::create_jwt({{"pair", true}});
  QString content;
  if (params.getBool("qx_api_custom")) {
    content = QString::fromStdString(params.get("IMEI")) + "--" + QString::fromStdString(params.get("HardwareSerial")) +
              "--" + token;
  } else if (!connectUrl().isEmpty()) {
    content = connectUrl() + "/?pair=" + token;
  }
  // No address, no code: a token is never shown without its https link.
  updateQrCode(content);
  update();
}

// The old picture is dropped first, so empty or over-long text leaves a blank widget instead of an
// outdated code. encodeText throws before code is assigned, so the catch block has nothing to
// undo, and scaleCode then brings img in step with code.
void PairingQRWidget::updateQrCode(const QString &text) {
  code = QImage();
  if (text.isEmpty()) {
    scaleCode();
    return;
  }
  try {
    const QByteArray utf8 = text.toUtf8();
    const qrcodegen::QrCode qr = qrcodegen::QrCode::encodeText(utf8.constData(), qrcodegen::QrCode::Ecc::LOW);
    const int n = qr.getSize();
    code = QImage(n, n, QImage::Format_RGB32);
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        code.setPixel(x, y, qr.getModule(x, y) ? 0xFF000000 : 0xFFFFFFFF);
      }
    }
  } catch (const qrcodegen::data_too_long &) {
    // The content holds the token: only its size goes to the log.
    LOGE("Pairing QR code not drawn: content of %d bytes is too long", int(text.toUtf8().size()));
  }
  scaleCode();
}

void PairingQRWidget::scaleCode() {
  img = QPixmap();
  if (code.isNull()) return;
  const int n = code.width();
  // Whole pixels per module, one module's worth of margin, never below one
  // pixel, and inside the widget in both directions.
  const int per_module = std::max(1, std::min(width(), height()) / n - 1);
  // For example, 57 modules in a widget of 768 by 1080: 768 / 57 is 13, less one is 12, so s is
  // 684 and paintEvent leaves 42 pixels on the left and right.
  const int s = per_module * n;
  // FastTransformation takes the nearest pixel, so the modules keep hard edges; smoothing would
  // blur them to grey.
  img = QPixmap::fromImage(code.scaled(s, s, Qt::KeepAspectRatio, Qt::FastTransformation), Qt::MonoOnly);
}

void PairingQRWidget::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  scaleCode();
}

void PairingQRWidget::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  if (img.isNull()) return;
  QSize s = (size() - img.size()) / 2;
  p.drawPixmap(s.width(), s.height(), img);
}

// PairingPopup

PairingPopup::PairingPopup(QWidget *parent) : QDialogBase(parent) {
  initKelvoResources();
  QHBoxLayout *hlayout = new QHBoxLayout(this);
  hlayout->setContentsMargins(0, 0, 0, 0);
  hlayout->setSpacing(0);

  setStyleSheet("PairingPopup { background-color: #E0E0E0; }");

  // text
  QVBoxLayout *vlayout = new QVBoxLayout();
  vlayout->setContentsMargins(85, 70, 50, 70);
  vlayout->setSpacing(50);
  // The text takes three fifths: the instructions hold an address of any
  // length, and the code needs no more than a square of the height.
  hlayout->addLayout(vlayout, 3);
  {
    QPushButton *close = new QPushButton(QIcon(":/icons/close.svg"), "", this);
    close->setIconSize(QSize(80, 80));
    close->setStyleSheet("border: none;");
    vlayout->addWidget(close, 0, Qt::AlignLeft);
    QObject::connect(close, &QPushButton::clicked, this, &QDialog::reject);

    vlayout->addSpacing(30);

    QLabel *title = new QLabel(tr("Pair your device to your nuvro account"), this);
    title->setStyleSheet("font-size: 75px; color: black;");
    title->setWordWrap(true);
    vlayout->addWidget(title);

    // The host is made breakable and then escaped, because the label reads this list as HTML and a
    // character such as "&" would otherwise be taken as markup. The inner sentences are filled in
    // before they go into the list.
    QLabel *instructions =
        new QLabel(QString(R"(
      <ol type='1' style='margin-left: 15px;'>
        <li style='margin-bottom: 50px;'>%1</li>
        <li style='margin-bottom: 50px;'>%2</li>
        <li>%3</li>
      </ol>
    )")
                       .arg(tr("Go to %1 on your phone").arg(breakable(connectUrl()).toHtmlEscaped()))
                       .arg(tr("Click \"add new device\" and scan the QR code on the right"))
                       .arg(tr("Bookmark %1 to your home screen to use it like an app")
                                .arg(breakable(connectHost()).toHtmlEscaped())),
                   this);
    instructions->setStyleSheet("font-size: 47px; font-weight: bold; color: black;");
    instructions->setWordWrap(true);
    vlayout->addWidget(instructions);

    vlayout->addStretch();
  }

  // QR code
  PairingQRWidget *qr = new PairingQRWidget(this);
  hlayout->addWidget(qr, 2);
}

// KelvoUserWidget

KelvoUserWidget::KelvoUserWidget(QWidget *parent) : QWidget(parent) {
  mainLayout = new QVBoxLayout(this);
  mainLayout->setMargin(0);
  mainLayout->setSpacing(30);

  // subscribed prime layout
  QWidget *primeWidget = new QWidget;
  // SetupWidget's style sheet selects this object name for the black rounded panel, here and for
  // the points below. Renaming it here alone would lose the background.
  primeWidget->setObjectName("kelvoWidget");
  QVBoxLayout *primeLayout = new QVBoxLayout(primeWidget);
  primeLayout->setMargin(0);
  primeWidget->setContentsMargins(60, 50, 60, 50);

  QLabel *subscribed = new QLabel(tr("✓ SUBSCRIBED"));
  subscribed->setStyleSheet("font-size: 41px; font-weight: bold; color: #86FF4E;");
  primeLayout->addWidget(subscribed, 0, Qt::AlignTop);
  primeLayout->addSpacing(60);

  QLabel *commaPrime = new QLabel(tr("nuvro kelvo"));
  commaPrime->setStyleSheet("font-size: 75px; font-weight: bold;");
  primeLayout->addWidget(commaPrime, 0, Qt::AlignTop);
  primeLayout->addSpacing(20);

  // Capitals are not the same everywhere (a dotted capital I, for one): the
  // translation may write the host its own way.
  QLabel *connectUrlLabel =
      new QLabel(tr("%1", "the web application's host name, in capitals").arg(connectHost().toUpper()));
  connectUrlLabel->setTextFormat(Qt::PlainText);
  connectUrlLabel->setStyleSheet("font-size: 41px; font-family: Inter SemiBold; color: #A0A0A0;");
  primeLayout->addWidget(connectUrlLabel, 0, Qt::AlignTop);

  mainLayout->addWidget(primeWidget);

  // points layout
  QWidget *pointsWidget = new QWidget;
  pointsWidget->setObjectName("kelvoWidget");
  QVBoxLayout *pointsLayout = new QVBoxLayout(pointsWidget);
  pointsLayout->setMargin(0);
  pointsWidget->setContentsMargins(60, 50, 60, 50);

  QLabel *commaPoints = new QLabel(tr("NUVRO POINTS"));
  commaPoints->setStyleSheet("font-size: 41px; font-family: Inter SemiBold;");
  pointsLayout->addWidget(commaPoints, 0, Qt::AlignTop);

  points = new QLabel("0");
  points->setObjectName("points");
  points->setStyleSheet("font-size: 91px; font-weight: bold;");
  pointsLayout->addWidget(points, 0, Qt::AlignTop);

  mainLayout->addWidget(pointsWidget);
  mainLayout->addStretch();

  // Without a device id no repeater is made and the points stay at the initial 0.
  if (auto dongleId = getDongleId()) {
    QString url = BASE_URL + "/v1/devices/" + *dongleId + "/owner";
    RequestRepeater *repeater = new RequestRepeater(this, url, "ApiCache_Owner", 6);
    QObject::connect(repeater, &RequestRepeater::requestDone, this,
                     [this](const QString &response) { replyFinished(response); });
  }
}

// A reply that does not parse leaves the last number on screen, while a valid one without "points"
// shows 0. QLocale adds the default locale's group separators: 12345 reads "12,345" in US English.
void KelvoUserWidget::replyFinished(const QString &response) {
  auto json = NuvroApi::parseObject(response);
  if (!json) {
    LOGD("JSON Parse failed on getting points");
    return;
  }
  points->setText(QLocale().toString(NuvroApi::intMember(*json, "points").value_or(0)));
}

// KelvoAdWidget

KelvoAdWidget::KelvoAdWidget(QWidget *parent) : QFrame(parent) {
  QVBoxLayout *main_layout = new QVBoxLayout(this);
  // A little less air above and below the title than the offer's other
  // gaps (60 and 30 where 90 and 50 would match them): with those, the
  // invitation's last line runs into the features heading at 1920 x 1080
  // once the web application's host wraps.
  main_layout->setContentsMargins(80, 60, 80, 60);
  main_layout->setSpacing(0);

  QLabel *upgrade = new QLabel(tr("Upgrade Now"));
  upgrade->setStyleSheet("font-size: 75px; font-weight: bold;");
  main_layout->addWidget(upgrade, 0, Qt::AlignTop);
  main_layout->addSpacing(30);

  QLabel *description = new QLabel(tr("Become a nuvro kelvo member at %1").arg(breakable(connectHost())));
  description->setTextFormat(Qt::PlainText);
  description->setStyleSheet("font-size: 60px; font-weight: light; color: white;");
  description->setWordWrap(true);
  main_layout->addWidget(description, 0, Qt::AlignTop);

  main_layout->addStretch();

  QLabel *features = new QLabel(tr("KELVO FEATURES:"));
  features->setStyleSheet("font-size: 41px; font-weight: bold; color: #E5E5E5;");
  main_layout->addWidget(features, 0, Qt::AlignBottom);
  // 15, not 30: a CJK title's taller line left the invitation 15 px short
  // of its three lines in Chinese.
  main_layout->addSpacing(15);

  const QStringList bullets = {tr("Remote access"), tr("1 year of storage"), tr("Developer perks")};
  for (const QString &b : bullets) {
    // The tick is markup, which makes the whole label rich text, so the translated bullet is
    // escaped before it is joined on.
    const QString check = "<b><font color='#465BEA'>✓</font></b> ";
    QLabel *l = new QLabel(check + b.toHtmlEscaped());
    l->setAlignment(Qt::AlignLeft);
    l->setStyleSheet("font-size: 50px; margin-bottom: 15px;");
    main_layout->addWidget(l, 0, Qt::AlignBottom);
  }

  setStyleSheet(R"(
    KelvoAdWidget {
      border-radius: 10px;
      background-color: #000000;
    }
  )");
}

// SetupWidget

SetupWidget::SetupWidget(QWidget *parent) : QFrame(parent) {
  // The pairing prompt has to be added first, since replyFinished selects it as index 0; the other
  // two pages are selected by pointer.
  mainLayout = new QStackedWidget;

  // Unpaired, registration prompt layout
  QWidget *finishRegistration = new QWidget;
  finishRegistration->setObjectName("kelvoWidget");
  QVBoxLayout *finishRegistationLayout = new QVBoxLayout(finishRegistration);
  finishRegistationLayout->setSpacing(0);
  finishRegistationLayout->setContentsMargins(30, 75, 30, 45);

  QLabel *registrationTitle = new QLabel(tr("Finish Setup"));
  registrationTitle->setStyleSheet("font-size: 75px; font-weight: bold; margin-left: 55px;");
  finishRegistationLayout->addWidget(registrationTitle);

  finishRegistationLayout->addSpacing(30);

  QLabel *registrationDescription = new QLabel(
      tr("Pair your device with nuvro connect (%1) and claim your nuvro kelvo offer.").arg(breakable(connectHost())));
  registrationDescription->setTextFormat(Qt::PlainText);
  registrationDescription->setWordWrap(true);
  registrationDescription->setStyleSheet("font-size: 55px; font-weight: light; margin-left: 55px;");
  finishRegistationLayout->addWidget(registrationDescription);

  finishRegistationLayout->addStretch();

  QPushButton *pair = new QPushButton(tr("Pair device"));
  pair->setStyleSheet(R"(
    QPushButton {
      font-size: 55px;
      font-weight: 400;
      border-radius: 10px;
      background-color: #465BEA;
    }
    QPushButton:pressed {
      background-color: #3049F4;
    }
  )");
  pair->setFixedHeight(220);
  finishRegistationLayout->addWidget(pair);

  // One popup serves every opening, as its QR widget makes a fresh code each time it is shown. The
  // pointer is kept so that replyFinished can close it.
  popup = new PairingPopup(this);
  QObject::connect(pair, &QPushButton::clicked, popup, [this] { openAfterClick(popup, [this] { popup->exec(); }); });

  mainLayout->addWidget(finishRegistration);

  // build stacked layout
  QVBoxLayout *outer_layout = new QVBoxLayout(this);
  outer_layout->setContentsMargins(0, 0, 0, 0);
  outer_layout->addWidget(mainLayout);

  kelvoAd = new KelvoAdWidget;
  mainLayout->addWidget(kelvoAd);

  kelvoUser = new KelvoUserWidget;
  mainLayout->addWidget(kelvoUser);

  // Until a reply is handled, the page follows the type already held in uiState(), so the pairing
  // prompt is not the first page shown. The casts give both branches one type, which two unrelated
  // widget pointers lack.
  mainLayout->setCurrentWidget(uiState()->kelvo_type ? (QWidget *)kelvoUser : (QWidget *)kelvoAd);

  setFixedWidth(750);
  setStyleSheet(R"(
    #kelvoWidget {
      border-radius: 10px;
      background-color: #000000;
    }
  )");

  // Keeps the panel's space in the surrounding layout while it is hidden, so its neighbours do not
  // move.
  QSizePolicy sp_retain = sizePolicy();
  sp_retain.setRetainSizeWhenHidden(true);
  setSizePolicy(sp_retain);

  if (auto dongleId = getDongleId()) {
    QString url = BASE_URL + "/v1.1/devices/" + *dongleId + "/";
    RequestRepeater *repeater = new RequestRepeater(this, url, "ApiCache_Device", 5);
    QObject::connect(repeater, &RequestRepeater::requestDone, this, &SetupWidget::replyFinished);
  }
}

// A failed request or unparsable text leaves the page, the popup and the shared type as they were.
// A parsed reply with members missing counts as type 0 and unpaired.
void SetupWidget::replyFinished(const QString &response, bool success) {
  if (!success) return;

  auto json = NuvroApi::parseObject(response);
  if (!json) {
    LOGD("JSON Parse failed on getting pairing and kelvo status");
    return;
  }

  const int kelvo_type = NuvroApi::intMember(*json, "kelvo_type").value_or(0);
  uiState()->kelvo_type = kelvo_type;
  // This setting makes the shared type 1 whatever the reply says. The local kelvo_type keeps the
  // reply's value, and the page below is chosen by that one.
  if (Params().getBool("qx_varnserv")) {
    uiState()->kelvo_type = 1;
    // Every reply (5 s) would be a synced flash write: only a change is.
    Params p;
    if (p.get("KelvoType") != "1") p.put("KelvoType", "1");
  }

  if (NuvroApi::boolMember(*json, "is_paired").value_or(false)) {
    // Ends the popup if it is still open, so pairing on the phone brings the user back to the
    // panel without a tap.
    popup->reject();
    mainLayout->setCurrentWidget(kelvo_type ? (QWidget *)kelvoUser : (QWidget *)kelvoAd);
  } else {
    mainLayout->setCurrentIndex(0);
  }
}
