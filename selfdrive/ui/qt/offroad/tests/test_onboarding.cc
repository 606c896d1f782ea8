/*
 * Exercises the terms page, the training guide and the decline page, both on their own and inside
 * the main window. A test seeds a private parameter store, builds the widgets, drives them with
 * signals, clicks or bare mouse releases, and then checks the page index, the stored values or
 * grabbed pixels. The store and the assets directory have to be set before a widget is built,
 * because versions are read at construction. One fixture holds that setup, and a second, derived
 * from it, adds a clock that moves only when a test touches the guide.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/qt/offroad/onboarding.h"
#include "selfdrive/ui/qt/offroad/training_steps.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "selfdrive/ui/qt/window.h"

namespace {

// Sends the release alone, without a press, in the widget's own coordinates. sendEvent delivers it
// before returning, so the event can live on the stack and the result can be checked at once.
void release(QWidget *w, QPoint p) {
  QMouseEvent ev(QEvent::MouseButtonRelease, QPointF(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &ev);
}

// For buttons that are told apart by their text alone; the match is exact, and null means there is
// none.
QPushButton *button(QWidget *w, const QString &text) {
  for (QPushButton *b : w->findChildren<QPushButton *>()) {
    if (b->text() == text) return b;
  }
  return nullptr;
}

// Several short rounds instead of one, since handling one event may post others. It takes at least
// 50 ms in all.
void settle() {
  for (int i = 0; i < 5; i++) {
    QCoreApplication::processEvents();
    QTest::qWait(10);
  }
}

// A private store and the built assets; the terms text can be swapped for
// another one in a directory of the test's own.
class OnboardingTest : public ::testing::Test {
 protected:
  // Set before any widget exists. The software backend lets the Quick view render without a GPU.
  OnboardingTest() {
    qputenv("LANVIK_ASSETS_DIR", BUILT_ASSETS_DIR);
    qputenv("QT_QUICK_BACKEND", "software");
  }
  // The environment belongs to the process, so a directory set by one test has to be undone for
  // the next.
  ~OnboardingTest() override { qputenv("LANVIK_ASSETS_DIR", BUILT_ASSETS_DIR); }

  // Assets whose terms text is `tc` (nullptr: no terms file at all).
  void useTerms(const char *tc) {
    const QString dir = QString::fromStdString(env.tmp_dir()) + "/assets";
    QDir().mkpath(dir + "/offroad");
    // Tests call this repeatedly, so the former terms must go first. It matters most after the
    // FIFO case: opening a leftover FIFO for writing would block.
    QFile::remove(dir + "/offroad/tc.html");
    if (tc) {
      QFile f(dir + "/offroad/tc.html");
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(tc);
    }
    // Replaces the whole assets directory, so the widgets built next find nothing there but the
    // terms.
    qputenv("LANVIK_ASSETS_DIR", dir.toUtf8());
  }
  void setVersions(const char *terms, const char *accepted, const char *training, const char *completed) {
    // Null removes the key instead of storing an empty value, which lets the tables describe a
    // device where it was never written.
    auto set = [&](const char *key, const char *v) { v ? (void)params.put(key, v) : (void)params.remove(key); };
    set("TermsVersion", terms);
    set("HasAcceptedTerms", accepted);
    set("TrainingVersion", training);
    set("CompletedTrainingVersion", completed);
  }
  // Hands over a window that is built, sized, shown and settled. Child pointers taken from it are
  // valid only as long as the caller keeps it.
  std::unique_ptr<OnboardingWindow> shown(QSize size = {2160, 1080}) {
    auto w = std::make_unique<OnboardingWindow>();
    w->setFixedSize(size);
    w->show();
    settle();
    return w;
  }

  // Must stay ahead of params: the private environment has to exist before the store is opened and
  // outlast it.
  TestEnv env;
  Params params;
};

TEST_F(OnboardingTest, PageAndCompletionFromTheStore) {
  // Each row pairs a wanted version with the one on record, and the first pair that differs picks
  // the page, terms (0) before training (1). "older terms accepted" has "2" against "1" and stops
  // at 0 although its training matches; "older training" passes the terms and stops at 1 because
  // of one trailing space.
  const struct {
    const char *name;
    const char *terms, *accepted, *training, *completed;
    const char *passive;
    int page;  // -1: done
  } cases[] = {
      {"nothing stored: absent equals absent", nullptr, nullptr, nullptr, nullptr, nullptr, -1},
      {"new device", "2", nullptr, "3", nullptr, nullptr, 0},
      {"older terms accepted", "2", "1", "3", "3", nullptr, 0},
      {"terms compared byte for byte", "2", "2\n", "3", "3", nullptr, 0},
      {"training to do", "2", "2", "3", nullptr, nullptr, 1},
      {"older training", "2", "2", "3", "3 ", nullptr, 1},
      {"passive skips the training", "2", "2", "3", nullptr, "1", -1},
      {"passive is only \"1\"", "2", "2", "3", nullptr, "true", 1},
      {"passive does not skip the terms", "2", nullptr, "3", "3", "1", 0},
      {"all done", "2", "2", "3", "3", nullptr, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    setVersions(c.terms, c.accepted, c.training, c.completed);
    // Removed when a row does not give it, so that the value of the row before does not carry
    // over.
    c.passive ? (void)params.put("Passive", c.passive) : (void)params.remove("Passive");
    OnboardingWindow w;
    EXPECT_EQ(w.completed(), c.page == -1);
    if (c.page >= 0) EXPECT_EQ(w.currentIndex(), c.page);

    // The main window shows onboarding exactly while it is not complete.
    MainWindow main;
    // Compares two yes/no answers, so it fails both when onboarding shows without need and when it
    // is skipped.
    EXPECT_EQ(main.currentPage() == main.onboarding(), c.page != -1);
  }
}

TEST_F(OnboardingTest, AcceptingWritesTheVersionsReadAtConstruction) {
  setVersions("2", nullptr, "3", nullptr);
  {
    // In a scope of its own, so this window is gone before the next one is built as a fresh start.
    MainWindow main;
    ASSERT_EQ(main.currentPage(), main.onboarding());
    OnboardingWindow *w = main.onboarding();
    // Versions raised while the window is up count from the next start.
    params.put("TermsVersion", "4");
    params.put("TrainingVersion", "5");
    // Emitted straight from the page, which leaves the button and its scrolling rule to other
    // tests.
    emit w->findChild<TermsPage *>()->acceptedTerms();
    // The store already says "4", but "2" is recorded: the version the window read when it was
    // built. Recording the new one would mark a text as accepted that was never shown.
    EXPECT_EQ(params.get("HasAcceptedTerms"), "2");
    EXPECT_EQ(w->currentIndex(), 1);
    QSignalSpy done(w, &OnboardingWindow::onboardingDone);
    emit w->findChild<TrainingGuide *>()->completedTraining();
    EXPECT_EQ(params.get("CompletedTrainingVersion"), "3");
    EXPECT_EQ(done.count(), 1);
    // The last page's signal takes the main window home even though newer versions are waiting in
    // the store.
    EXPECT_EQ(main.currentPage(), main.home());
  }
  // The next start: still versions 4 and 5 to accept.
  {
    MainWindow main;
    // Now "2" stands against "4", so the terms are due again.
    EXPECT_EQ(main.currentPage(), main.onboarding());
  }
  setVersions("2", "2", "3", "3");
  MainWindow main;
  EXPECT_EQ(main.currentPage(), main.home());
}

TEST_F(OnboardingTest, GoingOnroadKeepsAnUnfinishedOnboarding) {
  setVersions("2", nullptr, "3", nullptr);
  MainWindow main;
  ASSERT_EQ(main.currentPage(), main.onboarding());
  // False stands for leaving the offroad state. The onboarding is still owed here, so the page
  // must not give way.
  emit uiState()->offroadTransition(false);
  EXPECT_EQ(main.currentPage(), main.onboarding());
  emit uiState()->offroadTransition(true);

  // A replay of the guide from the settings is left for the road.
  setVersions("2", "2", "3", "3");
  // Built with all versions matching, so its guide is a voluntary replay. The first window still
  // exists and hears the same transitions.
  MainWindow done;
  emit done.settings()->reviewTrainingGuide();
  ASSERT_EQ(done.currentPage(), done.onboarding());
  emit uiState()->offroadTransition(false);
  EXPECT_EQ(done.currentPage(), done.home());
  emit uiState()->offroadTransition(true);
}

TEST_F(OnboardingTest, DeclineBackAndUninstall) {
  setVersions("2", nullptr, "3", nullptr);
  auto w = shown();
  TermsPage *terms = w->findChild<TermsPage *>();
  emit terms->declinedTerms();
  settle();
  // Page 2 is the one shown after declining.
  EXPECT_EQ(w->currentIndex(), 2);

  QPushButton *uninstall = w->findChild<QPushButton *>("uninstall_btn");
  ASSERT_NE(uninstall, nullptr);
  EXPECT_EQ(uninstall->text(), "Decline, uninstall " + getBrand());
  uninstall->click();
  // The click only leaves a request in the store; the page stays up and nothing is marked as
  // accepted.
  EXPECT_EQ(params.get("DoUninstall"), "1");
  EXPECT_EQ(params.get("HasAcceptedTerms"), "");
  EXPECT_EQ(w->currentIndex(), 2);

  button(w.get(), "Back")->click();
  EXPECT_EQ(w->currentIndex(), 0);
  // A key that was never written reads as an empty string.
  EXPECT_EQ(params.get("HasAcceptedTerms"), "");
}

TEST_F(OnboardingTest, ReplayFromTheSettings) {
  setVersions("2", "2", "3", "3");
  MainWindow main;
  ASSERT_EQ(main.currentPage(), main.home());
  emit main.settings()->reviewTrainingGuide();
  EXPECT_EQ(main.currentPage(), main.onboarding());
  // A replay goes straight to the guide and passes over the terms.
  EXPECT_EQ(main.onboarding()->currentIndex(), 1);
  emit main.onboarding()->findChild<TrainingGuide *>()->completedTraining();
  EXPECT_EQ(main.currentPage(), main.home());
  EXPECT_EQ(params.get("CompletedTrainingVersion"), "3");
}

// The terms view on the software Quick backend.
TEST_F(OnboardingTest, AgreeOnlyOnceTheEndWasShown) {
  setVersions("2", nullptr, "3", nullptr);
  for (QSize size : {QSize(2160, 1080), QSize(1920, 1080)}) {
    SCOPED_TRACE(size.width());
    auto w = shown(size);
    QPushButton *accept = w->findChild<QPushButton *>("accept_btn");
    ASSERT_NE(accept, nullptr);
    // Holds only while the text is longer than the view; the disabled button is what proves there
    // is something to scroll.
    EXPECT_FALSE(accept->isEnabled()) << "the installed terms fit without scrolling";
    EXPECT_EQ(accept->text(), "Scroll to accept");

    QQuickWidget *view = w->findChild<QQuickWidget *>("terms_view");
    ASSERT_NE(view, nullptr);
    QObject *flick = view->rootObject()->findChild<QObject *>("flickable");
    ASSERT_NE(flick, nullptr);
    // The largest scroll offset: a text 3000 high in a view of 800 ends at 2200.
    const double end = flick->property("contentHeight").toDouble() - flick->property("height").toDouble();
    // Without a real distance to scroll, half way and the end would be the same place and the
    // checks below would mean nothing.
    ASSERT_GT(end, 0);
    // Scrolling alone is not enough; half way must leave the button disabled.
    flick->setProperty("contentY", end / 2);
    settle();
    EXPECT_FALSE(accept->isEnabled());
    flick->setProperty("contentY", end);
    settle();
    EXPECT_TRUE(accept->isEnabled());
    EXPECT_EQ(accept->text(), "Agree");

    QSignalSpy accepted(w->findChild<TermsPage *>(), &TermsPage::acceptedTerms);
    accept->click();
    EXPECT_EQ(accepted.count(), 1);
    // The click has stored the acceptance. Left there, the window of the second size would find
    // its terms already accepted.
    params.remove("HasAcceptedTerms");
  }
}

TEST_F(OnboardingTest, ShortMissingAndEmptyTerms) {
  setVersions("2", nullptr, "3", nullptr);
  // A text that fits needs no scrolling and can be accepted at once. With no text, or only white
  // space, there is nothing to agree to and the button stays disabled.
  const struct {
    const char *tc;
    bool agree;
  } cases[] = {{"<p>Short terms.</p>", true}, {nullptr, false}, {"", false}, {"  \n", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tc ? c.tc : "(missing)");
    useTerms(c.tc);
    auto w = shown();
    QPushButton *accept = w->findChild<QPushButton *>("accept_btn");
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->isEnabled(), c.agree);
  }
}

// A terms "file" that is a FIFO, or a text over the cap, is refused at once
// and shows as missing. A FIFO that an old read opens is unblocked after a
// while, so that such a read shows as a slow page, not as a hung test.
TEST_F(OnboardingTest, TermsFromAFifoOrTooLargeAreRefused) {
  setVersions("2", nullptr, "3", nullptr);
  // Longer than needed and cut to the cap plus one byte below. The visible part is the short text
  // that would enable the button at once, so a disabled button can only come from the size limit.
  const std::string big = "<p>Short terms.</p>" + std::string(TERMS_MAX_BYTES, ' ');
  for (bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "FIFO" : "one byte over the cap");
    // Passing null for the FIFO clears the path, as mkfifo fails on one that exists. The temporary
    // string lives until the call has returned, so its pointer stays valid.
    useTerms(fifo ? nullptr : big.substr(0, TERMS_MAX_BYTES + 1).c_str());
    const std::string path = env.tmp_dir() + "/assets/offroad/tc.html";
    if (fifo) ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    std::atomic<bool> done{false};
    // Waits up to 5 s, or until the page is up. Opening the write end and closing it wakes a
    // reader stuck on the FIFO and gives it an end of file. As 5 s is above the 3 s limit below,
    // such a read fails the test instead of hanging it.
    std::thread unblock([&] {
      for (int i = 0; i < 500 && !done; i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // Without O_NONBLOCK this open would itself block when nobody reads the FIFO; with it the
      // call just fails and there is nothing to close.
      const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) close(fd);
    });
    QElapsedTimer t;
    t.start();
    auto w = shown();
    const qint64 took = t.elapsed();
    // Set before the join, which would otherwise last until the thread's 5 s are over.
    done = true;
    unblock.join();
    EXPECT_LT(took, 3000);
    QPushButton *accept = w->findChild<QPushButton *>("accept_btn");
    ASSERT_NE(accept, nullptr);
    EXPECT_FALSE(accept->isEnabled());
  }
}

// A scroll that reaches the page before it was first shown enables the
// button; the button is there from the start.
TEST_F(OnboardingTest, AgreeBeforeTheFirstShow) {
  // Used without its window, so nothing else can enable the button.
  TermsPage page;
  page.enableAccept();
  page.setFixedSize(2160, 1080);
  page.show();
  settle();
  QPushButton *accept = page.findChild<QPushButton *>("accept_btn");
  ASSERT_NE(accept, nullptr);
  EXPECT_TRUE(accept->isEnabled());
  EXPECT_EQ(accept->text(), "Agree");
  EXPECT_TRUE(accept->isVisible());
}

// The guide on a clock of the test's own; without pictures (a missing
// picture is an empty one) unless a test asks for the built ones.
class GuideTest : public OnboardingTest {
 protected:
  // Runs after the base constructor and so overrides its directory; the base destructor puts the
  // built assets back.
  GuideTest() { qputenv("LANVIK_ASSETS_DIR", QByteArray::fromStdString(env.tmp_dir() + "/no_assets")); }

  std::unique_ptr<TrainingGuide> guide(int width) {
    auto g = std::make_unique<TrainingGuide>();
    // Set before the show, because the guide counts the time since it was shown as well as between
    // touches. The lambda refers to the fixture, which outlives the guides of its tests.
    g->setClock([this] { return ms; });
    g->setFixedSize(width, 1080);
    g->show();
    return g;
  }
  // A touch `after` ms after the previous one.
  void touch(TrainingGuide *g, QPoint p, qint64 after = 300) {
    // Time moves only here. The default of 300 ms is long enough for a touch to count, while 100
    // ms is not.
    ms += after;
    release(g, p);
  }
  qint64 ms = 1000;
};

TEST_F(GuideTest, Touches) {
  const std::vector<QRect> &wide = trainingRectsWide();
  // The rows run in order on one guide, each starting from the step the last one left. The miss at
  // 300 ms advances nothing, yet the touch 100 ms after it is ignored although it is on target, so
  // a miss restarts the wait too. bottomRight() of a QRect is its last pixel inside, so it hits,
  // while one pixel left of topLeft() misses.
  const struct {
    const char *name;
    QPoint point;
    qint64 after;
    int step;  // expected afterwards
  } steps[] = {
      {"too soon after the show", wide[0].center(), 100, 0},
      {"hit", wide[0].center(), 300, 1},
      {"100 ms later: ignored", wide[1].center(), 100, 1},
      {"miss", QPoint(10, 10), 300, 1},
      {"miss restarted the debounce", wide[1].center(), 100, 1},
      {"continue strip", wide[1].center(), 250, 2},
      {"corner of the strip", wide[2].topLeft(), 250, 3},
      {"just outside a target", wide[3].topLeft() - QPoint(1, 0), 250, 3},
      {"bottom-right pixel of a target", wide[3].bottomRight(), 250, 4},
  };
  auto g = guide(2160);
  for (const auto &s : steps) {
    touch(g.get(), s.point, s.after);
    EXPECT_EQ(g->step(), s.step) << s.name;
  }
}

TEST_F(GuideTest, RecordFrontAtStep9) {
  // At the wide size the answer changes between x 706 (no) and 707 (yes). In the unlocked rows the
  // value before is the opposite of the one expected, so a write that did not happen shows; in the
  // locked rows the touch asks for the opposite and must change nothing.
  const struct {
    const char *name;
    int width;
    QPoint point;
    const char *lock;
    const char *before;
    const char *after;
  } cases[] = {
      {"no, wide", 2160, QPoint(706, 900), nullptr, "1", "0"},
      {"yes, wide", 2160, QPoint(707, 900), nullptr, "0", "1"},
      {"yes, right end of the wide region", 2160, QPoint(1237, 967), nullptr, "0", "1"},
      {"yes, standard", 1920, QPoint(1000, 900), nullptr, "0", "1"},
      {"no, standard", 1920, QPoint(200, 900), nullptr, "1", "0"},
      {"locked stays", 2160, QPoint(200, 900), "1", "1", "1"},
      {"locked stays (yes)", 2160, QPoint(900, 900), "1", "0", "0"},
      {"lock only when \"1\"", 2160, QPoint(900, 900), "0", "0", "1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    c.lock ? (void)params.put("RecordFrontLock", c.lock) : (void)params.remove("RecordFrontLock");
    params.put("RecordFront", c.before);
    auto g = guide(c.width);
    const auto &rects = c.width == 2160 ? trainingRectsWide() : trainingRectsStandard();
    // There is no shortcut to a step; each target before it has to be touched in turn.
    for (int i = 0; i < TRAINING_RECORD_STEP; i++) touch(g.get(), rects[i].center());
    ASSERT_EQ(g->step(), TRAINING_RECORD_STEP);
    touch(g.get(), c.point);
    // The guide moves on under the lock as well; only the stored value is protected.
    EXPECT_EQ(g->step(), TRAINING_RECORD_STEP + 1);
    EXPECT_EQ(params.get("RecordFront"), c.after);
  }
}

TEST_F(GuideTest, WalkRestartAndFinishAtBothWidths) {
  for (int width : {2160, 1920}) {
    SCOPED_TRACE(width);
    const auto &rects = width == 2160 ? trainingRectsWide() : trainingRectsStandard();
    // One rectangle for each picture and one more at the end, the restart area of the last
    // picture.
    ASSERT_EQ(rects.size(), size_t(TRAINING_PICTURES + 1));
    auto g = guide(width);
    QSignalSpy done(g.get(), &TrainingGuide::completedTraining);
    for (int i = 0; i < TRAINING_PICTURES - 1; i++) {
      touch(g.get(), rects[i].center());
      ASSERT_EQ(g->step(), i + 1);
    }
    // The final step: restart, walk again, finish.
    touch(g.get(), rects.back().center());
    // Restart goes back to the first step without reporting completion, as the count of 0 further
    // down confirms.
    EXPECT_EQ(g->step(), 0);
    for (int i = 0; i < TRAINING_PICTURES - 1; i++) touch(g.get(), rects[i].center());
    EXPECT_EQ(done.count(), 0);
    touch(g.get(), rects[TRAINING_PICTURES - 1].center());
    EXPECT_EQ(done.count(), 1);
    const int last = g->step();
    // The step serves as an index into the rectangles, so finishing must not push it past the end.
    EXPECT_LT(last, int(rects.size()));
    // Touches after the end do nothing, the restart region included.
    for (QPoint p : {rects.back().center(), rects[TRAINING_PICTURES - 1].center(), rects[0].center()}) {
      touch(g.get(), p);
    }
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(g->step(), last);
    // Shown again, it starts over.
    g->hide();
    // Showing resets both the step and the wait, so a guide replayed later does not open on its
    // last picture.
    g->show();
    EXPECT_EQ(g->step(), 0);
    touch(g.get(), rects[0].center());
    EXPECT_EQ(g->step(), 1);
  }
}

TEST_F(GuideTest, WideOnlyAtExactly2160) {
  // Inside the standard first target, just outside the wide one.
  const QPoint p(730, 968);
  // Guards the choice of point: if the rectangles change and it no longer tells the two sets
  // apart, the test stops here instead of passing for nothing.
  ASSERT_TRUE(trainingRectsStandard()[0].contains(p));
  ASSERT_FALSE(trainingRectsWide()[0].contains(p));
  // Step 0 means that the touch missed and the wide set was in use; step 1 means the standard set.
  // One pixel either way of 2160 already gives the standard one.
  const struct {
    int width;
    int step;
  } cases[] = {{2160, 0}, {2159, 1}, {2161, 1}, {1920, 1}};
  for (const auto &c : cases) {
    auto g = guide(c.width);
    touch(g.get(), p);
    EXPECT_EQ(g->step(), c.step) << c.width;
  }
}

// Drops the alpha of the pixel, so drawn colours compare equal to the opaque constants.
QColor pixel(const QImage &img, QPoint p) { return QColor(img.pixel(p)); }

TEST_F(GuideTest, ProgressBarAndPicture) {
  const struct {
    int width;
    int step;
    // Width times step over 18, rounded down: 2160 * 1 / 18 is 120, and 1920 * 1 / 18 is 106.67,
    // so 106. The first and the last step have no bar.
    int bar;  // 0: none
  } cases[] = {{2160, 0, 0}, {2160, 1, 120}, {2160, 9, 1080}, {2160, 18, 0},
               {1920, 0, 0}, {1920, 1, 106}, {1920, 9, 960},  {1920, 18, 0}};
  const QColor blue("#465BEA");
  for (const auto &c : cases) {
    SCOPED_TRACE(QString("%1 step %2").arg(c.width).arg(c.step).toStdString());
    // The fixture hides the pictures, so the built ones have to be named before the guide is
    // created.
    qputenv("LANVIK_ASSETS_DIR", BUILT_ASSETS_DIR);
    const auto &rects = c.width == 2160 ? trainingRectsWide() : trainingRectsStandard();
    auto g = guide(c.width);
    for (int i = 0; i < c.step; i++) touch(g.get(), rects[i].center());
    const QImage img = g->grab().toImage();
    ASSERT_EQ(img.size(), QSize(c.width, 1080));
    if (c.bar) {
      // 20 pixels high at the bottom, as wide as the share of steps done.
      EXPECT_EQ(pixel(img, {c.bar - 1, 1060}), blue);
      EXPECT_EQ(pixel(img, {0, 1079}), blue);
      // The bar covers rows 1060 to 1079 and columns 0 to bar - 1; this line and the next test the
      // first pixel beyond it above and to the right.
      EXPECT_NE(pixel(img, {c.bar - 1, 1059}), blue);
      EXPECT_NE(pixel(img, {c.bar, 1070}), blue);
    } else {
      EXPECT_NE(pixel(img, {0, 1079}), blue);
    }
    // The step's picture, unscaled and centred: its target where the guide listens.
    const QImage picture(
        QString("%1/%2/step%3.png").arg(BUILT_ASSETS_DIR, c.width == 2160 ? "training_wide" : "training").arg(c.step));
    // Compares the same coordinates in the window and in the file, so a scaled or shifted picture
    // would show another pixel here.
    EXPECT_EQ(pixel(img, rects[c.step].topLeft() + QPoint(2, 2)),
              pixel(picture, rects[c.step].topLeft() + QPoint(2, 2)));
  }
}

// Every picture: its size, and its target drawn exactly on its rectangle.
TEST(TrainingPictures, TargetsOnTheirRectangles) {
  const QColor border("#A9B6FF");
  for (bool wide : {true, false}) {
    const auto &rects = wide ? trainingRectsWide() : trainingRectsStandard();
    const QSize size(wide ? 2160 : 1920, 1080);
    for (int step = 0; step < TRAINING_PICTURES; step++) {
      SCOPED_TRACE(QString("%1 step %2").arg(size.width()).arg(step).toStdString());
      const QImage img(
          QString("%1/%2/step%3.png").arg(BUILT_ASSETS_DIR, wide ? "training_wide" : "training").arg(step));
      ASSERT_EQ(img.size(), size);
      std::vector<QRect> targets = {rects[step]};
      // The last picture has two targets, one to finish and one to restart.
      if (step == TRAINING_PICTURES - 1) targets.push_back(rects.back());
      for (const QRect &r : targets) {
        // A rectangle may reach past the picture, and then the border follows the part that is
        // inside.
        const QRect inside = r.intersected(img.rect());
        // The border inside each edge, and nothing of it outside.
        EXPECT_EQ(pixel(img, inside.topLeft()), border);
        EXPECT_EQ(pixel(img, inside.bottomRight()), border);
        EXPECT_EQ(pixel(img, {inside.left(), inside.center().y()}), border);
        EXPECT_EQ(pixel(img, {inside.right(), inside.center().y()}), border);
        EXPECT_EQ(pixel(img, {inside.center().x(), inside.top()}), border);
        EXPECT_EQ(pixel(img, {inside.center().x(), inside.bottom()}), border);
        // Where the target touches the picture's edge there is no pixel outside to look at, so
        // this check and the three after it are conditional.
        if (inside.left() > 0) EXPECT_NE(pixel(img, {inside.left() - 1, inside.center().y()}), border);
        if (inside.top() > 0) EXPECT_NE(pixel(img, {inside.center().x(), inside.top() - 1}), border);
        if (inside.bottom() < 1079) EXPECT_NE(pixel(img, {inside.center().x(), inside.bottom() + 1}), border);
        if (inside.right() < size.width() - 1) {
          EXPECT_NE(pixel(img, {inside.right() + 1, inside.center().y()}), border);
        }
      }
      if (step == TRAINING_RECORD_STEP) {
        // "No" | "Yes" split where the "yes" half starts.
        const int y = rects[step].center().y();
        // The dividing border lies across the split: 3 pixels to the left and 2 to the right both
        // still belong to it.
        EXPECT_EQ(pixel(img, {TRAINING_RECORD_YES.left() - 3, y}), border);
        EXPECT_EQ(pixel(img, {TRAINING_RECORD_YES.left() + 2, y}), border);
        // 40 pixels either way is clear of the dividing border, so the fill of each half shows:
        // grey for "No", blue for "Yes".
        EXPECT_EQ(pixel(img, {TRAINING_RECORD_YES.left() - 40, y + 60}), QColor("#4F4F4F"));
        EXPECT_EQ(pixel(img, {TRAINING_RECORD_YES.left() + 40, y + 60}), QColor("#465BEA"));
      }
    }
  }
}

// Colours of the pages' buttons, as drawn.
TEST_F(OnboardingTest, ButtonColours) {
  setVersions("2", nullptr, "3", nullptr);
  // Short enough to fit, so the accept button starts out enabled and can be seen in both of its
  // colours.
  useTerms("<p>Short terms.</p>");
  for (QSize size : {QSize(2160, 1080), QSize(1920, 1080)}) {
    auto w = shown(size);
    QPushButton *accept = w->findChild<QPushButton *>("accept_btn");
    // Grabs the window anew on each call, because the button's state and the page change in
    // between. The sample is taken at mid-width, 8 pixels below the button's top, mapped to window
    // coordinates.
    auto colourOf = [&](QPushButton *b) {
      const QImage img = w->grab().toImage();
      return QColor(img.pixel(b->mapTo(w.get(), QPoint(b->width() / 2, 8))));
    };
    EXPECT_EQ(colourOf(accept), QColor("#465BEA"));
    EXPECT_EQ(colourOf(button(w.get(), "Decline")), QColor("#4F4F4F"));
    // Disabled directly, with no change of the terms; the colour has to follow the state and
    // becomes the same grey as "Decline".
    accept->setEnabled(false);
    EXPECT_EQ(colourOf(accept), QColor("#4F4F4F"));
    emit w->findChild<TermsPage *>()->declinedTerms();
    // The decline page has to be up before its buttons can be sampled from a grab of the window.
    settle();
    EXPECT_EQ(colourOf(w->findChild<QPushButton *>("uninstall_btn")), QColor("#B73D3D"));
    EXPECT_EQ(colourOf(button(w.get(), "Back")), QColor("#4F4F4F"));
  }
}

}  // namespace
