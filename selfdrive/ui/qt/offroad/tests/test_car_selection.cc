// The car choice: the list read from qx_car_list, and what a tap stores.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/qt/offroad/car_selection.h"
#include "selfdrive/ui/qt/offroad/settings.h"

namespace {

// Holds one settings window at a time and reaches the list as a user does, through the car button.
// The environment is declared first, so it is set up before the params and outlives the window.
class CarSelectionTest : public ::testing::Test {
 protected:
  // A failed ASSERT here leaves open() alone; the calling test goes on.
  void open() {
    window = std::make_unique<SettingsWindow>();
    window->setFixedSize(2160, 1080);
    window->show();
    panel = qobject_cast<CarSelectionPanel *>(window->panel(SettingsWindow::CarSelection));
    ASSERT_NE(panel, nullptr);
    list = panel->findChild<QListWidget *>();
    ASSERT_NE(list, nullptr);
    // The car button is the only way in.
    carButton()->click();
    ASSERT_TRUE(list->isVisible());
  }
  QStringList entries() {
    QStringList out;
    for (int i = 0; i < list->count(); i++) out << list->item(i)->text();
    return out;
  }
  QPushButton *carButton() { return window->findChild<QPushButton *>("carSelectionBtn"); }
  void tapEntry(int row) {
    // The item's rectangle is in viewport coordinates, so the row is scrolled into view before the
    // click position is taken from it.
    list->scrollToItem(list->item(row));
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }

  TestEnv env;
  Params params;
  std::unique_ptr<SettingsWindow> window;
  CarSelectionPanel *panel = nullptr;
  QListWidget *list = nullptr;
};

TEST_F(CarSelectionTest, ListsTheNamesOfTheStoredList) {
  const struct {
    const char *stored;  // nullptr: absent
    QStringList names;   // after "-"
  } cases[] = {
      {nullptr, {}},
      {"", {}},
      {"not json", {}},
      {"{\"cars\": [\"Alder Wagon\"", {}},  // cut short
      {"[\"Alder Wagon\"]", {}},            // an array, not an object
      {"{\"models\": [\"Alder Wagon\"]}", {}},
      {"{\"cars\": \"Alder Wagon\"}", {}},
      {"{\"cars\": []}", {}},
      {"{\"cars\": [\"Alder Wagon\", \"Birch Coupe 2.0\"]}", {"Alder Wagon", "Birch Coupe 2.0"}},
      // Anything but a non-empty string is skipped.
      {"{\"cars\": [1, \"Alder Wagon\", null, \"\", {\"name\": \"x\"}, [\"y\"], true, \"Cedar\"]}",
       {"Alder Wagon", "Cedar"}},
      // Names are shown as they stand, never as markup.
      {"{\"cars\": [\"<b>Bold</b> & Co\", \"Dune &amp; Sons\", \"Ünsel Kombi\"]}",
       {"<b>Bold</b> & Co", "Dune &amp; Sons", QString::fromUtf8("Ünsel Kombi")}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(absent)");
    // The casts give both branches the type void, so put and remove may return different types.
    // Removing the key keeps "absent" apart from the case of an empty value.
    c.stored ? (void)params.put("qx_car_list", c.stored) : (void)params.remove("qx_car_list");
    open();
    // Row 0 is "-" whatever is stored, so a list that is refused shows just that one entry.
    EXPECT_EQ(entries(), QStringList{"-"} + c.names);
    // Each case gets a new window; `panel` and `list` dangle until the next open() sets them.
    window.reset();
  }
}

TEST_F(CarSelectionTest, TapStoresTheChoiceAndCloses) {
  params.put("qx_car_list", R"({"cars": ["Alder Wagon", "Fir & Pine <i>GT</i>"]})");
  params.put("qx_car_assigned", "Alder Wagon");
  open();
  EXPECT_EQ(carButton()->text(), "Alder Wagon");
  // Rows count from "-" at 0, so row 2 is the second name. Every tap picks another car than the
  // one assigned before it, so a tap that stored nothing would show.
  const struct {
    int row;
    const char *stored;
    QString button;
  } taps[] = {
      {2, "Fir & Pine <i>GT</i>", "Fir && Pine <i>GT</i>"},  // "&&" shows one "&"
      {0, "", "-"},  // "-" pins no car
      {1, "Alder Wagon", "Alder Wagon"},
  };
  for (const auto &t : taps) {
    SCOPED_TRACE(t.row);
    // New spies for every tap, so both counts start at zero.
    QSignalSpy selected(panel, &CarSelectionPanel::carSelected);
    QSignalSpy closed(window.get(), &SettingsWindow::closeSettings);
    tapEntry(t.row);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(params.get("qx_car_assigned"), t.stored);
    EXPECT_EQ(carButton()->text(), t.button);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    // Opens the list again for the next tap.
    carButton()->click();
  }
}

}  // namespace
