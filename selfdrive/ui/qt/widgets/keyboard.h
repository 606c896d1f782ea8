#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QMap>
#include <QPushButton>
#include <QStackedLayout>
#include <QString>
#include <QStringList>
#include <QVector>
#include <vector>

extern const QString BACKSPACE_KEY;
extern const QString ENTER_KEY;
// Layout stretch of the keys wider than one unit (space, enter).
extern const QMap<QString, int> KEY_STRETCH;
// Keys that switch pages or edit instead of typing their text.
extern const QStringList CONTROL_BUTTONS;

// A key of the on-screen keyboard. It reacts to the first touch point
// directly, without waiting for Qt's touch-to-mouse emulation.
class KeyButton : public QPushButton {
  Q_OBJECT

 public:
  KeyButton(const QString &text, QWidget *parent = nullptr);

 protected:
  bool event(QEvent *event) override;
};

// One page of keys, rows from top to bottom. The parent must have the slot
// handleButton(QAbstractButton*), which receives every key press.
class KeyboardLayout : public QWidget {
  Q_OBJECT

 public:
  KeyboardLayout(QWidget *parent, const std::vector<QVector<QString>> &layout);
};

// Four-page touch keyboard (lower case, upper case as a one-shot shift,
// numbers, symbols) that turns key presses into signals.
class Keyboard : public QFrame {
  Q_OBJECT

 public:
  explicit Keyboard(QWidget *parent = nullptr);

 signals:
  void emitKey(const QString &key);
  void emitBackspace();
  void emitEnter();

 private slots:
  void handleButton(QAbstractButton *btn);

 private:
  QStackedLayout *main_layout;
};
