/*
 * Draws a paged touch keyboard and reports what is typed through signals. Each table of labels
 * becomes a KeyboardLayout page; its keys turn touches into button clicks, which a button group
 * passes to Keyboard::handleButton. That slot knows a key only by its label: labels in
 * CONTROL_BUTTONS switch the page or emit enter or backspace, and other labels are emitted as
 * text. A new control key therefore needs an entry in that list as well as a branch in the slot.
 */
#include "selfdrive/ui/qt/widgets/keyboard.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QVBoxLayout>

const QString BACKSPACE_KEY = "⌫";
const QString ENTER_KEY = "→";

// Has to stay below ENTER_KEY, as these globals are initialised in the order they are written. In
// the bottom row the stretches are 1, 5, 1 and 2, so the space key, labelled with two spaces, gets
// about five ninths of the width.
const QMap<QString, int> KEY_STRETCH = {{"  ", 5}, {ENTER_KEY, 2}};

const QStringList CONTROL_BUTTONS = {"↑", "↓", "ABC", "#+=", "123", BACKSPACE_KEY, ENTER_KEY};

namespace {

const std::vector<QVector<QString>> LOWERCASE = {
    {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"},
    {"a", "s", "d", "f", "g", "h", "j", "k", "l"},
    {"↑", "z", "x", "c", "v", "b", "n", "m", BACKSPACE_KEY},
    {"123", "  ", ".", ENTER_KEY},
};

const std::vector<QVector<QString>> UPPERCASE = {
    {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P"},
    {"A", "S", "D", "F", "G", "H", "J", "K", "L"},
    {"↓", "Z", "X", "C", "V", "B", "N", "M", BACKSPACE_KEY},
    {"123", "  ", ".", ENTER_KEY},
};

// "&&" because a push button reads a single "&" as a mnemonic marker.
const std::vector<QVector<QString>> NUMBERS = {
    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
    {"-", "/", ":", ";", "(", ")", "$", "&&", "@", "\""},
    {"#+=", ".", ",", "?", "!", "`", BACKSPACE_KEY},
    {"ABC", "  ", ".", ENTER_KEY},
};

const std::vector<QVector<QString>> SPECIALS = {
    {"[", "]", "{", "}", "#", "%", "^", "*", "+", "="},
    {"_", "\\", "|", "~", "<", ">", "€", "£", "¥", "•"},
    {"123", ".", ",", "?", "!", "'", BACKSPACE_KEY},
    {"ABC", "  ", ".", ENTER_KEY},
};

}  // namespace

KeyButton::KeyButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {
  setAttribute(Qt::WA_AcceptTouchEvents);
  // Tapping a key must not take the keyboard focus away from the field being edited.
  setFocusPolicy(Qt::NoFocus);
}

// Turns the start and end of a touch into a left button press and release, so the usual button
// logic still decides on the click: lifting the finger outside the key gives none. Accepting the
// event keeps the rest of the touch coming to this key. The parent is used unchecked, so a key
// needs one.
bool KeyButton::event(QEvent *event) {
  if (event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchEnd) {
    auto *touch = static_cast<QTouchEvent *>(event);
    if (!touch->touchPoints().empty()) {
      const bool press = event->type() == QEvent::TouchBegin;
      QMouseEvent mouse(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                        touch->touchPoints().front().pos(), Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QPushButton::event(&mouse);
      event->accept();
      parentWidget()->update();
      return true;
    }
  }
  return QPushButton::event(event);
}

KeyboardLayout::KeyboardLayout(QWidget *parent, const std::vector<QVector<QString>> &layout) : QWidget(parent) {
  auto *main_layout = new QVBoxLayout(this);
  main_layout->setMargin(0);
  main_layout->setSpacing(0);

  auto *btn_group = new QButtonGroup(this);
  // Connected by name because parent is a plain QWidget here: the slot is looked up at run time,
  // and a misspelt name would still compile.
  QObject::connect(btn_group, SIGNAL(buttonClicked(QAbstractButton *)), parent, SLOT(handleButton(QAbstractButton *)));

  for (const auto &row : layout) {
    auto *hlayout = new QHBoxLayout;
    hlayout->setSpacing(0);

    // The second row is indented on both sides, like a typewriter's.
    const bool indented = main_layout->count() == 1;
    if (indented) hlayout->addSpacing(90);

    for (const QString &key : row) {
      auto *btn = new KeyButton(key, this);
      if (key == BACKSPACE_KEY) {
        // Holding the key repeats its click, so handleButton emits one backspace after another.
        btn->setAutoRepeat(true);
      } else if (key == ENTER_KEY) {
        btn->setStyleSheet("background-color: #465BEA;");
      }
      btn->setFixedHeight(155);
      btn_group->addButton(btn);
      hlayout->addWidget(btn, KEY_STRETCH.value(key, 1));
    }

    if (indented) hlayout->addSpacing(90);
    main_layout->addLayout(hlayout);
  }

  setStyleSheet(R"(
    QPushButton {
      font-size: 75px;
      margin-left: 10px;
      margin-right: 10px;
      margin-top: 7.5px;
      margin-bottom: 7.5px;
      padding: 0px;
      border-radius: 10px;
      color: #dddddd;
      background-color: #444444;
    }
    QPushButton:pressed {
      background-color: #333333;
    }
  )");
}

Keyboard::Keyboard(QWidget *parent) : QFrame(parent) {
  // Latin keys in their usual order in every language: Wi-Fi passwords and
  // user names are typed in Latin letters, so a mirrored layout would only
  // move every key away from where the user expects it.
  setLayoutDirection(Qt::LeftToRight);
  main_layout = new QStackedLayout(this);
  main_layout->setMargin(0);
  // The order fixes the page numbers 0 to 3 that handleButton uses.
  for (const auto *page : {&LOWERCASE, &UPPERCASE, &NUMBERS, &SPECIALS}) {
    main_layout->addWidget(new KeyboardLayout(this, *page));
  }
  main_layout->setCurrentIndex(0);
}

void Keyboard::handleButton(QAbstractButton *btn) {
  const QString key = btn->text();
  if (CONTROL_BUTTONS.contains(key)) {
    if (key == "↓" || key == "ABC") {
      main_layout->setCurrentIndex(0);
    } else if (key == "↑") {
      main_layout->setCurrentIndex(1);
    } else if (key == "123") {
      main_layout->setCurrentIndex(2);
    } else if (key == "#+=") {
      main_layout->setCurrentIndex(3);
    } else if (key == ENTER_KEY) {
      main_layout->setCurrentIndex(0);
      emit emitEnter();
    } else if (key == BACKSPACE_KEY) {
      emit emitBackspace();
    }
  } else {
    // Upper case is a one-shot shift.
    if (key >= "A" && key <= "Z") {
      main_layout->setCurrentIndex(0);
    }
    // The label goes out as it is, so the ampersand key sends "&&" and the space key two spaces.
    emit emitKey(key);
  }
}
