#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTranslator>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "tools/demo/camera_feed.h"
#include "tools/demo/device_params.h"
#include "tools/demo/feed_publisher.h"
#include "tools/demo/offroad_params.h"
#include "tools/gallery/screens.h"

class UIState;

// Runs the event loop for a while, so queued signals and paints get done.
void pump(int ms);

// What the display shows in r (the whole window of `over` when r is empty),
// as the picture of a screen. The picture taken, the capture hook (when one
// is set) looks over the widgets while they are still there.
QImage capture(QWidget *over, const QRect &r = {});
void setCaptureHook(std::function<void()> hook);

// Whether screens are pictured (the default). Without pictures (the
// text-fit check without sheets) each screen is staged as before and the
// capture hook runs at the same moment, but nothing is painted until then,
// nothing waits for what only the pixels show (camera frames, animations, a
// typed secret's mask) and capture() returns a null image.
void setPictures(bool on);
bool pictures();
// A wait for what the picture shows: the event loop for ms with pictures;
// without them only what is already posted (layouts, queued calls).
void settle(int ms);
// Shows a screen's window; without pictures it paints only when checked.
void showScreen(QWidget *window);
// Calls f from inside the event loop of the modal dialog once one is open
// (nullptr when none opens within 10 s): a dialog's exec() returns only
// when it is closed.
void whenDialogOpens(QObject *context, std::function<void(QWidget *dialog)> f);

// A text as the interface shows it in the gallery's language, for finding
// the button that shows it.
QString shownText(const char *context, const char *source);

// Panel sizes given as WxH (200 to 4000 pixels each way); none given: both
// of the device's panels. False with the text it refused in *bad.
bool parsePanelSizes(const QStringList &texts, std::vector<QSize> *sizes, QString *bad);

// Renders the interface at moments of the demo drive. It plays the rest of
// the device in-process: the drive's messages on the bus, its road and
// driver pictures from a camera server, and the parameters a parked car
// has; and it drives the interface's update ticks itself, so a screen
// depends only on the script and never on how fast this machine is.
//
// Needs a display with OpenGL (an Xvfb works) and a private bus prefix and
// parameter store (LANVIK_PREFIX, LANVIK_PARAMS_DIR). Create it before
// anything calls uiState(): its publishers must exist before the interface
// subscribes.
class Gallery {
 public:
  // In the language of a languages.json code (its translation installed,
  // its locale and writing direction the application's).
  explicit Gallery(const QString &language = "main_en");
  ~Gallery();
  // The language of the screens rendered from now on.
  void setLanguage(const QString &language);
  // The screen as the user would see it, at the given window size.
  QImage render(const Screen &screen, QSize size);

 private:
  // Publishes the drive's state, optionally with camera frames, and runs
  // one interface tick and the events it causes.
  void step(const DemoDrive &drive, const FeedOptions &opt, bool frames);
  // Sends frames until every visible camera view has shown some, and the
  // paints they cause are done.
  void settle_cameras(QWidget *top, const DemoDrive &drive, const FeedOptions &opt);
  // The window's pixels as the display shows them.
  QImage grab(QWidget *top);
  // The dialog that the visible button showing `button` opens, over `top`.
  QImage render_dialog(QWidget *top, const QString &button);
  // A screen of the controls page: the page, or one of its dialogs over it.
  QImage render_controls(const Screen &screen, QSize size);

  QTranslator translator_;
  FeedPublisher publisher_;
  CameraFeed camera_;
  OffroadParams offroad_;
  DeviceParams device_;
  uint32_t road_frame_ = 0, driver_frame_ = 0;
};
