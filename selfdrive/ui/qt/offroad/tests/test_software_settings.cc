// The software panel: what it shows for the updater's keys, what its taps
// ask of the updater and the process manager, and how it follows keys that
// another process writes while it is open.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/core/translation.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/offroad/software_settings.h"
#include "selfdrive/ui/qt/widgets/scrollview.h"
#include "selfdrive/ui/qt/widgets/tests/dialog_test_util.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "selfdrive/ui/testing/wait.h"
#include "system/hardware/dovra/hardware.h"
#include "system/hardware/pc/hardware_pc.h"

// Builds a real SoftwarePanel in a bare host widget, puts keys into the parameter store and reads
// back the texts, visibility and enabled state of its rows. A test calls build() first, because
// store(), reopen() and the row lookups all dereference the panel. Keys then arrive in one of two
// ways: store() writes them in this process and reopens the panel, while otherProcessPuts() runs a
// separate tool, so the open panel has to notice the change by itself. Taps travel the other way,
// into the request list of the HardwarePC object or into keys such as DoReboot. That object and
// uiState() outlive a single test, so the fixture resets them.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
// The printer has to sit in QString's own namespace, where gtest finds it by argument-dependent
// lookup; otherwise a failed comparison would not print as readable text.
QT_END_NAMESPACE

namespace {

// store() removes these before it writes, so a case starts without leftovers from the one before.
// A key that a test stores but that is absent from this list would survive into the next case.
const char *const UPDATER_KEYS[] = {"UpdaterState",
                                    "UpdateFailedCount",
                                    "UpdaterFetchAvailable",
                                    "LastUpdateTime",
                                    "UpdateAvailable",
                                    "UpdaterCurrentDescription",
                                    "UpdaterCurrentReleaseNotes",
                                    "UpdaterNewDescription",
                                    "UpdaterNewReleaseNotes",
                                    "DoReboot",
                                    "DoUninstall"};

// The UTC time `secs` ago as the updater stores it (ISO 8601, no zone).
std::string utcAgo(int secs) {
  // The format has no zone suffix, so none is written: utcAgo(310) at 12:00:00 UTC gives
  // 11:54:50.000 of that day.
  return QDateTime::currentDateTimeUtc().addSecs(-secs).toString("yyyy-MM-ddTHH:mm:ss.zzz").toStdString();
}

// A row of the panel and the parts a user sees of it.
struct Row {
  // Stays null when no title matched. shown() copes with that, but value(), text() and button()
  // dereference it, so a test must know that the row exists before using them.
  AbstractControl *control = nullptr;

  // Finds the row by the caption of a push button inside it. The comparison is case-sensitive,
  // which keeps the title "Download" apart from the button caption "DOWNLOAD". With several
  // matches the last one wins.
  explicit Row(QWidget *panel, const QString &title) {
    for (auto *c : panel->findChildren<AbstractControl *>()) {
      for (auto *b : c->findChildren<QPushButton *>()) {
        if (b->text() == title) control = c;
      }
    }
  }
  // isVisible() also needs the ancestors to be visible, so with the panel hidden this is false for
  // a row that is not hidden itself.
  bool shown() const { return control && control->isVisible(); }
  // The grey value at the right.
  QString value() const { return control->findChildren<ElidedLabel *>().value(0)->text(); }
  // A label row's text (after the value).
  QString text() const { return control->findChildren<ElidedLabel *>().value(1)->text(); }
  // The row's push button (the second one; the first is the title).
  QPushButton *button() const { return control->findChildren<QPushButton *>().value(1); }
};

// gtest constructs a new fixture for each test, so the store environment, the host and the panel
// are not shared between tests.
class SoftwarePanelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { qputenv("LANVIK_TRANSLATIONS_DIR", BUILT_TRANSLATIONS_DIR); }

  SoftwarePanelTest() {
    pc = HardwareDovra::pc();
    // Drops what an earlier test left in the shared hardware object, such as its recorded updater
    // requests.
    pc->reset();
    // The interface's ticks would report the first transition on their own.
    for (QTimer *t : uiState()->findChildren<QTimer *>()) t->stop();
    // Sent before build(), so it reaches the listeners that already exist and not this test's
    // panel.
    emit uiState()->offroadTransition(true);
  }
  // The body runs before the members are destroyed, so the panel is still alive and receives the
  // signal too. Going offroad here keeps a test that ended onroad from affecting the next one. The
  // translator is null if build() was not called.
  ~SoftwarePanelTest() override {
    if (translator) qApp->removeTranslator(translator.get());
    emit uiState()->offroadTransition(true);
  }

  // The panel as the settings window shows it, in the given language.
  void build(const QString &language = "main_en") {
    // Installed before the panel is constructed, so that texts translated during construction come
    // out in the requested language.
    translator = std::make_unique<QTranslator>();
    // If loading fails nothing is installed, and Qt falls back to the source texts, which are
    // English.
    if (loadTranslation(*translator, language)) qApp->installTranslator(translator.get());
    host.setFixedSize(1500, 1080);
    // The host is the parent and deletes the panel; the member is a plain pointer that owns
    // nothing.
    panel = new SoftwarePanel(&host);
    // The host has no layout, so the panel would not fill it without an explicit geometry.
    panel->setGeometry(host.rect());
    host.show();
  }

  // The updater's keys exactly as given (the others removed), then the
  // panel shown again, as when the user opens it.
  void store(const std::map<std::string, std::string> &values) {
    // Removing first matters for keys missing from the map: a case that leaves out
    // UpdateFailedCount must run with it absent, not with the previous count.
    for (const char *key : UPDATER_KEYS) params.remove(key);
    for (const auto &[key, value] : values) params.put(key, value);
    // The panel's watches report these writes too; let them pass first.
    QTest::qWait(10);
    reopen();
  }
  void reopen() {
    // show() on a visible widget does nothing, so the panel is hidden first to get a real show
    // event.
    panel->hide();
    panel->show();
  }

  // Another process writing into the store.
  void otherProcessPuts(const char *key, const char *value) {
    // Blocks until the tool exits and returns its exit code, so the write is done on return. The
    // panel still learns of it later, through the event loop, which is why callers wait before
    // they look.
    EXPECT_EQ(QProcess::execute(PARAMS_TOOL, {"put", key, value}), 0) << key;
  }

  // The lookups search again on each call and use the translated title, so they work in whichever
  // language build() installed.
  Row download() const { return Row(panel, translated("Download")); }
  Row install() const { return Row(panel, translated("Install Update")); }
  Row version() const { return Row(panel, translated("Current Version")); }
  // Returns null when no label carries exactly this text; the callers dereference the result
  // without a check.
  QLabel *onroadNotice() const {
    for (auto *l : panel->findChildren<QLabel *>()) {
      if (l->text() == translated("Updates are only downloaded while the car is off.")) return l;
    }
    return nullptr;
  }
  // The context has to equal the class name that tr() uses in the panel. Without a matching
  // translation the source text comes back.
  static QString translated(const char *text) { return QCoreApplication::translate("SoftwarePanel", text); }

  // Members are destroyed in reverse order, so the host and its panel go before the store and its
  // environment.
  TestEnv env;
  Params params;
  HardwarePC *pc;
  std::unique_ptr<QTranslator> translator;
  QWidget host;
  SoftwarePanel *panel = nullptr;
};

TEST_F(SoftwarePanelTest, ShowsTheUpdaterKeys) {
  build();
  // The extra ten seconds keep the age above five full minutes and well short of six by the time
  // its case runs.
  const std::string five_minutes_ago = utcAgo(5 * 60 + 10);
  // The cases fix an order of precedence: a busy state hides failures, a failure hides the
  // download offer, and the offer hides the last check. Idle with a count of 3 and a fetch
  // available therefore reads "failed to check for update" with CHECK, not DOWNLOAD. The install
  // row is separate: a ready update leaves the first row's text alone.
  const struct {
    const char *name;
    std::map<std::string, std::string> keys;
    bool onroad;
    QString value, button;
    bool enabled, install;
  } cases[] = {
      {"no updater yet", {}, false, "", "CHECK", false, false},
      {"busy, failures and a download aside",
       {{"UpdaterState", "checking..."}, {"UpdateFailedCount", "3"}, {"UpdaterFetchAvailable", "1"}},
       false,
       "checking...",
       "CHECK",
       false,
       false},
      {"busy on two lines", {{"UpdaterState", "downloading\n42%"}}, false, "downloading 42%", "CHECK", false, false},
      {"failed before the download offer",
       {{"UpdaterState", "idle"}, {"UpdateFailedCount", "3"}, {"UpdaterFetchAvailable", "1"}},
       false,
       "failed to check for update",
       "CHECK",
       true,
       false},
      {"failed, with a newline",
       {{"UpdaterState", "idle"}, {"UpdateFailedCount", " 1\n"}},
       false,
       "failed to check for update",
       "CHECK",
       true,
       false},
      {"junk count: no failure",
       {{"UpdaterState", "idle"}, {"UpdateFailedCount", "3 times"}, {"UpdaterFetchAvailable", "1"}},
       false,
       "update available",
       "DOWNLOAD",
       true,
       false},
      {"count past int: no failure",
       {{"UpdaterState", "idle"}, {"UpdateFailedCount", "99999999999999999999"}},
       false,
       "up to date, last checked never",
       "CHECK",
       true,
       false},
      {"never checked", {{"UpdaterState", "idle"}}, false, "up to date, last checked never", "CHECK", true, false},
      {"checked minutes ago",
       {{"UpdaterState", "idle"}, {"LastUpdateTime", five_minutes_ago}},
       false,
       "up to date, last checked 5 minutes ago",
       "CHECK",
       true,
       false},
      {"checked long ago, microseconds",
       {{"UpdaterState", "idle"}, {"LastUpdateTime", "2020-01-01T10:00:00.123456"}},
       false,
       // A date in the short form of the language's locale (the default one here).
       "up to date, last checked " + QLocale().toString(QDate(2020, 1, 1), QLocale::ShortFormat),
       "CHECK",
       true,
       false},
      {"unreadable time",
       {{"UpdaterState", "idle"}, {"LastUpdateTime", "yesterday"}},
       false,
       "up to date, last checked never",
       "CHECK",
       true,
       false},
      {"update ready",
       {{"UpdaterState", "idle"}, {"UpdateAvailable", "1"}, {"UpdaterNewDescription", "0.9.5 / release"}},
       false,
       "up to date, last checked never",
       "CHECK",
       true,
       true},
      {"update ready, onroad",
       {{"UpdaterState", "idle"}, {"UpdateAvailable", "1"}, {"UpdaterNewDescription", "0.9.5 / release"}},
       true,
       "up to date, last checked never",
       "CHECK",
       true,
       false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Sent before store(), so the reopening inside it already happens in the case's driving state.
    emit uiState()->offroadTransition(!c.onroad);
    store(c.keys);
    EXPECT_EQ(download().shown(), !c.onroad);
    EXPECT_EQ(onroadNotice()->isVisible(), c.onroad);
    EXPECT_EQ(install().shown(), c.install);
    // Checked onroad as well: a hidden row still holds its text and button state.
    EXPECT_EQ(download().value(), c.value);
    EXPECT_EQ(download().button()->text(), c.button);
    EXPECT_EQ(download().button()->isEnabled(), c.enabled);
    if (c.install) {
      EXPECT_EQ(install().value(), "0.9.5 / release");
    }
  }

  // Back offroad: the rows return without a reopening.
  emit uiState()->offroadTransition(false);
  // Stored while onroad, so the reopening in store() leaves both rows hidden and the next signal
  // alone has to bring them back.
  store({{"UpdaterState", "idle"}, {"UpdateAvailable", "1"}});
  emit uiState()->offroadTransition(true);
  EXPECT_TRUE(download().shown());
  EXPECT_TRUE(install().shown());
  EXPECT_FALSE(onroadNotice()->isVisible());
}

TEST_F(SoftwarePanelTest, VersionAndReleaseNotes) {
  build();
  store({{"UpdaterState", "idle"},
         {"UpdaterCurrentDescription", "0.9.4 / release / 1a2b3c4 / Mar 02"},
         {"UpdaterCurrentReleaseNotes", "Smoother lane changes"},
         {"UpdateAvailable", "1"},
         {"UpdaterNewDescription", "0.9.5 / release / 5d6e7f8 / Apr 11"},
         {"UpdaterNewReleaseNotes", "Quieter alerts"}});
  // A label row holds its text in the second ElidedLabel and a button row in the first, hence
  // text() here and value() for the install row.
  EXPECT_EQ(version().text(), "0.9.4 / release / 1a2b3c4 / Mar 02");
  EXPECT_EQ(version().control->getDescription(), "Smoother lane changes");
  EXPECT_EQ(install().value(), "0.9.5 / release / 5d6e7f8 / Apr 11");
  EXPECT_EQ(install().control->getDescription(), "Quieter alerts");
}

// Notes of any content keep DOWNLOAD, INSTALL and UNINSTALL on the screen,
// and show nothing they name.
TEST_F(SoftwarePanelTest, ReleaseNotesNeverWidenThePanelNorShowWhatTheyName) {
  build();
  // As the settings window holds the panel: in a scroll view as wide as the pane.
  auto *view = new ScrollView(panel, &host);
  view->setGeometry(host.rect());
  view->show();
  // A real, loadable file, so that missing red pixels mean the picture was not drawn rather than
  // not found.
  const QString picture = QString::fromStdString(env.tmp_dir()) + "/red.png";
  QImage red(300, 300, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(picture));
  // Contains 16 x 12 = 192 characters in a row without a space, so wrapping at spaces alone cannot
  // fit it.
  const QString link = "https://updates.example/releases/" + QString("0123456789abcdef").repeated(12) + "/notes";
  const QString words = QString("many words on one line ").repeated(20);
  const struct {
    const char *what;
    QString notes;
  } cases[] = {
      {"plain link", "Read " + link + " for the details."},
      {"rich link", "<p>Read <a href=\"" + link + "\">" + link + "</a>.</p><ul><li><b>Faster</b> start</li></ul>"},
      {"image", "<p>New look:</p><img src=\"" + picture + "\" width=\"3000\" height=\"300\">"},
      {"wide table", "<table width=\"3000\" border=\"1\"><tr><td>a</td><td>b</td></tr></table>"},
      {"long line", "<pre>" + words + "</pre>"},
      {"background", "<table background=\"" + picture + "\"><tr><td background=\"" + picture +
                         "\">cell</td></tr></table><p style=\"background-image: url(" + picture + ")\">para</p>"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    store({{"UpdaterState", "idle"},
           {"UpdaterFetchAvailable", "1"},
           {"UpdaterCurrentDescription", "0.9.4"},
           {"UpdaterCurrentReleaseNotes", c.notes.toStdString()},
           {"UpdateAvailable", "1"},
           {"UpdaterNewDescription", "0.9.5"},
           {"UpdaterNewReleaseNotes", c.notes.toStdString()}});
    for (const Row &r : {version(), install()}) {
      // The description must come back unchanged; whatever limits the notes may affect their
      // display but not the stored text.
      EXPECT_EQ(r.control->getDescription(), c.notes);
      r.control->findChildren<QPushButton *>().value(0)->click();  // the title opens the notes
    }
    QLabel *shown_notes = nullptr;
    for (auto *l : install().control->findChildren<QLabel *>()) {
      if (l->wordWrap()) shown_notes = l;
    }
    ASSERT_TRUE(shown_notes && shown_notes->isVisible());
    // The layout settles in posted events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown_notes->height() > 40; }, 5000));
    // Delivers pending layout requests first, then the remaining events, so the positions below
    // are not read from an outdated layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    EXPECT_LE(panel->width(), view->viewport()->width());
    for (const Row &r : {download(), install(), Row(panel, "Uninstall " + getBrand())}) {
      ASSERT_TRUE(r.shown());
      // QRect::right() is left + width - 1, so the last column inside the 1500 wide host is 1499.
      const QRect at(r.button()->mapTo(&host, QPoint()), r.button()->size());
      EXPECT_LE(at.right(), host.width() - 1) << r.button()->text().toStdString() << " is off the screen";
    }
    // A long link wraps onto more lines instead of running off.
    if (c.notes.contains(link)) {
      EXPECT_GE(shown_notes->height(), 3 * shown_notes->fontMetrics().lineSpacing());
    }
    // Sampling every second pixel both ways is enough: the 300 x 300 picture at its own size would
    // give about 150 x 150 = 22500 hits.
    const QImage shot = host.grab().toImage();
    int red_pixels = 0;
    for (int y = 0; y < shot.height(); y += 2) {
      for (int x = 0; x < shot.width(); x += 2) red_pixels += shot.pixel(x, y) == qRgb(255, 0, 0);
    }
    EXPECT_EQ(red_pixels, 0) << "a picture the notes name was shown";
    reopen();  // closes the notes
  }
}

TEST_F(SoftwarePanelTest, TapsAskTheUpdater) {
  build();
  const struct {
    const char *name;
    std::map<std::string, std::string> keys;
    bool updater_running;
    std::vector<std::string> requests;
    bool enabled_after;
  } cases[] = {
      // The button waits for the updater to write its answer.
      {"check", {{"UpdaterState", "idle"}}, true, {"check"}, false},
      {"check after a failure", {{"UpdaterState", "idle"}, {"UpdateFailedCount", "2"}}, true, {"check"}, false},
      {"download", {{"UpdaterState", "idle"}, {"UpdaterFetchAvailable", "1"}}, true, {"download"}, false},
      // No answer will come: usable again at once.
      {"check, no updater", {{"UpdaterState", "idle"}}, false, {"check"}, true},
      {"download, no updater", {{"UpdaterState", "idle"}, {"UpdaterFetchAvailable", "1"}}, false, {"download"}, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the requests of the previous case, so the exact comparison below also catches a tap
    // that asks twice. The running flag is set after it.
    pc->reset();
    pc->set_updater_running(c.updater_running);
    store(c.keys);
    clickThrough(download().button());
    EXPECT_EQ(pc->state().updater_requests, c.requests);
    EXPECT_EQ(download().button()->isEnabled(), c.enabled_after);
  }
}

TEST_F(SoftwarePanelTest, TappedButtonWaitsForTheUpdatersAnswer) {
  build();
  pc->set_updater_running(true);
  // Three hours old, so the "now" at the end can come only from the newly written time.
  store({{"UpdaterState", "idle"}, {"LastUpdateTime", utcAgo(3 * 3600)}});
  clickThrough(download().button());
  ASSERT_FALSE(download().button()->isEnabled());

  // Other processes writing other keys do not end the wait.
  otherProcessPuts("IsMetric", "1");
  otherProcessPuts("LanguageSetting", "main_en");
  // An absent reaction cannot be waited for, so the event loop gets time to deliver both change
  // notices before the button is checked.
  QTest::qWait(200);
  EXPECT_FALSE(download().button()->isEnabled());

  // The updater's answer does.
  otherProcessPuts("LastUpdateTime", utcAgo(0).c_str());
  EXPECT_TRUE(waitUntil([&] { return download().button()->isEnabled(); }));
  EXPECT_EQ(download().value(), "up to date, last checked now");
}

TEST_F(SoftwarePanelTest, FollowsKeysAnotherProcessWrites) {
  build();
  store({{"UpdaterState", "idle"}, {"UpdateFailedCount", "0"}});
  // The steps build on one another, with no store() between them. The failure comes last because
  // it outranks the download offer: written earlier, it would keep "update available" from
  // showing.
  const struct {
    const char *name;
    const char *key, *value;
    std::function<bool()> shown;
  } steps[] = {
      {"a watched key rewritten", "UpdaterState", "downloading...",
       [this] { return download().value() == "downloading..."; }},
      {"the same key again", "UpdaterState", "idle",
       [this] { return download().value() == "up to date, last checked never"; }},
      {"a key not written before", "UpdaterFetchAvailable", "1",
       [this] { return download().value() == "update available"; }},
      {"a watched key not written before", "UpdateAvailable", "1", [this] { return install().shown(); }},
      {"a watched key rewritten after that", "UpdateFailedCount", "1",
       [this] { return download().value() == "failed to check for update"; }},
  };
  for (const auto &s : steps) {
    SCOPED_TRACE(s.name);
    otherProcessPuts(s.key, s.value);
    EXPECT_TRUE(waitUntil([&] { return s.shown(); }));
  }

  // While hidden nothing is shown; opening the panel shows the new state.
  panel->hide();
  otherProcessPuts("UpdaterState", "finalizing update...");
  // Lets the change notice arrive while the panel is hidden.
  QTest::qWait(100);
  panel->show();
  // Read without waiting, so showing the panel must refresh it at once. The failure count is still
  // 1 here, and the busy state outranks it.
  EXPECT_EQ(download().value(), "finalizing update...");
}

TEST_F(SoftwarePanelTest, InstallAndUninstall) {
  build();
  store({{"UpdaterState", "idle"}, {"UpdateAvailable", "1"}});
  // Install: no question, the process manager reboots into the update.
  clickThrough(install().button());
  EXPECT_EQ(params.get("DoReboot"), "1");
  // A tapped INSTALL stays disabled until the panel is shown again.
  EXPECT_FALSE(install().button()->isEnabled());
  reopen();
  EXPECT_TRUE(install().button()->isEnabled());

  const QString brand = getBrand();
  Row uninstall(panel, translated("Uninstall %1").arg(brand));
  // Fatal on purpose, since uninstall.button() below would dereference a null control.
  ASSERT_NE(uninstall.control, nullptr);
  // Refusal has to come first: accepting leaves DoUninstall at "1", and nothing in the loop clears
  // it.
  for (bool accept : {false, true}) {
    SCOPED_TRACE(accept);
    // Registered before the tap, because the dialog opens and is answered in the course of it.
    whenOpen<ConfirmationDialog>([accept](ConfirmationDialog *d) {
      EXPECT_NE(d->findChild<QLabel *>()->text().indexOf("Are you sure you want to uninstall?"), -1);
      QTest::mouseClick(::button(d, accept ? "Uninstall" : "Cancel"), Qt::LeftButton);
    });
    clickThrough(uninstall.button());
    EXPECT_EQ(params.get("DoUninstall"), accept ? "1" : "");
  }
}

TEST_F(SoftwarePanelTest, GermanTextsAndTaps) {
  build("main_de");
  pc->set_updater_running(true);
  EXPECT_TRUE(version().control != nullptr);
  // Guards the lookup above: with the translation missing, both the title and the search text
  // would fall back to English and the row would still be found.
  EXPECT_EQ(translated("Current Version"), "Aktuelle Version");
  // The onroad notice, longer in German, wraps within the narrower panel
  // (1920 wide screens) instead of widening it.
  EXPECT_LE(onroadNotice()->minimumSizeHint().width(), 1320);
  // The expected captions are the same as in English. The middle case repeats that a failure
  // outranks an available download.
  const struct {
    std::map<std::string, std::string> keys;
    QString button;
    std::string request;
  } cases[] = {
      {{{"UpdaterState", "idle"}}, "CHECK", "check"},
      {{{"UpdaterState", "idle"}, {"UpdateFailedCount", "1"}, {"UpdaterFetchAvailable", "1"}}, "CHECK", "check"},
      {{{"UpdaterState", "idle"}, {"UpdaterFetchAvailable", "1"}}, "DOWNLOAD", "download"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.request);
    pc->reset();
    pc->set_updater_running(true);
    store(c.keys);
    // Fatal, so that a button with the wrong caption is not tapped.
    ASSERT_EQ(download().button()->text(), c.button);
    clickThrough(download().button());
    EXPECT_EQ(pc->state().updater_requests, std::vector<std::string>{c.request});
  }
}

}  // namespace
