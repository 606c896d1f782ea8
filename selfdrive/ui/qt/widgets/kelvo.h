#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "selfdrive/ui/qt/widgets/input.h"

// The pairing QR code: the web application's address with a fresh pairing
// token (or, with a custom backend, the device's identifiers and the token),
// made again every 5 minutes while shown. Each module is a crisp square of
// at least one pixel; the code is drawn again when the widget changes size.
class PairingQRWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PairingQRWidget(QWidget *parent = nullptr);
  // The drawn code, centred in the widget (empty when the content did not
  // fit a QR code).
  const QPixmap &pixmap() const { return img; }

 public slots:
  void refresh();

 protected:
  void paintEvent(QPaintEvent *) override;
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void updateQrCode(const QString &text);
  void scaleCode();

  QImage code;  // one pixel per module
  QPixmap img;
  QTimer *timer;
};

// Full-screen instructions with the pairing code.
class PairingPopup : public QDialogBase {
  Q_OBJECT

 public:
  explicit PairingPopup(QWidget *parent);
};

// Subscribed: the badge and the account's points.
class KelvoUserWidget : public QWidget {
  Q_OBJECT

 public:
  explicit KelvoUserWidget(QWidget *parent = nullptr);

 public slots:
  void replyFinished(const QString &response);

 private:
  QVBoxLayout *mainLayout;
  QLabel *points;
};

// Paired without subscription: what the subscription offers.
class KelvoAdWidget : public QFrame {
  Q_OBJECT

 public:
  explicit KelvoAdWidget(QWidget *parent = nullptr);
};

// The offroad home's account panel: finish setup (pair), the offer, or the
// subscription, following the backend's device reply.
class SetupWidget : public QFrame {
  Q_OBJECT

 public:
  explicit SetupWidget(QWidget *parent = nullptr);

 public slots:
  void replyFinished(const QString &response, bool success);

 private:
  PairingPopup *popup;
  QStackedWidget *mainLayout;
  KelvoAdWidget *kelvoAd;
  KelvoUserWidget *kelvoUser;
};
