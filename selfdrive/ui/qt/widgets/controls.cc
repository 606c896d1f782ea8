#include "selfdrive/ui/qt/widgets/controls.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <memory>

#include "common/swaglog.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "selfdrive/ui/qt/widgets/util.h"

void markSettingsModified(Params &params) {
  putParam(params, "qx_last_modified", std::to_string(QDateTime::currentMSecsSinceEpoch()));
}

// ElidedLabel

ElidedLabel::ElidedLabel(QWidget *parent) : ElidedLabel({}, parent) {}

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent) : QLabel(text.trimmed(), parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  setMinimumWidth(1);
}

void ElidedLabel::resizeEvent(QResizeEvent *event) {
  QLabel::resizeEvent(event);
  lastText_ = elidedText_ = "";
}

void ElidedLabel::paintEvent(QPaintEvent *event) {
  (void)event;
  const QString curText = text();
  if (curText != lastText_) {
    elidedText_ = fontMetrics().elidedText(curText, Qt::ElideRight, contentsRect().width());
    lastText_ = curText;
  }

  QPainter painter(this);
  drawFrame(&painter);
  QStyleOption opt;
  opt.initFrom(this);
  style()->drawItemText(&painter, contentsRect(), alignment(), opt.palette, isEnabled(), elidedText_, foregroundRole());
}

void ElidedLabel::mouseReleaseEvent(QMouseEvent *event) {
  if (rect().contains(event->pos())) {
    emit clicked();
  }
}

// AbstractControl

AbstractControl::AbstractControl(const QString &title, const QString &desc, const QString &icon, QWidget *parent)
    : QFrame(parent) {
  QVBoxLayout *main_layout = new QVBoxLayout(this);
  main_layout->setMargin(0);

  hlayout = new QHBoxLayout;
  hlayout->setMargin(0);
  hlayout->setSpacing(20);

  icon_label = new QLabel(this);
  const QPixmap pixmap(icon);
  if (!pixmap.isNull()) {
    icon_pixmap = pixmap.scaledToWidth(80, Qt::SmoothTransformation);
    icon_label->setPixmap(icon_pixmap);
    icon_label->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    hlayout->addWidget(icon_label);
  } else {
    icon_label->hide();
  }

  title_label = new QPushButton(title, this);
  title_label->setFixedHeight(120);
  // Without a border of its own the title would be drawn as a raised
  // platform button; it is meant to read as the row's text.
  title_label->setStyleSheet("font-size: 50px; font-weight: 400; text-align: left; border: none;");
  hlayout->addWidget(title_label, 1);

  value = new ElidedLabel(this);
  value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  value->setStyleSheet("color: #aaaaaa");
  hlayout->addWidget(value);

  main_layout->addLayout(hlayout);

  description = new QLabel(desc, this);
  description->setContentsMargins(40, 20, 40, 20);
  description->setStyleSheet("font-size: 40px; color: grey");
  description->setWordWrap(true);
  description->setVisible(false);
  main_layout->addWidget(description);

  connect(title_label, &QPushButton::clicked, [=]() {
    if (!description->isVisible()) {
      emit showDescriptionEvent();
    }
    if (!description->text().isEmpty()) {
      description->setVisible(!description->isVisible());
    }
  });

  main_layout->addStretch();
}

void AbstractControl::hideEvent(QHideEvent *e) {
  QFrame::hideEvent(e);
  if (description) description->hide();
}

// LabelControl, ButtonControl, ToggleControl

LabelControl::LabelControl(const QString &title, const QString &text, const QString &desc, QWidget *parent)
    : AbstractControl(title, desc, "", parent) {
  label.setText(text);
  label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  hlayout->addWidget(&label);
}

ButtonControl::ButtonControl(const QString &title, const QString &text, const QString &desc, QWidget *parent)
    : AbstractControl(title, desc, "", parent) {
  btn.setText(text);
  btn.setStyleSheet(R"(
    QPushButton {
      padding: 0;
      border-radius: 50px;
      font-size: 35px;
      font-weight: 500;
      color: #E4E4E4;
      background-color: #393939;
    }
    QPushButton:pressed {
      background-color: #4a4a4a;
    }
    QPushButton:disabled {
      color: #33E4E4E4;
    }
  )");
  btn.setFixedSize(250, 100);
  QObject::connect(&btn, &QPushButton::clicked, this, &ButtonControl::clicked);
  hlayout->addWidget(&btn);
}

ToggleControl::ToggleControl(const QString &title, const QString &desc, const QString &icon, const bool state,
                             QWidget *parent)
    : AbstractControl(title, desc, icon, parent) {
  toggle.setFixedSize(150, 100);
  if (state) {
    toggle.togglePosition();
  }
  hlayout->addWidget(&toggle);
  QObject::connect(&toggle, &Toggle::stateChanged, this, &ToggleControl::toggleFlipped);
}

// ParamControl

ParamControl::ParamControl(const QString &param, const QString &title, const QString &desc, const QString &icon,
                           QWidget *parent)
    : ToggleControl(title, desc, icon, false, parent), key(param.toStdString()) {
  QObject::connect(this, &ParamControl::toggleFlipped, this, &ParamControl::toggleClicked);
}

void ParamControl::toggleClicked(bool state) {
  const bool confirmed = store_confirm && params.getBool(key + "Confirmed");
  // Turning a setting off never asks.
  bool accepted = !confirm || confirmed || !state;
  if (!accepted) {
    const QString content("<body><h2 style=\"text-align: center;\">" + title_label->text() +
                          "</h2><br>"
                          "<p style=\"text-align: center; margin: 0 128px; font-size: 50px;\">" +
                          getDescription() + "</p></body>");
    // On the heap: the row may be destroyed while the dialog runs, and
    // takes its child dialog with it.
    QPointer<ParamControl> self(this);
    QPointer<ConfirmationDialog> dialog = new ConfirmationDialog(content, tr("Enable"), tr("Cancel"), true, this);
    accepted = dialog->exec() == QDialog::Accepted;
    if (!self) return;
    delete dialog;
  }

  if (accepted) {
    if (store_confirm && state) {
      putParam(params, key + "Confirmed", "1");
    }
    if (putParam(params, key, state ? "1" : "0")) {
      setIcon(state);
    } else {
      refresh();
    }
  } else {
    toggle.togglePosition();
  }
  markSettingsModified(params);
}

void ParamControl::setActiveIcon(const QString &icon) {
  const QPixmap pixmap(icon);
  active_icon_pixmap = pixmap.isNull() ? QPixmap() : pixmap.scaledToWidth(80, Qt::SmoothTransformation);
}

void ParamControl::refresh() {
  const bool state = params.getBool(key);
  if (state != toggle.on) {
    toggle.togglePosition();
    setIcon(state);
  }
}

void ParamControl::setIcon(bool state) {
  if (state && !active_icon_pixmap.isNull()) {
    icon_label->setPixmap(active_icon_pixmap);
  } else if (!icon_pixmap.isNull()) {
    icon_label->setPixmap(icon_pixmap);
  }
}

// ListWidget, horizontal_line, ClickableWidget

ListWidget::ListWidget(QWidget *parent) : QWidget(parent), outer_layout(this) {
  outer_layout.setMargin(0);
  outer_layout.setSpacing(0);
  outer_layout.addLayout(&inner_layout);
  inner_layout.setMargin(0);
  inner_layout.setSpacing(25);
  outer_layout.addStretch();
}

void ListWidget::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setPen(Qt::gray);
  for (int i = 0; i < inner_layout.count() - 1; ++i) {
    QLayoutItem *item = inner_layout.itemAt(i);
    if (item->layout() || (item->widget() && item->widget()->isVisible())) {
      const QRect r = item->geometry();
      const int y = r.bottom() + inner_layout.spacing() / 2;
      p.drawLine(r.left() + 40, y, r.right() - 40, y);
    }
  }
}

QFrame *horizontal_line(QWidget *parent) {
  QFrame *line = new QFrame(parent);
  line->setFrameShape(QFrame::StyledPanel);
  line->setStyleSheet(R"(
    margin-left: 40px;
    margin-right: 40px;
    border-width: 1px;
    border-bottom-style: solid;
    border-color: gray;
  )");
  line->setFixedHeight(2);
  return line;
}

ClickableWidget::ClickableWidget(QWidget *parent) : QWidget(parent) {}

void ClickableWidget::mouseReleaseEvent(QMouseEvent *event) {
  if (rect().contains(event->pos())) {
    emit clicked();
  }
}

// Draws style-sheet backgrounds and borders, which a plain QWidget does not.
void ClickableWidget::paintEvent(QPaintEvent *) {
  QStyleOption opt;
  opt.initFrom(this);
  QPainter p(this);
  style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
}

// Steppers

namespace {

// The box's own text size and background: the settings window's white
// 50 px text would neither fit between the buttons nor show on the
// platform's white field.
QString stepperStyle(const char *box) {
  return QString(R"(
    %1 {
      width: 300px;
      height: 80px;
      padding: 0px;
      border-radius: 40px;
      font-size: 35px;
      background-color: #292929;
    }
    %1::up-button {
      subcontrol-origin: margin;
      subcontrol-position: center right;
      image: url(%2);
      right: 1px;
      width: 80px;
      height: 80px;
    }
    %1::down-button {
      subcontrol-origin: margin;
      subcontrol-position: center left;
      image: url(%3);
      left: 1px;
      width: 80px;
      height: 80px;
    }
  )")
      .arg(box, assetPath("offroad/icon_plus.png"), assetPath("offroad/icon_minus.png"));
}

template <class Box>
void setupStepper(Box &box, const char *selector, QHBoxLayout *hlayout) {
  box.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  box.setAlignment(Qt::AlignCenter);
  box.setStyleSheet(stepperStyle(selector));
  hlayout->addWidget(&box);
}

// The number a stepper shows for its stored text: the text's value clamped
// into the box's range; 0 clamped when there is no value or it is no number.
// Sets it without storing anything; logs a text that had to be changed.
template <class Box, class Parse>
void showStored(Box &box, const std::string &key, Parse parse) {
  const QString stored = QString::fromStdString(Params().get(key));
  bool ok = false;
  using T = std::decay_t<decltype(box.value())>;
  const T v = stored.isEmpty() ? T(0) : parse(stored, &ok);
  const T shown = std::clamp<T>(ok ? v : T(0), box.minimum(), box.maximum());
  if (!stored.isEmpty() && (!ok || shown != v)) {
    LOGW("setting %s holds \"%s\", not a number from %s to %s; showing %s", key.c_str(), qPrintable(stored.left(32)),
         qPrintable(QString::number(box.minimum())), qPrintable(QString::number(box.maximum())),
         qPrintable(QString::number(shown)));
  }
  box.setValue(shown);
}

// Shows the stored value, then stores each value the user steps to. A write
// that fails shows the stored value again.
template <class Box, class Value, class Parse, class Format>
void bindStepper(Box &box, QObject *context, const std::string &key, Parse parse, Format format) {
  showStored(box, key, parse);
  auto restoring = std::make_shared<bool>(false);
  QObject::connect(&box, qOverload<Value>(&Box::valueChanged), context, [&box, key, parse, format, restoring](Value v) {
    if (*restoring) return;
    Params params;
    if (putParam(params, key, format(v))) {
      markSettingsModified(params);
    } else {
      *restoring = true;
      showStored(box, key, parse);
      *restoring = false;
    }
  });
}

}  // namespace

SpinBoxControl::SpinBoxControl(const QString &title, const QString &desc, const QString &icon, QWidget *parent)
    : AbstractControl(title, desc, icon, parent) {
  setupStepper(spinbox, "QSpinBox", hlayout);
  QObject::connect(&spinbox, qOverload<int>(&QSpinBox::valueChanged), this, &SpinBoxControl::valChanged);
}

DoubleSpinBoxControl::DoubleSpinBoxControl(const QString &title, const QString &desc, const QString &icon,
                                           QWidget *parent)
    : AbstractControl(title, desc, icon, parent) {
  setupStepper(spinbox, "QDoubleSpinBox", hlayout);
  QObject::connect(&spinbox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &DoubleSpinBoxControl::valChanged);
}

ParamSpinBoxControl::ParamSpinBoxControl(const QString &param, const QString &title, const QString &desc,
                                         const QString &icon, const int min, const int max, const int step,
                                         const QString suffix, const QString minText, QWidget *parent)
    : SpinBoxControl(title, desc, icon, parent) {
  spinbox.setRange(min, max);
  spinbox.setSingleStep(step);
  spinbox.setSuffix(suffix);
  spinbox.setSpecialValueText(minText);
  bindStepper<QSpinBox, int>(
      spinbox, this, param.toStdString(), [](const QString &s, bool *ok) { return s.toInt(ok); },
      [](int v) { return std::to_string(v); });
}

ParamDoubleSpinBoxControl::ParamDoubleSpinBoxControl(const QString &param, const QString &title, const QString &desc,
                                                     const QString &icon, const double min, const double max,
                                                     const double step, const QString suffix, const QString minText,
                                                     QWidget *parent)
    : DoubleSpinBoxControl(title, desc, icon, parent) {
  spinbox.setRange(min, max);
  spinbox.setSingleStep(step);
  spinbox.setSuffix(suffix);
  spinbox.setSpecialValueText(minText);
  bindStepper<QDoubleSpinBox, double>(
      spinbox, this, param.toStdString(),
      [](const QString &s, bool *ok) {
        const double v = s.toDouble(ok);
        if (!std::isfinite(v)) *ok = false;
        return v;
      },
      // QString::number ignores the locale: a point whatever the process's
      // C or Qt locale says.
      [](double v) { return QString::number(v, 'f', 6).toStdString(); });
}
