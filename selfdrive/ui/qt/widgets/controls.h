#pragma once

#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <string>

#include "common/params.h"
#include "selfdrive/ui/qt/widgets/toggle.h"

// qx_last_modified = now (ms since the epoch): tells other processes that a
// setting changed.
void markSettingsModified(Params &params);

// What a row's description label shows for `text`: its formatting kept, long
// tokens breakable anywhere, images and background images left out.
QString shownDescription(const QString &text);

// A label that shortens its text with "…" at the right end to the width it
// is given, instead of growing its layout.
class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget *parent = nullptr);
  explicit ElidedLabel(const QString &text, QWidget *parent = nullptr);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

  QString lastText_, elidedText_;
};

// The frame of a settings row: an optional icon, the title (a button that
// opens and closes the description below it) and a grey value at the right;
// the variants below add their own widget after it.
class AbstractControl : public QFrame {
  Q_OBJECT

 public:
  // The label shows a form of the text that cannot widen the row (see
  // shownDescription); getDescription() gives the text as it was set.
  void setDescription(const QString &desc);
  void setTitle(const QString &title) { title_label->setText(title); }
  void setValue(const QString &val) { value->setText(val); }
  const QString getDescription() { return description_text; }

  QLabel *icon_label;
  QPixmap icon_pixmap;

 public slots:
  void showDescription() { description->setVisible(true); }

 signals:
  void showDescriptionEvent();

 protected:
  AbstractControl(const QString &title, const QString &desc = "", const QString &icon = "", QWidget *parent = nullptr);
  // Rows reopen collapsed.
  void hideEvent(QHideEvent *e) override;

  QHBoxLayout *hlayout;
  QPushButton *title_label;

 private:
  ElidedLabel *value;
  QLabel *description = nullptr;
  QString description_text;
};

// A row showing a read-only text at its right end.
class LabelControl : public AbstractControl {
  Q_OBJECT

 public:
  LabelControl(const QString &title, const QString &text = "", const QString &desc = "", QWidget *parent = nullptr);
  void setText(const QString &text) { label.setText(text); }

 private:
  ElidedLabel label;
};

// A row with a push button at its right end.
class ButtonControl : public AbstractControl {
  Q_OBJECT

 public:
  ButtonControl(const QString &title, const QString &text, const QString &desc = "", QWidget *parent = nullptr);
  void setText(const QString &text) { btn.setText(text); }
  QString text() const { return btn.text(); }

 signals:
  void clicked();

 public slots:
  // The button only: the row's title still opens the description.
  void setEnabled(bool enabled) { btn.setEnabled(enabled); }

 private:
  QPushButton btn;
};

// A row with an on/off switch at its right end.
class ToggleControl : public AbstractControl {
  Q_OBJECT

 public:
  ToggleControl(const QString &title, const QString &desc = "", const QString &icon = "", const bool state = false,
                QWidget *parent = nullptr);
  void setEnabled(bool enabled) {
    toggle.setEnabled(enabled);
    toggle.update();
  }

 signals:
  void toggleFlipped(bool state);

 protected:
  Toggle toggle;
};

// A switch bound to a boolean parameter ("1" on, anything else off). The
// store is the truth: the switch shows it again on every show. Turning it
// on may ask for a confirmation first, once ever with store_confirm (the
// key + "Confirmed" remembers it).
class ParamControl : public ToggleControl {
  Q_OBJECT

 public:
  ParamControl(const QString &param, const QString &title, const QString &desc, const QString &icon,
               QWidget *parent = nullptr);
  void setConfirmation(bool _confirm, bool _store_confirm) {
    confirm = _confirm;
    store_confirm = _store_confirm;
  }
  void setActiveIcon(const QString &icon);
  // Shows the stored state.
  void refresh();
  void showEvent(QShowEvent *) override { refresh(); }

 private:
  void toggleClicked(bool state);
  // Stores the switch's new state, or turns it back when not accepted.
  void store(bool state, bool accepted);
  void setIcon(bool state);

  std::string key;
  Params params;
  QPixmap active_icon_pixmap;
  bool confirm = false;
  bool store_confirm = false;
};

// A vertical list of rows with a grey line between visible rows.
class ListWidget : public QWidget {
  Q_OBJECT

 public:
  explicit ListWidget(QWidget *parent = nullptr);
  void addItem(QWidget *w) { inner_layout.addWidget(w); }
  void addItem(QLayout *layout) { inner_layout.addLayout(layout); }
  void setSpacing(int spacing) { inner_layout.setSpacing(spacing); }

 private:
  void paintEvent(QPaintEvent *) override;
  QVBoxLayout outer_layout;
  QVBoxLayout inner_layout;
};

// A thin grey rule between groups of rows; add it to a layout.
QFrame *horizontal_line(QWidget *parent = nullptr);

// A widget that adopts the given layout.
class LayoutWidget : public QWidget {
  Q_OBJECT

 public:
  LayoutWidget(QLayout *l, QWidget *parent = nullptr) : QWidget(parent) { setLayout(l); }
};

// A plain widget that reports clicks and draws its style-sheet background.
class ClickableWidget : public QWidget {
  Q_OBJECT

 public:
  ClickableWidget(QWidget *parent = nullptr);

 protected:
  void mouseReleaseEvent(QMouseEvent *event) override;
  void paintEvent(QPaintEvent *) override;

 signals:
  void clicked();
};

// Stepper rows: a value box with minus and plus buttons at the right end.
class SpinBoxControl : public AbstractControl {
  Q_OBJECT

 public:
  SpinBoxControl(const QString &title, const QString &desc = "", const QString &icon = "", QWidget *parent = nullptr);

 signals:
  void valChanged(int val);

 protected:
  QSpinBox spinbox;
};

class DoubleSpinBoxControl : public AbstractControl {
  Q_OBJECT

 public:
  DoubleSpinBoxControl(const QString &title, const QString &desc = "", const QString &icon = "",
                       QWidget *parent = nullptr);

 signals:
  void valChanged(double val);

 protected:
  QDoubleSpinBox spinbox;
};

// Steppers bound to a parameter: they show the stored number (clamped into
// the range; a missing or unreadable one shows 0 clamped, and stays stored
// as it is until the user steps) and store every step at once. minText, when
// not empty, is shown instead of the minimum.
class ParamSpinBoxControl : public SpinBoxControl {
  Q_OBJECT

 public:
  ParamSpinBoxControl(const QString &param, const QString &title, const QString &desc, const QString &icon,
                      const int min, const int max, const int step, const QString suffix, const QString minText,
                      QWidget *parent = nullptr);
};

// Stores the value as text with a point and six decimals ("0.500000").
class ParamDoubleSpinBoxControl : public DoubleSpinBoxControl {
  Q_OBJECT

 public:
  ParamDoubleSpinBoxControl(const QString &param, const QString &title, const QString &desc, const QString &icon,
                            const double min, const double max, const double step, const QString suffix,
                            const QString minText, QWidget *parent = nullptr);
};
