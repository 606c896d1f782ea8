#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <utility>

#include "selfdrive/ui/qt/widgets/keyboard.h"

// Calls `open`, which opens a modal dialog, once the event being delivered
// now is done. A click inside a scroll view may be its flick handler's
// replay of a press and release that came within the press delay; a dialog
// whose loop ran inside that replay would leave every scroller ignoring
// drags until it closed. Dropped when `context` goes first.
template <typename F>
void openAfterClick(QObject *context, F &&open) {
  QMetaObject::invokeMethod(context, std::forward<F>(open), Qt::QueuedConnection);
}

// Clicks `b` and runs what the click queued before returning (the dialog it
// asks for, with its loop): for tools and tests that drive a screen step by
// step.
inline void clickThrough(QAbstractButton *b) {
  b->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// Base of the full-screen modal dialogs. A dialog covers the window it was
// opened from (the panel size when there is none), has no frame and blocks
// the rest of the application; it closes as cancelled when its parent is
// hidden, by Escape, and by the window manager's close.
class QDialogBase : public QDialog {
  Q_OBJECT

 protected:
  explicit QDialogBase(QWidget *parent);
  bool eventFilter(QObject *o, QEvent *e) override;
  void showEvent(QShowEvent *event) override;
  // Places the dialog over its parent's window and shows it.
  void showOverParent();

 public slots:
  int exec() override;
};

// Text entry with the on-screen keyboard (the PC keyboard types too).
class InputDialog : public QDialogBase {
  Q_OBJECT

 public:
  explicit InputDialog(const QString &title, QWidget *parent, const QString &subtitle = "", bool secret = false);
  // The accepted text, or a null string when cancelled (or when the parent
  // went away meanwhile). A minLength of -1 accepts an empty text.
  static QString getText(const QString &title, QWidget *parent, const QString &subtitle = "", bool secret = false,
                         int minLength = -1, const QString &defaultText = "");
  QString text();
  void setMessage(const QString &message, bool clearInputField = true);
  void setMinLength(int length);
  void show();
  void setVisible(bool visible) override;

 private:
  int minLength = -1;
  QLineEdit *line;
  Keyboard *k;
  QLabel *label;
  QLabel *sublabel = nullptr;
  QVBoxLayout *main_layout;
  QPushButton *eye_btn = nullptr;
  QPushButton *cancel_btn;

 private slots:
  void handleEnter();

 signals:
  void cancel();
  void emitText(const QString &text);
};

// A message with one or two buttons. The prompt is plain text except in the
// rich form, which renders markup in a scrollable, left-aligned box.
class ConfirmationDialog : public QDialogBase {
  Q_OBJECT

 public:
  explicit ConfirmationDialog(const QString &prompt_text, const QString &confirm_text, const QString &cancel_text,
                              const bool rich, QWidget *parent);
  // Each returns true only when the confirm (or Ok) button was pressed.
  static bool alert(const QString &prompt_text, QWidget *parent);
  static bool confirm(const QString &prompt_text, const QString &confirm_text, QWidget *parent);
  static bool rich(const QString &prompt_text, QWidget *parent);
};

// A single choice from a list. Select is enabled only while an option other
// than the current one is checked.
class MultiOptionDialog : public QDialogBase {
  Q_OBJECT

 public:
  explicit MultiOptionDialog(const QString &prompt_text, const QStringList &l, const QString &current, QWidget *parent);
  // The chosen option when accepted, else an empty string.
  static QString getSelection(const QString &prompt_text, const QStringList &l, const QString &current,
                              QWidget *parent);
  QString selection;
};
