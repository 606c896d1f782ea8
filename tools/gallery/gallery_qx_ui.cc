/*
 * Pictures a settings panel, the region dialog over it, or the SSH rows on a page of their own.
 * For all but the SSH rows, the parameter store is filled first, then a real main window is built,
 * its settings opened and the wanted panel selected before the shot. The SSH page skips that
 * window and writes its own parameters. Both paths work on the process-wide store and run under
 * the application's translators, so the order of writing, building and shooting decides what is
 * seen.
 */
#include "tools/gallery/gallery_qx_ui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>

#include "common/params.h"
#include "selfdrive/ui/core/translation.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/offroad/settings.h"
#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "selfdrive/ui/qt/widgets/ssh_keys.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "selfdrive/ui/qt/window.h"
#include "system/hardware/dovra/hardware.h"
#include "system/hardware/pc/hardware_pc.h"
#include "tools/gallery/gallery.h"

namespace {

// What the screen's window (and any dialog over it) shows.
QImage shoot(QWidget *window) {
  settle(150);
  // The area is given in display coordinates, so a dialog lying over the window is pictured with
  // it.
  return capture(window, window->frameGeometry());
}

// The store as each screen shows it.
void prepare(const Screen &screen) {
  // Each key is written or removed on every call, so a value from an earlier screen can't carry
  // over.
  Params params;
  for (const char *key : {"HasAcceptedTerms", "CompletedTrainingVersion"}) params.put(key, "1");
  params.put("qx_ui_brightness", "0");
  params.remove("qx_ui_display_mode");
  params.putBool("qx_ui_speed", true);
  params.putBool("qx_ui_rainbow", true);
  params.putBool("qx_toyota_cruise_override", true);
  params.put("qx_toyota_cruise_override_speed", "32");
  params.putBool("qx_toyota_sng", true);
  params.putBool("qx_mapd", true);
  params.putBool("SpeedLimitControl", true);
  const std::string name = screen.name;
  // Just "settings_qx_maps" is staged without a region; any other name gets Canada.
  const bool region = name != "settings_qx_maps";
  params.putBool("OsmLocal", region);
  params.put("OsmLocationTitle", region ? "Canada" : "");
  params.put("OsmLocationName", region ? "canada" : "");
}

QImage render_ssh(QSize size) {
  Params params;
  HardwarePC *pc = HardwareDovra::pc();
  auto page = std::make_unique<QWidget>();
  page->setFixedSize(size);
  // As in the settings window: white Inter text at 50 px on black.
  page->setStyleSheet(
      "* { font-family: Inter; color: white; font-size: 50px; } QWidget#ssh_page { background: black; }");
  // Must match the #ssh_page selector above, or the black background isn't applied.
  page->setObjectName("ssh_page");
  page->setAttribute(Qt::WA_StyledBackground);
  auto *layout = new QVBoxLayout(page.get());
  layout->setContentsMargins(50, 25, 50, 25);
  // Built in each state: the rows read the switch and the store when made.
  for (bool added : {false, true}) {
    // The switch and keys are set before this pass's rows are made: first off without keys, then
    // on with them.
    if (pc) pc->set_ssh_enabled(added);
    if (added) {
      params.put("GithubUsername", "octo-cat");
      params.put("GithubSshKeys", "ssh-ed25519 AAAA gallery");
    } else {
      params.remove("GithubUsername");
      params.remove("GithubSshKeys");
    }
    auto *heading = new QLabel(added ? "SSH on, a user's keys added:" : "SSH off, no keys:");
    heading->setStyleSheet("font-size: 35px; color: #aaaaaa; margin-top: 30px;");
    layout->addWidget(heading);
    auto *list = new ListWidget;
    list->addItem(new SshToggle);
    list->addItem(new SshControl);
    layout->addWidget(list);
  }
  layout->addStretch();
  page->move(0, 0);
  showScreen(page.get());
  settle(500);  // the switch's knob travels to its place
  QImage image = shoot(page.get());
  // With the picture taken, the user, keys and switch are cleared for whatever is rendered next.
  params.remove("GithubUsername");
  params.remove("GithubSshKeys");
  if (pc) pc->set_ssh_enabled(false);
  return image;
}

}  // namespace

bool is_qx_ui_screen(const Screen &screen) {
  return screen.action == Screen::QX_PANEL || screen.action == Screen::QX_PANEL_END ||
         screen.action == Screen::QX_REGION_DIALOG || screen.action == Screen::SSH_KEYS;
}

QImage render_qx_ui(const Screen &screen, QSize size) {
  loadFonts();
  // Over the gallery's language: the screens in German are in German.
  QTranslator translator;
  // The length test comes first because a two-letter name would wrap size() - 3 to a huge offset
  // and make substr throw; "x_de" passes and yields "_de".
  const bool german = std::string(screen.name).size() > 3 &&
                      std::string(screen.name).substr(std::string(screen.name).size() - 3) == "_de";
  // Qt searches the newest translator first. On the early returns its destructor uninstalls it.
  if (german && loadTranslation(translator, "main_de")) QCoreApplication::installTranslator(&translator);
  // Stops the text cursor blinking, so pictures don't depend on the moment they are taken.
  QApplication::setCursorFlashTime(0);
  if (screen.action == Screen::SSH_KEYS) return render_ssh(size);

  prepare(screen);
  auto window = std::make_unique<MainWindow>();
  window->setFixedSize(size);
  window->move(0, 0);
  showScreen(window.get());
  // A direct call finishes each update before the next line runs.
  for (int i = 0; i < 3; i++) QMetaObject::invokeMethod(uiState(), "update", Qt::DirectConnection);
  emit window->home()->openSettings();
  settle(100);
  SettingsWindow *settings = window->settings();
  settings->setCurrentPanel(screen.step);
  settle(200);
  QWidget *panel = settings->panel(screen.step);
  // A scroll area's content sits in its viewport, hence two parents up; anything else there casts
  // to null and isn't scrolled.
  auto *scroll = panel ? qobject_cast<QScrollArea *>(panel->parentWidget()->parentWidget()) : nullptr;
  if (scroll && screen.action == Screen::QX_PANEL_END) {
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    settle(100);
  }
  if (screen.action != Screen::QX_REGION_DIALOG) return shoot(window.get());

  // The dialog runs its own loop: pictured and closed from inside it.
  QImage image;
  // Must be set up before the click, which may not return until the dialog closes.
  whenDialogOpens(window.get(), [&](QWidget *dialog) {
    if (!dialog) {
      fprintf(stderr, "screen_gallery: %s opened no dialog\n", screen.name);
      return;
    }
    settle(300);
    image = shoot(window.get());
    dialog->close();
  });
  for (QPushButton *b : panel->findChildren<QPushButton *>()) {
    // Compared with the translated label, so the button is found in German too.
    if (b->isVisible() && b->text() == shownText("QXMapsPanel", "SELECT")) {
      clickThrough(b);
      break;
    }
  }
  settle(50);
  QCoreApplication::removeTranslator(&translator);
  return image;
}
