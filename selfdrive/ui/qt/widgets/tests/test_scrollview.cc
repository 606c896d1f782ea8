// ScrollView: scrolled by the mouse acting as a finger and by the wheel,
// never past its ends, and back at the top after being hidden.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "selfdrive/ui/qt/widgets/scrollview.h"
#include "selfdrive/ui/testing/wait.h"

namespace {

class ScrollViewTest : public ::testing::Test {
 protected:
  ScrollViewTest() {
    window.setFixedSize(800, 600);
    content = new QWidget;
    content->setFixedHeight(3000);
    view = new ScrollView(content, &window);
    view->setGeometry(window.rect());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  int value() const { return view->verticalScrollBar()->value(); }
  int maximum() const { return view->verticalScrollBar()->maximum(); }
  // Where the content's top edge is drawn, in the view's coordinates.
  int contentTop() const { return content->mapTo(view, QPoint()).y(); }

  // A finger (the left mouse button) pressed at y0, moved to y1 in steps,
  // and then held or lifted. The events come from the window system, as a
  // real mouse's do (the scroller only follows those).
  void drag(int y0, int y1, bool lift = true) {
    QWindow *w = window.windowHandle();
    auto at = [this](int y) { return view->viewport()->mapTo(&window, QPoint(view->viewport()->width() / 2, y)); };
    QTest::mousePress(w, Qt::LeftButton, {}, at(y0));
    const int steps = 10;
    for (int i = 1; i <= steps; i++) {
      QTest::mouseMove(w, at(y0 + (y1 - y0) * i / steps), 20);
    }
    if (lift) lift_at(y1);
  }
  void lift_at(int y) {
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {},
                        view->viewport()->mapTo(&window, QPoint(view->viewport()->width() / 2, y)));
  }

  void settle() {
    QScroller *scroller = QScroller::scroller(view->viewport());
    EXPECT_TRUE(QTest::qWaitFor([scroller] { return scroller->state() == QScroller::Inactive; }, 5000));
  }

  QWidget window;
  QWidget *content;
  ScrollView *view;
};

TEST_F(ScrollViewTest, NoBarsAndContentAsWideAsTheView) {
  EXPECT_FALSE(view->verticalScrollBar()->isVisible());
  EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
  EXPECT_EQ(content->width(), view->viewport()->width());
}

TEST_F(ScrollViewTest, DraggedWithTheMouseAndTheWheel) {
  QTest::mouseMove(window.windowHandle(), {400, 300});
  QWheelEvent wheel(QPointF(400, 300), view->viewport()->mapToGlobal(QPoint(400, 300)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view->viewport(), &wheel);
  EXPECT_GT(value(), 0);

  view->verticalScrollBar()->setValue(0);
  drag(500, 300);
  settle();
  EXPECT_GT(value(), 0);
}

TEST_F(ScrollViewTest, TapsReachTheContent) {
  auto *btn = new QPushButton("tap", content);
  btn->setGeometry(100, 100, 300, 100);
  btn->show();
  QSignalSpy clicked(btn, &QPushButton::clicked);
  const QPoint at = btn->mapTo(&window, btn->rect().center());
  QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at);
  // The scroller holds the press for its delay, then hands it on.
  EXPECT_TRUE(waitUntil([&] { return btn->isDown(); }));
  QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ScrollViewTest, NoOvershootAtEitherEnd) {
  // Pulling down at the top: the content stays put while the finger is down.
  const int top = contentTop();
  drag(100, 500, false);
  EXPECT_EQ(value(), 0);
  EXPECT_EQ(contentTop(), top);
  lift_at(500);
  settle();
  EXPECT_EQ(contentTop(), top);

  // Pushing up at the bottom.
  view->verticalScrollBar()->setValue(maximum());
  const int bottom = contentTop();
  drag(500, 100, false);
  EXPECT_EQ(value(), maximum());
  EXPECT_EQ(contentTop(), bottom);
  lift_at(100);
  settle();
  EXPECT_EQ(value(), maximum());
  EXPECT_EQ(contentTop(), bottom);
}

TEST_F(ScrollViewTest, BackAtTheTopAfterHiding) {
  const struct {
    const char *name;
    std::function<void()> hide;
    std::function<void()> show;
  } cases[] = {
      {"view hidden", [this] { view->hide(); }, [this] { view->show(); }},
      {"window hidden", [this] { window.hide(); }, [this] { window.show(); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    view->verticalScrollBar()->setValue(1000);
    c.hide();
    c.show();
    EXPECT_EQ(value(), 0);
  }

  // Also when hidden in the middle of a flick.
  drag(550, 50);
  view->hide();
  QTest::qWait(200);
  view->show();
  EXPECT_EQ(value(), 0);
}

}  // namespace
