/*
 * Wraps one content widget in a scroll area that is moved by dragging. The constructor puts a
 * QScroller on the viewport; hideEvent asks for that same scroller again, since Qt keeps one per
 * target, stops it and rewinds the page.
 */
#include "selfdrive/ui/qt/widgets/scrollview.h"

#include <QScrollBar>
#include <QScroller>

namespace {

const char *SCROLL_BAR_STYLE = R"(
    QScrollBar:vertical {
      border: none;
      background: transparent;
      width: 10px;
      margin: 0;
    }
    QScrollBar::handle:vertical {
      min-height: 0px;
      border-radius: 5px;
      background-color: white;
    }
    QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
      height: 0px;
    }
    QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {
      background: none;
    }
)";

}  // namespace

ScrollView::ScrollView(QWidget *w, QWidget *parent) : QScrollArea(parent) {
  setWidget(w);
  setWidgetResizable(true);
  // Off only hides the bars: they still hold the range and position, which hideEvent sets through
  // the vertical one.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setStyleSheet("background-color: transparent;");
  verticalScrollBar()->setStyleSheet(SCROLL_BAR_STYLE);
  horizontalScrollBar()->setStyleSheet(SCROLL_BAR_STYLE);

  // Touches reach the widgets as synthesised left-button presses, so the
  // left-button gesture serves the finger and the PC mouse alike.
  QScroller *scroller = QScroller::scroller(viewport());
  QScrollerProperties sp = scroller->scrollerProperties();
  sp.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                     QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
  sp.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                     QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
  // In seconds: a press is held back for 10 ms to see whether a drag begins before the content
  // gets it.
  sp.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.01);
  scroller->grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
  // sp is a copy, so the metrics set above take effect only here.
  scroller->setScrollerProperties(sp);
}

void ScrollView::hideEvent(QHideEvent *e) {
  // A flick still running would carry the content away from the top again.
  QScroller::scroller(viewport())->stop();
  verticalScrollBar()->setValue(0);
  QScrollArea::hideEvent(e);
}
