#include "selfdrive/ui/qt/offroad/settings.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/params.h"
#include "common/swaglog.h"
#include "selfdrive/ui/qt/offroad/car_selection.h"
#include "selfdrive/ui/qt/offroad/device_panel.h"
#include "selfdrive/ui/qt/offroad/network_panel.h"
#include "selfdrive/ui/qt/offroad/settings_qx.h"
#include "selfdrive/ui/qt/offroad/software_settings.h"
#include "selfdrive/ui/qt/offroad/toggles_panel.h"
#include "selfdrive/ui/qt/widgets/scrollview.h"
#include "system/hardware/dovra/hardware.h"

SettingsWindow::SettingsWindow(QWidget *parent) : QFrame(parent) {
  sidebar_widget = new QWidget;
  auto *sidebar_layout = new QVBoxLayout(sidebar_widget);
  sidebar_layout->setMargin(0);

  panel_widget = new QStackedWidget();
  panel_widget->setStyleSheet("border-radius: 30px; background-color: #000000;");

  auto *close_btn = new QPushButton(tr("BACK"));
  close_btn->setStyleSheet(R"(
    QPushButton {
      font-size: 48px;
      font-weight: 400;
      border-radius: 20px;
      background-color: #292929;
    }
    QPushButton:pressed {
      background-color: #3B3B3B;
    }
  )");
  close_btn->setFixedSize(200, 80);
  sidebar_layout->addWidget(close_btn, 0, Qt::AlignCenter);
  QObject::connect(close_btn, &QPushButton::clicked, this, &SettingsWindow::closeSettings);

  auto *device = new DevicePanel(this);
  QObject::connect(device, &DevicePanel::reviewTrainingGuide, this, &SettingsWindow::reviewTrainingGuide);
  QObject::connect(device, &DevicePanel::showDriverView, this, &SettingsWindow::showDriverView);

  auto *toggles = new TogglesPanel(this);
  QObject::connect(this, &SettingsWindow::expandToggleDescription, toggles, &TogglesPanel::expandToggleDescription);

  car_btn = new QPushButton;
  car_btn->setObjectName("carSelectionBtn");
  // A flat face (a background colour alone leaves the platform style's
  // shaded button around it), as wide as the button: a margin would narrow
  // it and move it off the panels' centre.
  car_btn->setStyleSheet("background-color: #364DEF; border: none;");
  car_btn->setFixedSize(1250, 80);
  updateCarButton();

  auto *car_selection = new CarSelectionPanel(this);
  QObject::connect(car_selection, &CarSelectionPanel::carSelected, this, &SettingsWindow::updateCarButton);

  // In stack order; the names of all but CarSelection are sidebar buttons.
  const QList<QPair<QString, QWidget *>> list = {
      {tr("Device"), device},
      {tr("Network"), new TevoNetworkPanel(this)},
      {tr("Toggles"), toggles},
      {tr("Software"), new SoftwarePanel(this)},
      {"CarSelection", car_selection},
      {tr("QX - General"), new QXGeneralPanel(this)},
      {tr("QX - Controls"), new QXControlPanel(this)},
      {tr("QX - UI"), new QXUIPanel(this)},
      {tr("QX - Cars"), new QXCarPanel(this)},
      {tr("QX - Maps"), new QXMapsPanel(this)},
  };
  Q_ASSERT(list.size() == PanelCount);

  const int padding = list.size() > 3 ? 5 : 35;

  nav_btns = new QButtonGroup(this);
  for (int i = 0; i < list.size(); ++i) {
    const auto &[name, panel] = list[i];
    panels.append(panel);

    QPushButton *btn = nullptr;
    if (i != CarSelection) {
      btn = new QPushButton(name);
      btn->setCheckable(true);
      btn->setChecked(nav_btns->buttons().isEmpty());
      btn->setStyleSheet(QString(R"(
        QPushButton {
          color: grey;
          border: none;
          background: none;
          font-size: 46px;
          font-weight: 350;
          padding-top: %1px;
          padding-bottom: %1px;
        }
        QPushButton:checked {
          color: white;
        }
        QPushButton:pressed {
          color: #ADADAD;
        }
      )")
                             .arg(padding));
      nav_btns->addButton(btn, i);
      sidebar_layout->addWidget(btn, 0, Qt::AlignRight);
      const int lr_margin = i == Network ? 0 : 50;
      panel->setContentsMargins(lr_margin, 25, lr_margin, 25);
    }

    auto *panel_frame = new ScrollView(panel, this);
    panel_widget->addWidget(panel_frame);

    if (btn) {
      QObject::connect(btn, &QPushButton::clicked, [=]() {
        btn->setChecked(true);
        panel_widget->setCurrentWidget(panel_frame);
      });
    } else {
      // CarSelection has no sidebar entry: the car button opens it.
      QObject::connect(car_btn, &QPushButton::clicked, [=]() { panel_widget->setCurrentWidget(panel_frame); });
    }
  }
  // Qt mirrors a layout's items right to left but not its margins: the
  // wide one faces the panels either way.
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  sidebar_layout->setContentsMargins(rtl ? 100 : 50, 50, rtl ? 50 : 100, 50);

  auto *main_layout = new QHBoxLayout(this);
  sidebar_widget->setFixedWidth(500);
  main_layout->addWidget(sidebar_widget);

  auto *right = new QWidget;
  auto *right_layout = new QVBoxLayout(right);
  right_layout->setContentsMargins(0, 0, 0, 0);
  right_layout->addSpacing(10);
  right_layout->addWidget(car_btn, 0, Qt::AlignHCenter);
  right_layout->addSpacing(10);
  right_layout->addWidget(panel_widget);
  main_layout->addWidget(right);

  setStyleSheet(R"(
    * {
      color: white;
      font-size: 50px;
    }
    SettingsWindow {
      background-color: black;
    }
  )");
  setAttribute(Qt::WA_StyledBackground);
}

QWidget *SettingsWindow::panel(int index) const {
  return index >= 0 && index < panels.size() ? panels[index] : nullptr;
}

void SettingsWindow::updateCarButton() {
  // Car names come from a list other processes write: a button shows its
  // text as plain text, but takes a single "&" for a shortcut marker.
  const QString car = QString::fromStdString(Params().get("qx_car_assigned"));
  car_btn->setText(car.isEmpty() ? "-" : QString(car).replace("&", "&&"));
}

void SettingsWindow::setCurrentPanel(int index, const QString &param) {
  if (index < 0 || index >= panel_widget->count()) {
    LOGW("settings panel %d does not exist", index);
    return;
  }
  panel_widget->setCurrentIndex(index);
  // The checked sidebar entry follows the panel; CarSelection has none and
  // leaves the selection as it was.
  if (auto *btn = nav_btns->button(index)) {
    btn->setChecked(true);
  }
  if (!param.isEmpty()) {
    emit expandToggleDescription(param);
  }
}

void SettingsWindow::showEvent(QShowEvent *event) {
  QFrame::showEvent(event);
  setCurrentPanel(Device);
}

void SettingsWindow::hideEvent(QHideEvent *event) {
  QFrame::hideEvent(event);
  if (HardwareDovra::launched_activity) {
    HardwareDovra::close_settings_activity();
  }
}
