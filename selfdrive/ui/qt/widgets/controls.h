#pragma once

#include <QLabel>

// A label that shortens its text with "…" at the right end to the width it
// is given, instead of growing its layout.
class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget *parent = nullptr);
  explicit ElidedLabel(const QString &text, QWidget *parent = nullptr);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

  QString lastText_, elidedText_;
};
