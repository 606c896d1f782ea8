/*
 * Lets the user pin a car model from a stored list. carNames turns the stored JSON into names, the
 * constructor shows them below a "-" entry, and a tap stores the choice, emits carSelected and
 * asks the settings to close.
 */
#include "selfdrive/ui/qt/offroad/car_selection.h"

#include <QListWidget>
#include <QVBoxLayout>
#include <nlohmann/json.hpp>

#include "common/params.h"
#include "common/swaglog.h"
#include "selfdrive/ui/qt/offroad/settings.h"
#include "selfdrive/ui/qt/widgets/util.h"

QStringList CarSelectionPanel::carNames(const std::string &json) {
  QStringList names;
  // An unset list is normal and gives no warning.
  if (json.empty()) return names;
  // With exceptions off, bad JSON yields a discarded value, which fails the is_object test below.
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("cars") || !doc["cars"].is_array()) {
    LOGW("qx_car_list holds no list of cars");
    return names;
  }
  for (const auto &car : doc["cars"]) {
    if (car.is_string() && !car.get_ref<const std::string &>().empty()) {
      names.append(QString::fromStdString(car.get<std::string>()));
    }
  }
  return names;
}

CarSelectionPanel::CarSelectionPanel(SettingsWindow *parent) : QWidget(parent), settings(parent) {
  auto *main_layout = new QVBoxLayout(this);
  main_layout->setContentsMargins(0, 0, 0, 0);

  auto *list = new QListWidget(this);
  list->setStyleSheet("QScrollBar:vertical { width: 150px; }");
  list->setFixedHeight(750);
  // Items show their text as it stands: names are never read as markup.
  list->addItem("-");
  list->addItems(carNames(Params().get("qx_car_list")));
  main_layout->addWidget(list);

  // The row decides, not the text: row 0 stores an empty string, while a listed car that happened
  // to be called "-" would be stored by name.
  QObject::connect(list, &QListWidget::itemClicked, [=](QListWidgetItem *item) {
    Params params;
    // The first entry, "-", pins no car.
    putParam(params, "qx_car_assigned", list->row(item) == 0 ? "" : item->text().toStdString());
    list->clearSelection();
    emit carSelected();
    if (settings) emit settings->closeSettings();
  });
}
