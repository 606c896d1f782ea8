#include "selfdrive/ui/qt/widgets/controls.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>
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
  // Values come from outside (serials, versions): the label is sized from the
  // same plain text it paints, never from the text read as markup.
  setTextFormat(Qt::PlainText);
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

namespace {

// Tokens at least this long (links, hashes) may break between any two
// characters; shorter ones are words and wrap whole.
const int LONG_TOKEN = 24;
const QChar BREAK_HERE(0x200B);  // zero-width space: a break opportunity

// `text` with a break opportunity after every character of its long tokens.
QString breakLongTokens(const QString &text) {
  QString out;
  out.reserve(text.size());
  int run = 0;
  for (int i = 0; i < text.size(); i++) {
    const QChar c = text[i];
    run = c.isSpace() ? 0 : run + 1;
    out += c;
    if (c.isHighSurrogate()) continue;
    // Counting the token from its start, so a break follows every character
    // of it once it is known to be long.
    if (run == LONG_TOKEN) {
      QString head = out.right(LONG_TOKEN);
      out.chop(LONG_TOKEN);
      for (QChar h : head) {
        out += h;
        if (!h.isHighSurrogate()) out += BREAK_HERE;
      }
    } else if (run > LONG_TOKEN) {
      out += BREAK_HERE;
    }
  }
  return out;
}

// Clears a background image from `fmt` and applies the result; true when
// there was one.
bool dropBackgroundImage(QTextFormat fmt, const std::function<void(const QTextFormat &)> &apply) {
  if (!fmt.hasProperty(QTextFormat::BackgroundImageUrl)) return false;
  fmt.clearProperty(QTextFormat::BackgroundImageUrl);
  apply(fmt);
  return true;
}

bool dropFrameBackgrounds(QTextFrame *frame) {
  bool dropped = dropBackgroundImage(frame->frameFormat(),
                                     [frame](const QTextFormat &f) { frame->setFrameFormat(f.toFrameFormat()); });
  if (auto *table = qobject_cast<QTextTable *>(frame)) {
    for (int r = 0; r < table->rows(); r++) {
      for (int c = 0; c < table->columns(); c++) {
        QTextTableCell cell = table->cellAt(r, c);
        dropped |=
            dropBackgroundImage(cell.format(), [&cell](const QTextFormat &f) { cell.setFormat(f.toCharFormat()); });
      }
    }
  }
  for (QTextFrame *child : frame->childFrames()) dropped |= dropFrameBackgrounds(child);
  return dropped;
}

}  // namespace

// Descriptions come from outside too (release notes): they keep their
// formatting, but long tokens wrap anywhere and nothing they name (an image,
// a background) is loaded or shown. The label's own size policy keeps wide
// content (a table, a preformatted line) from widening the row.
QString shownDescription(const QString &text) {
  if (!Qt::mightBeRichText(text)) return breakLongTokens(text);
  // What the import itself would fetch or keep as a name to fetch when
  // drawn: background attributes, CSS urls and imports, linked style sheets.
  static const QRegularExpression fetched(
      R"(\sbackground\s*=\s*("[^"]*"|'[^']*'|[^\s>]+)|url\s*\([^)]*\)|@import[^;]*;?|<link\b[^>]*>)",
      QRegularExpression::CaseInsensitiveOption);
  QString html = text;
  html.replace(fetched, " ");
  bool changed = html != text;
  QTextDocument doc;
  doc.setHtml(html);
  changed |= dropFrameBackgrounds(doc.rootFrame());
  // Collected first, applied from the end, so positions stay valid.
  struct Edit {
    int pos, len;
    QString text;  // empty: the fragment goes
    QTextCharFormat fmt;
  };
  std::vector<Edit> edits;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    // Preformatted lines wrap too (they keep their font).
    QTextBlockFormat block = b.blockFormat();
    if (block.nonBreakableLines() || block.hasProperty(QTextFormat::BackgroundImageUrl)) {
      block.setNonBreakableLines(false);
      block.clearProperty(QTextFormat::BackgroundImageUrl);
      QTextCursor(b).setBlockFormat(block);
      changed = true;
    }
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.isValid()) continue;
      if (frag.charFormat().isImageFormat()) {
        edits.push_back({frag.position(), frag.length(), {}, {}});
        continue;
      }
      const QString broken = breakLongTokens(frag.text());
      QTextCharFormat fmt = frag.charFormat();
      if (broken == frag.text() && !fmt.hasProperty(QTextFormat::BackgroundImageUrl)) continue;
      fmt.clearProperty(QTextFormat::BackgroundImageUrl);
      edits.push_back({frag.position(), frag.length(), broken, fmt});
    }
  }
  // Text that needs none of this is shown as it came.
  if (!changed && edits.empty()) return text;
  for (auto e = edits.rbegin(); e != edits.rend(); ++e) {
    QTextCursor cursor(&doc);
    cursor.setPosition(e->pos);
    cursor.setPosition(e->pos + e->len, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (!e->text.isEmpty()) cursor.insertText(e->text, e->fmt);
  }
  // The body's font is the label's (its style sheet), not the document's.
  html = doc.toHtml();
  html.replace(QRegularExpression("<body style=\"[^\"]*\">"), "<body>");
  return html;
}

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

  description = new QLabel(this);
  description->setContentsMargins(40, 20, 40, 20);
  description->setStyleSheet("font-size: 40px; color: grey");
  description->setWordWrap(true);
  // Whatever the text holds, the row keeps the width its list gives it.
  QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  description->setSizePolicy(policy);
  description->setVisible(false);
  setDescription(desc);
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

void AbstractControl::setDescription(const QString &desc) {
  description_text = desc;
  if (description) description->setText(shownDescription(desc));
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
  // What a row's button does may open a dialog.
  QObject::connect(&btn, &QPushButton::clicked, this, [this] { openAfterClick(this, [this] { emit clicked(); }); });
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
  // Flipped is said once the new state is stored or turned back, after the
  // confirmation where one is asked: those who listen read the store.
  QObject::disconnect(&toggle, &Toggle::stateChanged, this, &ToggleControl::toggleFlipped);
  QObject::connect(&toggle, &Toggle::stateChanged, this, &ParamControl::toggleClicked);
}

void ParamControl::toggleClicked(bool state) {
  const bool confirmed = store_confirm && params.getBool(key + "Confirmed");
  // Turning a setting off never asks.
  if (!confirm || confirmed || !state) {
    store(state, true);
    return;
  }
  openAfterClick(this, [this, state] {
    const QString content("<body><h2 style=\"text-align: center;\">" + title_label->text() +
                          "</h2><br>"
                          "<p style=\"text-align: center; margin: 0 128px; font-size: 50px;\">" +
                          getDescription() + "</p></body>");
    // On the heap: the row may be destroyed while the dialog runs, and
    // takes its child dialog with it.
    QPointer<ParamControl> self(this);
    QPointer<ConfirmationDialog> dialog = new ConfirmationDialog(content, tr("Enable"), tr("Cancel"), true, this);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!self) return;
    delete dialog;
    store(state, accepted);
  });
}

void ParamControl::store(bool state, bool accepted) {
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
  emit toggleFlipped(state);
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

// Hands wheel events on to the scroll area the box sits in: over a stepper
// the wheel scrolls the panel like anywhere else, and never changes a value.
// (The box and its text field end their way up to the parents, so they go
// to the area's viewport directly.)
class WheelPassesOn : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject *obj, QEvent *e) override {
    if (e->type() != QEvent::Wheel) return false;
    auto *wheel = static_cast<QWheelEvent *>(e);
    for (QWidget *w = static_cast<QWidget *>(obj)->parentWidget(); w; w = w->parentWidget()) {
      auto *area = qobject_cast<QAbstractScrollArea *>(w);
      if (!area) continue;
      QWidget *viewport = area->viewport();
      QWheelEvent copy(viewport->mapFromGlobal(wheel->globalPosition().toPoint()), wheel->globalPosition(),
                       wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                       wheel->inverted(), wheel->source());
      QCoreApplication::sendEvent(viewport, &copy);
      e->setAccepted(copy.isAccepted());
      return true;
    }
    e->ignore();
    return true;
  }
};

template <class Box>
void setupStepper(Box &box, const char *selector, QHBoxLayout *hlayout) {
  box.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  box.setAlignment(Qt::AlignCenter);
  box.setStyleSheet(stepperStyle(selector));
  // A value changes by the - and + buttons or by typing into a box the user
  // chose (clicked or tabbed into): the wheel gives no focus, and typed text
  // counts once the entry is finished (enter, focus leaves), not per key.
  box.setFocusPolicy(Qt::StrongFocus);
  box.setKeyboardTracking(false);
  auto *wheel = new WheelPassesOn(&box);
  box.installEventFilter(wheel);
  // The text field takes the wheel first when the pointer is over it.
  for (QWidget *child : box.template findChildren<QWidget *>()) child->installEventFilter(wheel);
  hlayout->addWidget(&box);
}

// The value on the box's grid (minimum + n * step) nearest to v, in range:
// where the buttons could have stepped to. A typed entry is stored as that.
int onGrid(const QSpinBox &box, int v) {
  const int step = std::max(1, box.singleStep());
  const long long n = std::llround(double(v - box.minimum()) / step);
  return int(std::clamp<long long>(box.minimum() + n * step, box.minimum(), box.maximum()));
}

double onGrid(const QDoubleSpinBox &box, double v) {
  const double step = box.singleStep();
  double r = step > 0 ? box.minimum() + std::round((v - box.minimum()) / step) * step : v;
  r = std::clamp(r, box.minimum(), box.maximum());
  const double scale = std::pow(10.0, box.decimals());
  return std::round(r * scale) / scale;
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
    const Value snapped = onGrid(box, v);
    if (snapped != v) {
      // Showing the grid value emits it again, and that emission stores it.
      box.setValue(snapped);
      if (box.value() != v) return;
    }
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
