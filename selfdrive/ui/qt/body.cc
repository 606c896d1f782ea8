/*
 * Draws the robot body's page and its record button. Each interface tick brings the car's state to
 * updateState, which sets the charging flag, steps the battery filter, picks the face and asks for
 * a repaint; paintEvent only draws what was stored. A tap on the button goes the other way: it
 * writes the logging parameter and notes the time, and the button stays disabled until a later
 * managerState message tells whether loggerd runs.
 */
#include "selfdrive/ui/qt/body.h"

#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/params.h"
#include "common/timing.h"
#include "selfdrive/ui/qt/body_battery.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "tavlo/messaging/socketmaster.h"

RecordButton::RecordButton(QWidget *parent) : QPushButton(parent) {
  setCheckable(true);
  setChecked(false);
  setFixedSize(148, 148);
  // Disabled until the logger's state confirms the change.
  QObject::connect(this, &QPushButton::toggled, [=]() { setEnabled(false); });
}

void RecordButton::paintEvent(QPaintEvent *event) {
  Q_UNUSED(event);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);

  const QPoint c(width() / 2, height() / 2);
  QColor bg(isChecked() ? "#FFFFFF" : "#737373");
  QColor accent(isChecked() ? "#FF0000" : "#FFFFFF");
  // Disabled wins over checked: while a change is awaited the button is grey in both states.
  if (!isEnabled()) {
    bg = QColor("#404040");
    accent = QColor("#FFFFFF");
  }
  if (isDown()) accent.setAlphaF(0.6);

  p.setPen(Qt::NoPen);
  p.setBrush(bg);
  // Radius 74 is half the fixed size of 148, so the disc just fills the widget.
  p.drawEllipse(c, 74, 74);

  p.setPen(QPen(accent, 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 42, 42);

  p.setPen(Qt::NoPen);
  p.setBrush(accent);
  p.drawEllipse(c, 22, 22);
}

BodyWindow::BodyWindow(QWidget *parent, UIState *state) : QWidget(parent), fuel_filter(1.0, 5., 1. / UI_FREQ) {
  // The body's face and battery keep their places in every language.
  setLayoutDirection(Qt::LeftToRight);
  QStackedLayout *layout = new QStackedLayout(this);
  // StackAll keeps both layers visible at once, the button's and the face's.
  layout->setStackingMode(QStackedLayout::StackAll);

  QWidget *w = new QWidget;
  QVBoxLayout *vlayout = new QVBoxLayout(w);
  vlayout->setMargin(45);
  layout->addWidget(w);

  btn = new RecordButton(this);
  vlayout->addWidget(btn, 0, Qt::AlignBottom | Qt::AlignRight);

  face = new QLabel();
  face->setAlignment(Qt::AlignCenter);
  layout->addWidget(face);

  awake = new QMovie(assetPath("body/awake.gif"), {}, this);
  awake->setCacheMode(QMovie::CacheAll);
  sleep = new QMovie(assetPath("body/sleep.gif"), {}, this);
  sleep->setCacheMode(QMovie::CacheAll);

  // clicked comes from a tap but not from setChecked, so when updateState corrects the button the
  // parameter is not written again.
  QObject::connect(btn, &QPushButton::clicked, [=](bool checked) {
    btn->setEnabled(false);
    // The parameter is the inverse of the button: checked means logging, stored as "0".
    Params().put("DisableLogging", checked ? "0" : "1");
    // updateState tests that a message is newer than this before subtracting: the times are
    // unsigned, and an older message would wrap to a huge difference and count as confirmation.
    last_button = nanos_since_boot();
  });

  // The face label fills the page too; without the raise it would lie over the button.
  w->raise();
  QObject::connect(state, &UIState::uiUpdate, this, &BodyWindow::updateState);
}

float BodyWindow::fuelShown() const { return std::clamp(fuel_filter.x(), 0.2f, 1.0f); }

void BodyWindow::paintEvent(QPaintEvent *event) {
  Q_UNUSED(event);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), QColor(0, 0, 0));

  // Battery gauge in the top-right corner.
  p.translate(width() - 136, 16);
  const QColor gray("#737373");
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(gray, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawRoundedRect(2, 2, 78, 36, 8, 8);

  p.setPen(Qt::NoPen);
  p.setBrush(gray);
  p.drawRoundedRect(84, 12, 6, 16, 4, 4);
  p.drawRect(84, 12, 3, 16);

  const float fuel = fuelShown();
  p.setBrush(QColor(fuel > 0.25 ? "#32D74B" : "#FF453A"));
  // The bar is at most 68 wide, from 7 to 75 inside the outline. At the lowest level shown, 0.2,
  // it is int(13.6) = 13 wide and red.
  p.drawRoundedRect(7, 7, int(fuel * 68), 26, 4, 4);

  if (charging) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPolygonF bolt({QPointF(12.31, 0), QPointF(12.31, 16.92), QPointF(18.46, 16.92), QPointF(6.15, 40),
                          QPointF(6.15, 23.08), QPointF(0, 23.08)});
    p.drawPolygon(bolt.translated(98, 0));
  }
}

// A hidden page decodes no frames; the face resumes when it is shown again.
void BodyWindow::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (face->movie() != nullptr) face->movie()->setPaused(false);
}

void BodyWindow::hideEvent(QHideEvent *event) {
  if (face->movie() != nullptr) face->movie()->setPaused(true);
  QWidget::hideEvent(event);
}

void BodyWindow::updateState(const UIState &s) {
  // Ticks on a hidden page are dropped whole, so the battery filter goes on from its old value
  // when the page returns.
  if (!isVisible()) return;
  const SubMaster &sm = *(s.sm);
  const auto cs = sm["carState"].getCarState();

  charging = cs.getCharging();
  feedFuelGauge(&fuel_filter, cs.getFuelGauge());

  QMovie *m = bodyStandstill(cs.getVEgo()) ? sleep : awake;
  // Only a change of face restarts an animation. The label has no movie at first, so the first
  // visible tick always sets one.
  if (m != face->movie()) {
    // setMovie leaves the old face playing: both would decode for the rest of the run.
    if (face->movie() != nullptr) face->movie()->stop();
    face->setMovie(m);
    face->movie()->start();
  }

  // Half a second after a tap the logger's state counts again.
  if (sm.updated("managerState") && sm.rcv_time("managerState") > last_button &&
      sm.rcv_time("managerState") - last_button > uint64_t(0.5 * 1e9)) {
    for (auto proc : sm["managerState"].getManagerState().getProcesses()) {
      if (proc.getName() == "loggerd") {
        // Enabling comes before setChecked on purpose: if the state changes, toggled disables the
        // button again, and it becomes usable with the next message that reports the same state.
        btn->setEnabled(true);
        btn->setChecked(proc.getRunning());
      }
    }
  }

  update();
}
