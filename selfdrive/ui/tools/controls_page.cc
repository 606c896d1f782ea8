/*
 * Builds a scrolling page of settings rows and runs the dialogs its buttons open. The constructor
 * lays out the rows and connects each dialog button to open(), which maps a screen name to a
 * dialog, waits in it until it closes, then emits one result line. Because open() is still waiting
 * while a dialog is up, stage() has to be called from an event that runs meanwhile, such as a
 * timer, with the dialog passed in. The screen names tie SCREENS, dialogOf(), open() and stage()
 * together, so a new screen has to be considered in each of them.
 */
#include "selfdrive/ui/tools/controls_page.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "selfdrive/ui/qt/widgets/scrollview.h"
#include "selfdrive/ui/qt/widgets/util.h"

namespace {

QString quoted(const QString &s) {
  QString q = s;
  // Backslashes are doubled first: the other order would also double the ones added in front of
  // the quotes. The text a"b comes out as "a\"b".
  q.replace("\\", "\\\\").replace("\"", "\\\"");
  return "\"" + q + "\"";
}

// Taps the visible button with exactly that text.
bool tapButton(QWidget *top, const QString &text) {
  for (QPushButton *b : top->findChildren<QPushButton *>()) {
    // findChildren() also returns buttons on hidden pages, so the visibility check keeps a tap on
    // what the user could reach.
    if (b->isVisible() && b->text() == text) {
      clickThrough(b);
      return true;
    }
  }
  // The callers in this file ignore this result, so a character without a visible key is simply
  // skipped.
  return false;
}

// Types lower-case letters and spaces on the on-screen keyboard.
void typeKeys(QWidget *dialog, const QString &text) {
  // The space key's label is two spaces, so a single space is translated before the lookup.
  for (QChar c : text) tapButton(dialog, c == ' ' ? QString("  ") : QString(c));
}

QString boolText(bool b) { return b ? "true" : "false"; }

// The dialog a screen shows: the screen name without its "dialog_" prefix,
// and the keyboard pages are pages of the plain input dialog.
QString dialogOf(const QString &screen) {
  // For example, "dialog_options_changed" loses its prefix and becomes "options", and
  // "keyboard_upper" becomes "input". "input_short" and "input_secret" pass through unchanged,
  // because open() tells them apart itself.
  QString name = screen;
  if (name.startsWith("dialog_")) name = name.mid(7);
  if (name.startsWith("keyboard_")) return "input";
  if (name == "options_changed") return "options";
  return name;
}

}  // namespace

// A name added here also needs a branch in open() after dialogOf() has mapped it; otherwise open()
// returns at once, with no dialog and no result line.
const QStringList ControlsPage::SCREENS = {
    "dialog_alert",           "dialog_confirm",      "dialog_enable",      "dialog_rich",
    "dialog_input",           "dialog_input_secret", "dialog_input_short", "dialog_options",
    "dialog_options_changed", "keyboard_upper",      "keyboard_numbers",   "keyboard_symbols",
};

bool ControlsPage::isScreen(const QString &name) {
  // The second test accepts the short form: "alert" is found as "dialog_alert". Keyboard screens
  // have no such prefix and need their full name.
  return SCREENS.contains(name) || SCREENS.contains("dialog_" + name);
}

ControlsPage::ControlsPage(QWidget *parent) : QWidget(parent) {
  // As the settings window: white 50 px text on black (painted by a styled
  // child that holds the list).
  setStyleSheet(R"(
    * { color: white; font-size: 50px; font-family: Inter; outline: none; }
    #background { background-color: black; }
  )");
  QWidget *background = new QWidget(this);
  // The #background rule of the style sheet above selects the widget by this name.
  background->setObjectName("background");
  background->setAttribute(Qt::WA_StyledBackground);

  ListWidget *list = new ListWidget(this);
  list->setContentsMargins(50, 25, 50, 25);
  list->setSpacing(25);

  // Steppers.
  list->addItem(new ParamSpinBoxControl("qx_auto_shutdown_in", tr("Auto Shutdown"),
                                        tr("Power the device off this long after the car is turned off."), "", 0, 600,
                                        5, tr(" mins"), "", this));
  list->addItem(new ParamSpinBoxControl("qx_lateral_tune", tr("Lateral Tune"), tr("The steering controller to use."),
                                        "", 0, 3, 1, "", tr("DEFAULT"), this));
  list->addItem(new ParamDoubleSpinBoxControl("qx_lc_auto_delay", tr("Auto Lane Change Delay"),
                                              tr("How long the blinker is on before the lane change starts."), "", 0,
                                              10, 0.1, tr(" secs"), "", this));

  // Read-only values, short and too long for the row.
  list->addItem(new LabelControl(tr("Software"), "0.9.4", "", this));
  list->addItem(new LabelControl(tr("Serial Number"),
                                 "0123456789abcdef-0123456789abcdef-0123456789abcdef-0123456789abcdef-0123456789abcdef",
                                 "", this));

  // Buttons and switches in each state.
  list->addItem(new ButtonControl(tr("Reset Calibration"), tr("RESET"), "", this));
  ButtonControl *disabled_btn = new ButtonControl(tr("Uninstall"), tr("UNINSTALL"), "", this);
  disabled_btn->setEnabled(false);
  list->addItem(disabled_btn);
  // These switches take their state from the bool argument and name no parameter, unlike the
  // ParamControl further down.
  list->addItem(new ToggleControl(tr("Switch Off"), "", "", false, this));
  list->addItem(new ToggleControl(tr("Switch On"), "", "", true, this));
  ToggleControl *disabled_off = new ToggleControl(tr("Switch Off, Disabled"), "", "", false, this);
  disabled_off->setEnabled(false);
  list->addItem(disabled_off);
  ToggleControl *disabled_on = new ToggleControl(tr("Switch On, Disabled"), "", "", true, this);
  disabled_on->setEnabled(false);
  list->addItem(disabled_on);

  // A switch that asks before it turns on, once ever.
  experimental = new ParamControl("ExperimentalMode", tr("Experimental Mode"),
                                  tr("Try driving features that are still being developed. They may behave "
                                     "unexpectedly: stay alert and keep your hands on the wheel."),
                                  assetPath("img_experimental.svg"), this);
  // The row is kept in a member because open("enable") looks up the Toggle inside it and taps
  // that.
  experimental->setConfirmation(true, true);
  list->addItem(experimental);

  LabelControl *described = new LabelControl(
      tr("Described Row"), "", tr("Tap a row's title to open and close its description, like this one."), this);
  // Opened here so that the description shows without a tap.
  described->showDescription();
  list->addItem(described);
  LabelControl *hidden = new LabelControl(tr("Hidden Row"), "", "", this);
  // Qt keeps an explicitly hidden child hidden when its parent is shown; without this call the row
  // would appear along with the page.
  hidden->setVisible(false);
  list->addItem(hidden);
  list->addItem(horizontal_line());

  // A button per dialog.
  const struct {
    QString title, text, screen;
  } buttons[] = {
      {tr("Alert"), tr("SHOW"), "dialog_alert"},           {tr("Reboot"), tr("REBOOT"), "dialog_confirm"},
      {tr("Release Notes"), tr("VIEW"), "dialog_rich"},    {tr("Name"), tr("EDIT"), "dialog_input"},
      {tr("Password"), tr("EDIT"), "dialog_input_secret"}, {tr("Language"), tr("CHANGE"), "dialog_options"},
  };
  for (const auto &b : buttons) {
    ButtonControl *row = new ButtonControl(b.title, b.text, "", this);
    // The handler outlives the local array, so it captures its own copy of the name, and only that
    // string instead of the whole entry.
    const QString screen = b.screen;
    connect(row, &ButtonControl::clicked, this, [=] { open(screen); });
    list->addItem(row);
  }

  // The list has to be in the scroll area before its background fill is turned off below, since
  // QScrollArea turns the fill on when it is given its widget.
  scroll = new ScrollView(list, background);
  scroll->setFrameShape(QFrame::NoFrame);
  // QScrollArea makes its widget fill its background with the palette's
  // window colour, which a style sheet does not reach: grey, not black.
  list->setAutoFillBackground(false);
  QVBoxLayout *background_layout = new QVBoxLayout(background);
  // Without margins here and in the outer layout, the black background reaches the edges of the
  // page.
  background_layout->setMargin(0);
  background_layout->addWidget(scroll);
  QVBoxLayout *layout = new QVBoxLayout(this);
  layout->setMargin(0);
  layout->addWidget(background);
}

// Each branch emits after its dialog has closed and before open() returns, so a directly connected
// listener has handled the line by the time the caller goes on, for instance to quit.
void ControlsPage::open(const QString &screen) {
  const QString dialog = dialogOf(screen);
  if (dialog == "alert") {
    emit result("alert: " + boolText(ConfirmationDialog::alert(
                                tr("The device could not reach the server. Check the network and try again."), this)));
  } else if (dialog == "confirm") {
    emit result("confirm: " +
                boolText(ConfirmationDialog::confirm(tr("Are you sure you want to reboot?"), tr("Reboot"), this)));
  } else if (dialog == "rich") {
    const QString notes =
        tr("<h2>Release notes</h2>"
           "<p>This version brings:</p>"
           "<ul>"
           "<li>Steppers for the shutdown timer, the steering controller and the lane change delay.</li>"
           "<li>Switches that ask before they turn on a feature still in development.</li>"
           "<li>An on-screen keyboard with upper case, numbers and symbols.</li>"
           "<li>Lists that scroll with a finger, and dialogs over the whole screen.</li>"
           "</ul>"
           "<p>Settings are stored at once and are read by the other processes when they change. "
           "Turning a feature off never asks for a confirmation.</p>"
           "<p>Known limits: the dialogs cover the window they were opened from; "
           "the keyboard has no key repeat except for backspace.</p>");
    emit result("rich: " + boolText(ConfirmationDialog::rich(notes, this)));
  } else if (dialog == "input" || dialog == "input_short") {
    // "input_short" opens the very same dialog as "input"; the two differ only in what stage()
    // types.
    const QString text = InputDialog::getText(tr("Enter a name"), this, tr("At least 3 characters"), false, 3);
    // A null string is kept apart from an empty one: the first prints null, the second "". A typed
    // word null is printed in quotes, so it can't be confused with the first.
    emit result("getText: " + (text.isNull() ? QString("null") : quoted(text)));
  } else if (dialog == "input_secret") {
    // What is typed here stands for a password: only its length is told.
    const QString text = InputDialog::getText(tr("Enter a password"), this, "", true, 3);
    // Typing "hunter" gives: getText: (secret, 6 characters).
    emit result("getText: " + (text.isNull() ? QString("null") : QString("(secret, %1 characters)").arg(text.size())));
  } else if (dialog == "options") {
    const QMap<QString, QString> langs = getSupportedLanguages();
    // The map goes from language name to code, so the stored code is looked up backwards. An unset
    // or unknown code selects "English".
    const QString current = langs.key(QString::fromStdString(Params().get("LanguageSetting")), "English");
    const QString choice = MultiOptionDialog::getSelection(tr("Select a language"), langs.keys(), current, this);
    // The choice is only reported; LanguageSetting is not written here.
    emit result("getSelection: " + quoted(choice));
  } else if (dialog == "enable") {
    // What a tap on the switch does: the dialog when it is off, asks, and
    // was never confirmed.
    Toggle *t = experimental->findChild<Toggle *>();
    const QPoint c = t->rect().center();
    // The release is sent without a press, as it alone flips the switch.
    QMouseEvent release(QEvent::MouseButtonRelease, c, t->mapToGlobal(c), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(t, &release);
    // The confirmation opens once the tap has been delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // The confirmation runs inside the delivery above, so the parameter is read after it has
    // closed. The line tells what is stored, not which button was pressed.
    emit result("ExperimentalMode: " + quoted(QString::fromStdString(Params().get("ExperimentalMode"))));
  }
}

// Only the prefix is removed, without dialogOf(), since that would merge screens that need
// different steps, such as "options" and "options_changed". Names without a branch, such as
// "alert", keep the dialog as it opened.
void ControlsPage::stage(const QString &screen, QWidget *dialog) {
  const QString name = screen.startsWith("dialog_") ? screen.mid(7) : screen;
  if (name == "input") {
    typeKeys(dialog, "jane doe");
  } else if (name == "input_secret") {
    typeKeys(dialog, "hunter");
  } else if (name == "input_short") {
    // Two characters are one short of the 3 that open() asks for, so the arrow key is tapped on
    // too short a text.
    typeKeys(dialog, "ab");
    tapButton(dialog, "→");
  } else if (name == "options_changed") {
    tapButton(dialog, "Deutsch");
  } else if (name == "keyboard_upper") {
    tapButton(dialog, "↑");
  } else if (name == "keyboard_numbers") {
    tapButton(dialog, "123");
  } else if (name == "keyboard_symbols") {
    // The order matters: tapButton() finds only visible keys, and "#+=" is reached through the
    // numbers page.
    tapButton(dialog, "123");
    tapButton(dialog, "#+=");
  }
}
