#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class ParamControl;
class ScrollView;

// Every kind of settings row and every dialog on one scrolling page, for
// trying them out on a PC and for the screen gallery: steppers, labels,
// buttons and switches in each state, a confirming switch on
// ExperimentalMode, a described and a hidden row, and a button per dialog.
// Bound rows use the default parameter store (LANVIK_PARAMS_DIR).
class ControlsPage : public QWidget {
  Q_OBJECT

 public:
  explicit ControlsPage(QWidget *parent = nullptr);

  // The dialogs by screen name (dialog_alert, keyboard_upper, ...; the part
  // after "dialog_" alone works too): what each screen's button opens.
  static const QStringList SCREENS;
  static bool isScreen(const QString &name);
  // Opens the dialog of that screen as its button (or, for "enable", the
  // ExperimentalMode switch) does; returns when the dialog is closed.
  void open(const QString &screen);
  // Puts an open dialog into the state its screen shows, the way a user
  // would: typing on the on-screen keyboard, switching its page, checking
  // another option.
  static void stage(const QString &screen, QWidget *dialog);

  ScrollView *scroll;

 signals:
  // One line per closed dialog: `getText: "abc"`, `confirm: true`, ...
  void result(const QString &line);

 private:
  ParamControl *experimental;
};
