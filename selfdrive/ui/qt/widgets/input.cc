/*
 * Builds three modal dialogs on a shared base: text entry, a prompt with buttons, and a choice
 * from a list. The static helpers create a dialog on the heap and pass it to runModal, which runs
 * its event loop, takes the answer out and deletes it. The base sizes the dialog to the parent's
 * window before the loop starts and rejects it when the parent is hidden. Inside the dialogs,
 * buttons and keys end in accept, reject or done, and that result decides whether runModal reads
 * an answer or returns a default one.
 */
#include "selfdrive/ui/qt/widgets/input.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QShortcut>

#include "selfdrive/ui/qt/qt_window.h"
#include "selfdrive/ui/qt/widgets/resources.h"
#include "selfdrive/ui/qt/widgets/scrollview.h"

namespace {

// The static helpers build their dialog on the heap, not the stack: a parent
// destroyed during the modal loop deletes its child dialog, which must not
// be an object on the caller's stack. Afterwards there is nothing to read,
// and the caller gets the same answer as for a cancel.
template <typename Dialog, typename Result>
auto runModal(Dialog *dialog, Result result) -> decltype(result(dialog)) {
  // The guarded pointer turns null if the dialog is destroyed inside exec(), so the raw pointer
  // must not be used after the loop until the guard has been tested.
  QPointer<Dialog> guard(dialog);
  const bool accepted = dialog->exec() == QDialog::Accepted;
  if (!guard) return {};
  // The answer is taken by value before the delete, because it is read from the dialog's own
  // members. A cancel gives the type's default: false for a confirmation, a null string for a text
  // or a selection.
  auto value = accepted ? result(dialog) : decltype(result(dialog)){};
  delete dialog;
  return value;
}

}  // namespace

// QDialogBase

QDialogBase::QDialogBase(QWidget *parent) : QDialog(parent) {
  // Without a parent there is nothing beneath to watch (and the dialog opens
  // at the panel size).
  if (parent != nullptr) parent->installEventFilter(this);

  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  setWindowModality(Qt::ApplicationModal);

  // Style sheets reach down to child widgets, so these are the defaults for the buttons a subclass
  // adds. A sheet set on a nearer widget wins over them, as the Cancel button of InputDialog does
  // with its own font size.
  setStyleSheet(R"(
    * {
      outline: none;
      color: white;
      font-family: Inter;
    }
    QDialogBase {
      background-color: black;
    }
    QPushButton {
      height: 160;
      font-size: 55px;
      font-weight: 400;
      border-radius: 10px;
      color: white;
      background-color: #333333;
    }
    QPushButton:pressed {
      background-color: #444444;
    }
  )");
}

// Hiding the parent ends the dialog as a cancel. The event is then handed to the base class and
// not swallowed, so the parent still handles its own hide.
bool QDialogBase::eventFilter(QObject *o, QEvent *e) {
  if (o == parent() && e->type() == QEvent::Hide) {
    reject();
  }
  return QDialog::eventFilter(o, e);
}

// This is done on show and not in the constructor, because the subclasses create their buttons
// only after the base constructor has finished.
void QDialogBase::showEvent(QShowEvent *event) {
  // A dialog presses its default button on Return; none of these buttons may
  // be one (Return would otherwise press Cancel, the first in focus order).
  for (QPushButton *btn : findChildren<QPushButton *>()) {
    btn->setAutoDefault(false);
    btn->setDefault(false);
  }
  QDialog::showEvent(event);
}

// The size comes from the top-level window that holds the parent, not from the parent itself: a
// dialog opened from a small button still covers the whole window. A parent whose window is not
// visible is treated like no parent.
void QDialogBase::showOverParent() {
  QWidget *host = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  if (host != nullptr && host->isVisible()) {
    // A fixed size keeps a layout that asks for more room from growing the dialog past the window
    // beneath it.
    setFixedSize(host->size());
    move(host->geometry().topLeft());
    QDialog::show();
  } else {
    setMainWindow(this);
  }
}

// Placing comes first: QDialog::exec shows the dialog itself, but knows nothing of the parent
// window's size and position.
int QDialogBase::exec() {
  showOverParent();
  return QDialog::exec();
}

// InputDialog

InputDialog::InputDialog(const QString &title, QWidget *parent, const QString &subtitle, bool secret)
    : QDialogBase(parent) {
  initResources();

  main_layout = new QVBoxLayout(this);
  main_layout->setContentsMargins(50, 55, 50, 50);
  main_layout->setSpacing(0);

  // Title, subtitle and Cancel.
  auto *header_layout = new QHBoxLayout();
  auto *vlayout = new QVBoxLayout;
  header_layout->addLayout(vlayout);

  label = new QLabel(title, this);
  // setMessage() writes to this same label later, so messages are shown literally as well, with
  // any markup in them left as text.
  label->setTextFormat(Qt::PlainText);
  label->setStyleSheet("font-size: 90px; font-weight: bold;");
  // Room after the text's end for a last glyph that reaches past its
  // advance (the tail of a final Arabic ر ran 4 px past a title as wide as
  // its text, and was cut).
  label->setContentsMargins(layoutDirection() == Qt::RightToLeft ? QMargins(8, 0, 0, 0) : QMargins(0, 0, 8, 0));
  vlayout->addWidget(label, 1, Qt::AlignTop | Qt::AlignLeft);

  if (!subtitle.isEmpty()) {
    sublabel = new QLabel(subtitle, this);
    sublabel->setTextFormat(Qt::PlainText);
    sublabel->setStyleSheet("font-size: 55px; font-weight: light; color: #BDBDBD;");
    vlayout->addWidget(sublabel, 1, Qt::AlignTop | Qt::AlignLeft);
  }

  cancel_btn = new QPushButton(tr("Cancel"), this);
  cancel_btn->setFixedSize(386, 125);
  // The button takes no focus, so a tap on it does not move the cursor out of the text field; the
  // eye button follows the same rule.
  cancel_btn->setFocusPolicy(Qt::NoFocus);
  cancel_btn->setStyleSheet(R"(
    font-size: 48px;
    border-radius: 10px;
    color: #E4E4E4;
    background-color: #444444;
  )");
  header_layout->addWidget(cancel_btn, 0, Qt::AlignRight);
  // Slots run in the order they were connected, so the dialog is already rejected and hidden when
  // cancel() goes out. A parent being hidden calls reject() directly and does not emit cancel().
  QObject::connect(cancel_btn, &QPushButton::clicked, this, &InputDialog::reject);
  QObject::connect(cancel_btn, &QPushButton::clicked, this, &InputDialog::cancel);
  // Escape on a PC keyboard is the Cancel button.
  auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  QObject::connect(escape, &QShortcut::activated, cancel_btn, &QPushButton::click);

  main_layout->addLayout(header_layout);
  main_layout->addStretch(2);

  // Text field.
  QWidget *textbox_widget = new QWidget;
  textbox_widget->setObjectName("textbox");
  auto *textbox_layout = new QHBoxLayout(textbox_widget);
  textbox_layout->setContentsMargins(50, 0, 50, 0);
  textbox_widget->setStyleSheet(R"(
    #textbox {
      margin-left: 50px;
      margin-right: 50px;
      border-radius: 0;
      border-bottom: 3px solid #BDBDBD;
    }
    * {
      border: none;
      font-size: 80px;
      font-weight: light;
      background-color: transparent;
    }
  )");

  line = new QLineEdit();
  // The delay is in milliseconds: in password mode, a character just typed stays readable for 1.5
  // s before it is masked.
  line->setStyleSheet("lineedit-password-character: 8226; lineedit-password-mask-delay: 1500;");
  textbox_layout->addWidget(line, 1);
  // Return on a PC keyboard is the enter key.
  QObject::connect(line, &QLineEdit::returnPressed, this, &InputDialog::handleEnter);

  if (secret) {
    eye_btn = new QPushButton();
    eye_btn->setCheckable(true);
    eye_btn->setFixedSize(150, 120);
    eye_btn->setFocusPolicy(Qt::NoFocus);
    // Checked means hidden. The handler has to be connected before the toggle() below, since that
    // first toggle is what sets the icon and switches the field to password mode.
    QObject::connect(eye_btn, &QPushButton::toggled, [=](bool checked) {
      if (checked) {
        eye_btn->setIcon(QIcon(":/img_eye_closed.svg"));
        eye_btn->setIconSize(QSize(81, 54));
        line->setEchoMode(QLineEdit::Password);
      } else {
        eye_btn->setIcon(QIcon(":/img_eye_open.svg"));
        eye_btn->setIconSize(QSize(81, 44));
        line->setEchoMode(QLineEdit::Normal);
      }
    });
    eye_btn->toggle();  // starts hidden
    textbox_layout->addWidget(eye_btn);
  }

  main_layout->addWidget(textbox_widget, 0, Qt::AlignBottom);
  main_layout->addSpacing(25);

  k = new Keyboard(this);
  QObject::connect(k, &Keyboard::emitEnter, this, &InputDialog::handleEnter);
  QObject::connect(k, &Keyboard::emitBackspace, line, &QLineEdit::backspace);
  // At most one character of a key's text goes in: "ab" would insert "a", and an empty text
  // nothing. It lands at the cursor and replaces a selection if there is one.
  QObject::connect(k, &Keyboard::emitKey, line, [=](const QString &key) { line->insert(key.left(1)); });
  main_layout->addWidget(k, 2, Qt::AlignBottom);

  line->setFocus();
}

// The minimum length is not applied to the default text when the dialog opens, only when enter is
// pressed. A caller that tests the result with isEmpty() cannot tell a cancel from an accepted
// empty text.
QString InputDialog::getText(const QString &title, QWidget *parent, const QString &subtitle, bool secret, int minLength,
                             const QString &defaultText) {
  auto *d = new InputDialog(title, parent, subtitle, secret);
  d->line->setText(defaultText);
  d->setMinLength(minLength);
  return runModal(d, [](InputDialog *dialog) { return dialog->text(); });
}

QString InputDialog::text() { return line->text(); }

// Opens the dialog without waiting for an answer, which then arrives through emitText() or
// cancel(). This hides QWidget::show, which is not virtual: a call through a QWidget pointer would
// skip the placing.
void InputDialog::show() { showOverParent(); }

// QWidget::show goes through this virtual method, so the cursor is corrected whether the dialog
// was opened by exec() or by show(). The base call must come first, as it is what moves the focus.
void InputDialog::setVisible(bool visible) {
  QDialogBase::setVisible(visible);
  // Showing focuses the field as if tabbed into, which selects a default
  // text: the first key would replace it. Typing goes on at its end instead.
  if (visible) line->end(false);
}

// Return and the on-screen enter key both end here. With a minLength of 8, a text of 7 is refused
// and stays in the field for more typing, while -1 lets a length of 0 pass. On success done() runs
// before the signal, so receivers of emitText() find the dialog already closed with its result
// set.
void InputDialog::handleEnter() {
  if (line->text().length() >= minLength) {
    done(QDialog::Accepted);
    emit emitText(line->text());
  } else {
    setMessage(tr("Need at least %n character(s)!", "", minLength), false);
  }
}

// The message takes the place of the title, which is not kept anywhere and does not come back.
// Clearing the field is the default, so a caller that wants the typed text to stay has to pass
// false.
void InputDialog::setMessage(const QString &message, bool clearInputField) {
  label->setText(message);
  if (clearInputField) {
    line->setText("");
  }
}

void InputDialog::setMinLength(int length) { minLength = length; }

// ConfirmationDialog

ConfirmationDialog::ConfirmationDialog(const QString &prompt_text, const QString &confirm_text,
                                       const QString &cancel_text, const bool rich, QWidget *parent)
    : QDialogBase(parent) {
  QFrame *container = new QFrame(this);
  container->setStyleSheet(R"(
    QFrame {
      background-color: #1B1B1B;
      color: #C9C9C9;
    }
    #confirm_btn {
      background-color: #465BEA;
    }
    #confirm_btn:pressed {
      background-color: #3049F4;
    }
  )");
  auto *main_layout = new QVBoxLayout(container);
  main_layout->setContentsMargins(32, rich ? 32 : 120, 32, 32);

  // Only the rich form renders markup: other prompts may carry text from
  // outside (a user name, a server's message).
  QLabel *prompt = new QLabel(prompt_text, this);
  prompt->setTextFormat(rich ? Qt::RichText : Qt::PlainText);
  prompt->setWordWrap(true);
  prompt->setAlignment(rich ? Qt::AlignLeft : Qt::AlignHCenter);
  prompt->setStyleSheet(QString(rich ? "font-size: 42px; font-weight: light;" : "font-size: 70px; font-weight: bold;") +
                        " margin: 45px;");
  // Only the rich prompt scrolls; a plain one wraps and has to fit the box.
  if (rich) {
    main_layout->addWidget(new ScrollView(prompt, this), 1, Qt::AlignTop);
  } else {
    main_layout->addWidget(prompt, 1, Qt::AlignTop);
  }

  auto *btn_layout = new QHBoxLayout();
  btn_layout->setSpacing(30);
  main_layout->addLayout(btn_layout);

  // A button whose text is empty is not created, so the caller chooses the set of buttons by the
  // texts it passes.
  if (!cancel_text.isEmpty()) {
    auto *cancel_btn = new QPushButton(cancel_text);
    btn_layout->addWidget(cancel_btn);
    QObject::connect(cancel_btn, &QPushButton::clicked, this, &ConfirmationDialog::reject);
  }

  if (!confirm_text.isEmpty()) {
    auto *confirm_btn = new QPushButton(confirm_text);
    // The object name ties the button to the #confirm_btn rules in the container's style sheet;
    // without it the button would have the grey of the base class.
    confirm_btn->setObjectName("confirm_btn");
    btn_layout->addWidget(confirm_btn);
    QObject::connect(confirm_btn, &QPushButton::clicked, this, &ConfirmationDialog::accept);
  }

  auto *outer_layout = new QVBoxLayout(this);
  const int margin = rich ? 100 : 200;
  outer_layout->setContentsMargins(margin, margin, margin, margin);
  outer_layout->addWidget(container);
}

bool ConfirmationDialog::alert(const QString &prompt_text, QWidget *parent) {
  return runModal(new ConfirmationDialog(prompt_text, tr("Ok"), "", false, parent), [](auto *) { return true; });
}

// The lambda runs only after an accept, so true can only mean the confirm button; the other ways
// out give the default false.
bool ConfirmationDialog::confirm(const QString &prompt_text, const QString &confirm_text, QWidget *parent) {
  return runModal(new ConfirmationDialog(prompt_text, confirm_text, tr("Cancel"), false, parent),
                  [](auto *) { return true; });
}

bool ConfirmationDialog::rich(const QString &prompt_text, QWidget *parent) {
  return runModal(new ConfirmationDialog(prompt_text, tr("Ok"), "", true, parent), [](auto *) { return true; });
}

// MultiOptionDialog

MultiOptionDialog::MultiOptionDialog(const QString &prompt_text, const QStringList &l, const QString &current,
                                     QWidget *parent)
    : QDialogBase(parent) {
  QFrame *container = new QFrame(this);
  container->setStyleSheet(R"(
    QFrame {
      background-color: #1B1B1B;
    }
    #confirm_btn[enabled="false"] {
      background-color: #2B2B2B;
    }
    #confirm_btn:enabled {
      background-color: #465BEA;
    }
    #confirm_btn:enabled:pressed {
      background-color: #3049F4;
    }
  )");

  auto *main_layout = new QVBoxLayout(container);
  main_layout->setContentsMargins(55, 50, 55, 50);

  QLabel *title = new QLabel(prompt_text, this);
  title->setTextFormat(Qt::PlainText);
  title->setStyleSheet("font-size: 70px; font-weight: 500;");
  main_layout->addWidget(title, 0, Qt::AlignLeft | Qt::AlignTop);
  main_layout->addSpacing(25);

  QWidget *listWidget = new QWidget(this);
  auto *listLayout = new QVBoxLayout(listWidget);
  listLayout->setSpacing(20);
  listWidget->setStyleSheet(R"(
    QPushButton {
      height: 135;
      padding: 0px 50px;
      text-align: left;
      font-size: 55px;
      font-weight: 300;
      border-radius: 10px;
      background-color: #4F4F4F;
    }
    QPushButton:checked {
      background-color: #465BEA;
    }
  )");

  auto *group = new QButtonGroup(listWidget);
  group->setExclusive(true);

  // Created ahead of the list because the option handlers below copy this pointer when they are
  // connected. It starts disabled, as nothing has been chosen yet.
  QPushButton *confirm_btn = new QPushButton(tr("Select"));
  confirm_btn->setObjectName("confirm_btn");
  confirm_btn->setEnabled(false);

  for (const QString &s : l) {
    // A single "&" on a button would be taken as a shortcut marker.
    auto *option = new QPushButton(QString(s).replace("&", "&&"));
    option->setCheckable(true);
    // Set before the handler is connected, so marking the current option does not count as a
    // choice and selection stays empty. If current is not in the list, no option starts checked.
    option->setChecked(s == current);
    // The group is exclusive, so one tap runs this for two buttons, and only the newly checked one
    // writes selection. With current "A", tapping "B" leaves selection at "B" and enables Select;
    // going back to "A" makes the two equal and disables it again. The handler keeps s as given,
    // so "X&Y" is returned without the doubled "&" of the button.
    QObject::connect(option, &QPushButton::toggled, [=](bool checked) {
      if (checked) selection = s;
      confirm_btn->setEnabled(selection != current);
    });
    group->addButton(option);
    listLayout->addWidget(option);
  }
  // The stretch takes up the spare height, so a short list stays together at the top.
  listLayout->addStretch(1);

  ScrollView *scroll_view = new ScrollView(listWidget, this);
  scroll_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  main_layout->addWidget(scroll_view);
  main_layout->addSpacing(35);

  auto *blayout = new QHBoxLayout;
  main_layout->addLayout(blayout);
  blayout->setSpacing(50);

  QPushButton *cancel_btn = new QPushButton(tr("Cancel"));
  QObject::connect(cancel_btn, &QPushButton::clicked, this, &MultiOptionDialog::reject);
  QObject::connect(confirm_btn, &QPushButton::clicked, this, &MultiOptionDialog::accept);
  blayout->addWidget(cancel_btn);
  blayout->addWidget(confirm_btn);

  auto *outer_layout = new QVBoxLayout(this);
  outer_layout->setContentsMargins(50, 50, 50, 50);
  outer_layout->addWidget(container);
}

// A tap alone does not decide: choosing an option and then pressing Cancel gives an empty string,
// because selection is read only after Select.
QString MultiOptionDialog::getSelection(const QString &prompt_text, const QStringList &l, const QString &current,
                                        QWidget *parent) {
  return runModal(new MultiOptionDialog(prompt_text, l, current, parent),
                  [](MultiOptionDialog *dialog) { return dialog->selection; });
}
