/*
 * Draws a button as a gradient bar with a text label and an icon laid over it. Each show reads the
 * mode from the parameters and sets the icon and text, then shrinks the text if needed; painting
 * uses the stored flag and reads no parameters. A click only emits openSettings and leaves the
 * mode alone. The label's room and the divider's position come from the same widths, so they must
 * be changed together.
 */
#include "selfdrive/ui/qt/offroad/experimental_mode.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "selfdrive/ui/qt/widgets/util.h"

namespace {

const int LABEL_FONT_PX = 45;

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
  setStyleSheet(QString(R"(
    QPushButton {
      border: none;
    }
    QLabel {
      font-size: %1px;
      font-weight: 300;
      text-align: left;
      font-family: "JetBrains Mono";
      color: #000000;
    }
  )")
                    .arg(LABEL_FONT_PX));
}

void ExperimentalModeButton::showEvent(QShowEvent *event) {
  QPushButton::showEvent(event);
  // Either parameter alone is enough to show the experimental look.
  experimental_mode = params.getBool("ExperimentalMode") || params.getBool("qx_e2e_conditional");
  mode_icon->setPixmap(experimental_mode ? experimental_pixmap : chill_pixmap);
  mode_label->setText(experimental_mode ? tr("EXPERIMENTAL MODE / DE2E ON ") : tr("CHILL MODE ON"));
  // Comes after setText because the fit measures the current text.
  fitLabel();
}

void ExperimentalModeButton::resizeEvent(QResizeEvent *event) {
  QPushButton::resizeEvent(event);
  fitLabel();
}

void ExperimentalModeButton::fitLabel() {
  const int divider_gap = 10;
  // The room ends 10 px before the divider. At a width of 800 it is 800 - 100 - 90 - 1 - 10 = 599:
  // the label starts at 30 and may reach 629, and paintEvent draws the divider at 799 - 100 - 60 =
  // 639.
  const int room = width() - img_width - 3 * horizontal_padding - 1 - divider_gap;
  // Drops an earlier fit, so a text that fits again goes back to the button's own 45 px.
  mode_label->setStyleSheet("");
  // Applies the style sheet now; otherwise font() could still be the default face and the widths
  // would be wrong.
  mode_label->ensurePolished();
  QFont font = mode_label->font();
  int px = LABEL_FONT_PX;
  // Tries 45 down to 23 px. If none fits, the loop ends with px = 22, which is used without being
  // measured.
  for (; px > LABEL_FONT_PX / 2; px--) {
    font.setPixelSize(px);
    if (QFontMetrics(font).horizontalAdvance(mode_label->text()) <= room) break;
  }
  if (px != LABEL_FONT_PX) mode_label->setStyleSheet(QString("font-size: %1px;").arg(px));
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
