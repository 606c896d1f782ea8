#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/core/offroad_alert_file.h"
#include "selfdrive/ui/qt/widgets/offroad_alerts.h"
#include "system/hardware/dovra/hardware.h"
#include "system/hardware/pc/hardware_pc.h"

namespace {

const char *THREE_ALERTS = R"({
  "Offroad_InvalidTime": {"severity": 0},
  "Offroad_TemperatureTooHigh": {"severity": 1},
  "Offroad_UpdateFailed": {"severity": 0}
})";

// A panel on a private store, with its definition file in the test's own
// directory.
class OffroadAlertTest : public ::testing::Test {
 protected:
  OffroadAlertTest() {
    defs_path = env.tmp_dir() + "/alerts_offroad.json";
    qputenv("LANVIK_OFFROAD_ALERTS", QByteArray::fromStdString(defs_path));
  }
  ~OffroadAlertTest() override { qunsetenv("LANVIK_OFFROAD_ALERTS"); }

  void writeDefs(const QByteArray &bytes) {
    QFile f(QString::fromStdString(defs_path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // The alert boxes in the order the panel lists them.
  std::vector<QLabel *> boxes(QWidget *panel) const {
    std::vector<QLabel *> out;
    for (QLabel *l : panel->findChildren<QLabel *>()) {
      if (l->objectName().startsWith("Offroad_")) out.push_back(l);
    }
    std::sort(out.begin(), out.end(), [](QLabel *a, QLabel *b) {
      return a->parentWidget()->layout()->indexOf(a) < b->parentWidget()->layout()->indexOf(b);
    });
    return out;
  }
  std::vector<std::string> names(QWidget *panel) const {
    std::vector<std::string> out;
    for (QLabel *l : boxes(panel)) out.push_back(l->objectName().toStdString());
    return out;
  }
  QPushButton *button(QWidget *panel, const QString &text) const {
    for (QPushButton *b : panel->findChildren<QPushButton *>()) {
      if (b->text() == text) return b;
    }
    return nullptr;
  }

  TestEnv env;
  std::string defs_path;
  Params params;
};

TEST_F(OffroadAlertTest, MostSevereFirstInFileOrderWithTheirColours) {
  writeDefs(THREE_ALERTS);
  OffroadAlert panel;
  panel.refresh();
  EXPECT_EQ(names(&panel),
            (std::vector<std::string>{"Offroad_TemperatureTooHigh", "Offroad_InvalidTime", "Offroad_UpdateFailed"}));
  const auto b = boxes(&panel);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_TRUE(b[0]->styleSheet().contains("#E22C2C"));
  EXPECT_TRUE(b[1]->styleSheet().contains("#292929"));
  EXPECT_TRUE(b[2]->styleSheet().contains("#292929"));
  EXPECT_EQ(b[0]->margin(), 60);
  EXPECT_TRUE(b[0]->wordWrap());
}

TEST_F(OffroadAlertTest, DefinitionFiles) {
  const struct {
    const char *name;
    const char *file;  // nullptr: no file
    std::vector<std::string> listed;
  } cases[] = {
      {"missing", nullptr, {}},
      {"empty", "", {}},
      {"malformed", "{\"Offroad_InvalidTime\": {\"severity\": 1}", {}},
      {"array", "[{\"Offroad_InvalidTime\": {\"severity\": 1}}]", {}},
      {"non-numeric severity",
       R"({"Offroad_InvalidTime": {"severity": "high"}, "Offroad_NoFirmware": {"severity": 2}})",
       {"Offroad_NoFirmware", "Offroad_InvalidTime"}},
      {"not Offroad_ and not a key",
       R"({"UpdateAvailable": {"severity": 1}, "Offroad_../x": {"severity": 1}, "Offroad_": {},
           "Offroad_NoFirmware": {"severity": 0}})",
       {"Offroad_NoFirmware"}},
      {"entry not an object",
       R"({"Offroad_NoFirmware": 3, "Offroad_BadNvme": {"severity": 1}})",
       {"Offroad_BadNvme", "Offroad_NoFirmware"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(QString::fromStdString(defs_path));
    if (c.file) writeDefs(c.file);
    for (const char *key : {"Offroad_InvalidTime", "Offroad_NoFirmware", "Offroad_BadNvme", "UpdateAvailable"}) {
      params.put(key, R"({"text": "on"})");
    }
    OffroadAlert panel;
    EXPECT_EQ(panel.refresh(), int(c.listed.size()));
    EXPECT_EQ(names(&panel), c.listed);
    if (c.listed.empty()) {
      // Read again once it is good.
      writeDefs(THREE_ALERTS);
      EXPECT_EQ(panel.refresh(), 1);
      EXPECT_EQ(names(&panel).size(), 3u);
    }
  }
}

// A definition file that is no regular file, or too large, is refused at
// once: a FIFO with no writer would otherwise block the interface. A FIFO
// that the old read opens is unblocked after a while, so that a refusal
// that never came shows as a slow refresh, not as a hung test.
TEST_F(OffroadAlertTest, DefinitionsFromAFifoOrTooLargeAreRefused) {
  const std::string padded = std::string(THREE_ALERTS) + std::string(OFFROAD_ALERTS_MAX_BYTES, ' ');
  const struct {
    const char *name;
    bool fifo;
    std::string file;
  } cases[] = {
      {"FIFO", true, ""},
      {"one byte over the cap", false, padded.substr(0, OFFROAD_ALERTS_MAX_BYTES + 1)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(QString::fromStdString(defs_path));
    if (c.fifo) {
      ASSERT_EQ(mkfifo(defs_path.c_str(), 0600), 0);
    } else {
      writeDefs(QByteArray::fromStdString(c.file));
    }
    params.put("Offroad_InvalidTime", R"({"text": "on"})");
    std::atomic<bool> done{false};
    std::thread unblock([&] {
      for (int i = 0; i < 500 && !done; i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const int fd = open(defs_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) close(fd);
    });
    QElapsedTimer t;
    t.start();
    OffroadAlert panel;
    const int shown = panel.refresh();
    const qint64 took = t.elapsed();
    done = true;
    unblock.join();
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(names(&panel).empty());
    EXPECT_LT(took, 2000);
  }
  // At the cap it is read.
  QFile::remove(QString::fromStdString(defs_path));
  writeDefs(QByteArray::fromStdString(padded.substr(0, OFFROAD_ALERTS_MAX_BYTES)));
  OffroadAlert panel;
  EXPECT_EQ(panel.refresh(), 1);
}

TEST_F(OffroadAlertTest, DefinitionsAreReadOnceValid) {
  writeDefs(THREE_ALERTS);
  OffroadAlert panel;
  panel.refresh();
  writeDefs(R"({"Offroad_NoFirmware": {"severity": 1}})");
  params.put("Offroad_NoFirmware", R"({"text": "x"})");
  EXPECT_EQ(panel.refresh(), 0);
  EXPECT_EQ(names(&panel).size(), 3u);
}

TEST_F(OffroadAlertTest, AlertValues) {
  writeDefs(THREE_ALERTS);
  const struct {
    const char *name;
    std::string value;  // empty: removed
    QString shown;      // empty: hidden
  } cases[] = {
      {"text", R"({"text": "Too hot", "extra": [1, 2]})", "Too hot"},
      {"markup stays text", R"({"text": "<b>x</b>"})", "<b>x</b>"},
      {"empty text", R"({"text": ""})", ""},
      {"no text", R"({"severity": 1})", ""},
      {"text not a string", R"({"text": 42})", ""},
      {"text null", R"({"text": null})", ""},
      {"not JSON", "Too hot", ""},
      {"JSON but not an object", R"("Too hot")", ""},
      {"invalid UTF-8", "{\"text\": \"\xff\xfe hot\"}", ""},
      {"absent", "", ""},
  };
  OffroadAlert panel;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    if (c.value.empty()) {
      params.remove("Offroad_TemperatureTooHigh");
    } else {
      params.put("Offroad_TemperatureTooHigh", c.value);
    }
    EXPECT_EQ(panel.refresh(), c.shown.isEmpty() ? 0 : 1);
    QLabel *box = boxes(&panel).at(0);
    EXPECT_EQ(box->isHidden(), c.shown.isEmpty());
    EXPECT_EQ(box->text(), c.shown);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
  }
}

TEST_F(OffroadAlertTest, OnlyDefinedKeysCount) {
  writeDefs(THREE_ALERTS);
  params.put("Offroad_NoFirmware", R"({"text": "not in the file"})");
  params.put("Offroad_UpdateFailed", R"({"text": "in the file"})");
  OffroadAlert panel;
  EXPECT_EQ(panel.refresh(), 1);
}

TEST_F(OffroadAlertTest, SnoozeOnlyForConnectivityNeeded) {
  writeDefs(R"({"Offroad_ConnectivityNeeded": {"severity": 1}, "Offroad_ConnectivityNeededPrompt": {}})");
  OffroadAlert panel;
  QPushButton *snooze = panel.findChild<QPushButton *>("snooze_btn");
  ASSERT_NE(snooze, nullptr);

  params.put("Offroad_ConnectivityNeededPrompt", R"({"text": "soon"})");
  EXPECT_EQ(panel.refresh(), 1);
  EXPECT_TRUE(snooze->isHidden());

  params.remove("Offroad_ConnectivityNeededPrompt");
  params.put("Offroad_ConnectivityNeeded", R"({"text": "now"})");
  EXPECT_EQ(panel.refresh(), 1);
  EXPECT_FALSE(snooze->isHidden());

  QSignalSpy dismissed(&panel, &AbstractAlert::dismiss);
  snooze->click();
  EXPECT_EQ(params.get("SnoozeUpdate"), "1");
  EXPECT_EQ(dismissed.count(), 1);

  params.remove("Offroad_ConnectivityNeeded");
  panel.refresh();
  EXPECT_TRUE(snooze->isHidden());
}

TEST_F(OffroadAlertTest, SnoozeLookupAddsNoAlert) {
  writeDefs(R"({"Offroad_NoFirmware": {"severity": 1}})");
  params.put("Offroad_NoFirmware", R"({"text": "x"})");
  OffroadAlert panel;
  for (int i = 0; i < 3; i++) EXPECT_EQ(panel.refresh(), 1);
  EXPECT_EQ(names(&panel), (std::vector<std::string>{"Offroad_NoFirmware"}));
  EXPECT_TRUE(panel.findChild<QPushButton *>("snooze_btn")->isHidden());
}

TEST_F(OffroadAlertTest, UpdateNotesAndReboot) {
  HardwarePC *pc = HardwareDovra::pc();
  ASSERT_NE(pc, nullptr);
  pc->reset();
  UpdateAlert panel;
  QLabel *notes = panel.findChild<QLabel *>("releaseNotes");
  ASSERT_NE(notes, nullptr);
  EXPECT_TRUE(notes->wordWrap());

  params.put("UpdaterNewReleaseNotes", "<b>Version 2</b><br><a href=\"https://x.example\">more</a>");
  params.putBool("UpdateAvailable", true);
  EXPECT_TRUE(panel.refresh());
  EXPECT_EQ(notes->text(), "<b>Version 2</b><br><a href=\"https://x.example\">more</a>");
  EXPECT_FALSE(notes->openExternalLinks());
  EXPECT_EQ(notes->textInteractionFlags(), Qt::NoTextInteraction);

  params.putBool("UpdateAvailable", false);
  params.put("UpdaterNewReleaseNotes", "Version 3");
  EXPECT_FALSE(panel.refresh());
  EXPECT_EQ(notes->text(), "<b>Version 2</b><br><a href=\"https://x.example\">more</a>");

  QPushButton *reboot = button(&panel, "Reboot and Update");
  ASSERT_NE(reboot, nullptr);
  reboot->click();
  EXPECT_EQ(pc->state().reboots, 1);
  // The alert panel has no reboot button.
  writeDefs(THREE_ALERTS);
  OffroadAlert alerts;
  EXPECT_EQ(button(&alerts, "Reboot and Update"), nullptr);
}

// The parsers on their own, for what the widgets cannot show.
TEST(OffroadAlertFile, SeveritiesAndProblems) {
  const OffroadAlertDefs defs = parseOffroadAlertDefs(R"({
    "Offroad_A": {"severity": 0}, "Offroad_B": {"severity": 2}, "Offroad_C": {"severity": 1},
    "Offroad_D": {"severity": 0.5}, "Offroad_E": {"severity": -1}, "Offroad_F": {"severity": 99999999999999},
    "Offroad_G": {"severity": true}, "Offroad_A": {"severity": 5}, "Other": {}
  })");
  ASSERT_TRUE(defs.ok);
  std::vector<std::pair<std::string, int>> got;
  for (const auto &d : defs.alerts) got.emplace_back(d.key, d.severity);
  // A repeated member counts once; fractions and negatives are still "high".
  ASSERT_EQ(got.size(), 7u);
  EXPECT_EQ(got[0], std::make_pair(std::string("Offroad_F"), INT32_MAX));
  EXPECT_EQ(got[1], std::make_pair(std::string("Offroad_A"), 5));
  EXPECT_EQ(got[2], std::make_pair(std::string("Offroad_B"), 2));
  EXPECT_EQ(got[3], std::make_pair(std::string("Offroad_C"), 1));
  EXPECT_EQ(got[4], std::make_pair(std::string("Offroad_D"), 1));
  EXPECT_EQ(got[5], std::make_pair(std::string("Offroad_G"), 0));
  EXPECT_EQ(got[6], std::make_pair(std::string("Offroad_E"), -1));
  EXPECT_EQ(defs.problems.size(), 2u);  // Offroad_G's severity, the "Other" member
}

TEST(OffroadAlertFile, InstalledFileListsEveryAlertKey) {
  QFile f(BUILT_ALERTS_FILE);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const OffroadAlertDefs defs = parseOffroadAlertDefs(f.readAll().toStdString());
  ASSERT_TRUE(defs.ok);
  EXPECT_TRUE(defs.problems.empty());
  std::set<std::string> listed;
  for (const auto &d : defs.alerts) listed.insert(d.key);
  std::set<std::string> table;
  for (const ParamKey &k : PARAM_KEYS) {
    if (std::string(k.name).rfind("Offroad_", 0) == 0) table.insert(k.name);
  }
  EXPECT_EQ(listed, table);
  EXPECT_EQ(table.size(), 12u);
  // Every alert has a message of its own.
  f.seek(0);
  const nlohmann::json doc = nlohmann::json::parse(f.readAll().toStdString());
  for (const auto &[key, entry] : doc.items()) {
    EXPECT_FALSE(entry.value("text", std::string()).empty()) << key;
  }
}

}  // namespace
