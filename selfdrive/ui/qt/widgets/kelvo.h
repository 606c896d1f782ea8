#pragma once

#include <QFrame>

// The pairing and subscription panel of the offroad home. For now an empty
// panel of its final width; the pages and backend requests come later.
class SetupWidget : public QFrame {
  Q_OBJECT

 public:
  explicit SetupWidget(QWidget *parent = nullptr);

 private slots:
  void replyFinished(const QString &response, bool success);
};
