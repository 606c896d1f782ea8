#include "selfdrive/ui/qt/offroad/experimental_mode.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "selfdrive/ui/qt/util.h"

namespace {

QPixmap modeIcon(const QString &file, int width) {
  return QPixmap(assetPath(file)).scaledToWidth(width, Qt::SmoothTransformation);
}

}  // namespace

ExperimentalModeButton::ExperimentalModeButton(QWidget *parent) : QPushButton(parent) {
  chill_pixmap = modeIcon("img_couch.svg", img_width);
  experimental_pixmap = modeIcon("img_experimental_grey.svg", img_width);

  QObject::connect(this, &QPushButton::clicked, [=]() { emit openSettings(2, "ExperimentalMode"); });

  setFixedHeight(125);
  auto *main_layout = new QHBoxLayout;
  main_layout->setContentsMargins(horizontal_padding, 0, horizontal_padding, 0);

  mode_label = new QLabel;
  mode_label->setTextFormat(Qt::PlainText);
  mode_icon = new QLabel;
  mode_icon->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));

  main_layout->addWidget(mode_label, 1, Qt::AlignLeft);
  main_layout->addWidget(mode_icon, 0, Qt::AlignRight);
  setLayout(main_layout);

  // The monospaced face is installed as "JetBrains Mono".
  setStyleSheet(R"(
    QPushButton {
      border: none;
    }
    QLabel {
      font-size: 45px;
      font-weight: 300;
      text-align: left;
      font-family: "JetBrains Mono";
      color: #000000;
    }
  )");
}

void ExperimentalModeButton::showEvent(QShowEvent *event) {
  QPushButton::showEvent(event);
  experimental_mode = params.getBool("ExperimentalMode") || params.getBool("qx_e2e_conditional");
  mode_icon->setPixmap(experimental_mode ? experimental_pixmap : chill_pixmap);
  mode_label->setText(experimental_mode ? tr("EXPERIMENTAL MODE / DE2E ON ") : tr("CHILL MODE ON"));
}

void ExperimentalModeButton::paintEvent(QPaintEvent *event) {
  (void)event;
  QPainter p(this);
  p.setPen(Qt::NoPen);
  p.setRenderHint(QPainter::Antialiasing);

  QPainterPath path;
  path.addRoundedRect(rect(), 10, 10);

  const int alpha = isDown() ? 0xcc : 0xff;
  QLinearGradient gradient(rect().left(), 0, rect().right(), 0);
  if (experimental_mode) {
    gradient.setColorAt(0, QColor(255, 155, 63, alpha));
    gradient.setColorAt(1, QColor(219, 56, 34, alpha));
  } else {
    gradient.setColorAt(0, QColor(20, 255, 171, alpha));
    gradient.setColorAt(1, QColor(35, 149, 255, alpha));
  }
  p.fillPath(path, gradient);

  // Between the mode's name and its picture.
  p.setPen(QPen(QColor(0, 0, 0, 0x4d), 3, Qt::SolidLine));
  const int x = rect().right() - img_width - 2 * horizontal_padding;
  p.drawLine(x, rect().bottom(), x, rect().top());
}
