/*
 * Fills the two offroad panels from stored parameters. AbstractAlert builds the shared frame, a
 * scrolling area above a row of buttons, and each subclass puts its labels into scrollable_layout.
 * Calling refresh updates a panel and tells the caller whether, or how much, there is to show;
 * dismiss reports that the user is done with it. OffroadAlert creates one label per definition and
 * afterwards only changes the labels' text and visibility.
 */
#include "selfdrive/ui/qt/widgets/offroad_alerts.h"

#include <QFile>
#include <QHBoxLayout>

#include "common/swaglog.h"
#include "selfdrive/ui/core/offroad_alert_file.h"
#include "selfdrive/ui/qt/widgets/scrollview.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "system/hardware/dovra/hardware.h"

AbstractAlert::AbstractAlert(bool hasRebootBtn, QWidget *parent) : QFrame(parent) {
  QVBoxLayout *main_layout = new QVBoxLayout(this);
  main_layout->setMargin(50);
  main_layout->setSpacing(30);

  QWidget *widget = new QWidget;
  scrollable_layout = new QVBoxLayout(widget);
  widget->setStyleSheet("background-color: transparent;");
  main_layout->addWidget(new ScrollView(widget));

  // bottom footer, dismiss + snooze buttons
  QHBoxLayout *footer_layout = new QHBoxLayout();
  main_layout->addLayout(footer_layout);

  QPushButton *dismiss_btn = new QPushButton(tr("Close"));
  dismiss_btn->setFixedSize(400, 125);
  footer_layout->addWidget(dismiss_btn, 0, Qt::AlignBottom | Qt::AlignLeft);
  QObject::connect(dismiss_btn, &QPushButton::clicked, this, &AbstractAlert::dismiss);

  // Built for both panels but hidden; only OffroadAlert::refresh shows it.
  snooze_btn = new QPushButton(tr("Snooze Update"));
  snooze_btn->setObjectName("snooze_btn");
  snooze_btn->setVisible(false);
  snooze_btn->setFixedSize(550, 125);
  footer_layout->addWidget(snooze_btn, 0, Qt::AlignBottom | Qt::AlignRight);
  QObject::connect(snooze_btn, &QPushButton::clicked, [=]() {
    // Stored before dismiss is emitted, so a listener that reads the parameter already finds the
    // snooze.
    putParam(params, "SnoozeUpdate", "1");
    emit dismiss();
  });
  snooze_btn->setStyleSheet("color: white; background-color: #4F4F4F;");

  if (hasRebootBtn) {
    QPushButton *rebootBtn = new QPushButton(tr("Reboot and Update"));
    rebootBtn->setFixedSize(600, 125);
    footer_layout->addWidget(rebootBtn, 0, Qt::AlignBottom | Qt::AlignRight);
    QObject::connect(rebootBtn, &QPushButton::clicked, [=]() {
      LOGW("reboot requested to install an update");
      HardwareDovra::reboot();
    });
  }

  setStyleSheet(R"(
    * {
      font-size: 48px;
      color: white;
    }
    QFrame {
      border-radius: 30px;
      background-color: #393939;
    }
    QPushButton {
      color: black;
      font-weight: 500;
      border-radius: 30px;
      background-color: white;
    }
  )");
}

UpdateAlert::UpdateAlert(QWidget *parent) : AbstractAlert(true, parent) {
  releaseNotes = new QLabel(this);
  releaseNotes->setObjectName("releaseNotes");
  releaseNotes->setWordWrap(true);
  releaseNotes->setAlignment(Qt::AlignTop);
  // Release notes may be rich text; links in them are shown, never opened.
  releaseNotes->setOpenExternalLinks(false);
  releaseNotes->setTextInteractionFlags(Qt::NoTextInteraction);
  scrollable_layout->addWidget(releaseNotes);
}

bool UpdateAlert::refresh() {
  const bool updateAvailable = params.getBool("UpdateAvailable");
  if (updateAvailable) {
    // The notes are read again on each refresh while an update is available, so newer notes
    // replace the ones shown.
    releaseNotes->setText(QString::fromStdString(params.get("UpdaterNewReleaseNotes")));
  }
  return updateAvailable;
}

OffroadAlert::OffroadAlert(QWidget *parent) : AbstractAlert(false, parent) {}

void OffroadAlert::loadDefinitions() {
  const QString path = offroadAlertsPath();
  QString why;
  const std::optional<QByteArray> bytes = readRegularFile(path, OFFROAD_ALERTS_MAX_BYTES, &why);
  OffroadAlertDefs defs = parseOffroadAlertDefs(bytes ? bytes->toStdString() : std::string());
  // A read failure goes to the front, so that front() below logs the reason the file could not be
  // read rather than a complaint about the empty text parsed in its place.
  if (!bytes) defs.problems.insert(defs.problems.begin(), why.toStdString());

  // A bad file is read again at every refresh; say so once per kind of fault.
  if (!defs.ok) {
    const std::string problem = defs.problems.empty() ? std::string() : defs.problems.front();
    // Only the latest fault is remembered: the same one stays silent at the next refresh, a
    // different one is logged.
    if (problem != logged_file_problem) {
      LOGE("offroad alert definitions %s: %s", path.toUtf8().constData(), problem.c_str());
      logged_file_problem = problem;
    }
    return;
  }
  for (const std::string &problem : defs.problems) {
    if (logged_problems.insert(problem).second) {
      LOGW("offroad alert definitions %s: %s", path.toUtf8().constData(), problem.c_str());
    }
  }

  // The order of the definitions decides the order on screen. The alerts map is sorted by key and
  // serves only for lookup and for the loop in refresh.
  for (const OffroadAlertDef &def : defs.alerts) {
    QLabel *l = new QLabel(this);
    alerts[def.key] = l;
    l->setObjectName(QString::fromStdString(def.key));
    l->setMargin(60);
    l->setWordWrap(true);
    // Written by other processes: shown as it is, never as markup.
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QString("background-color: %1").arg(def.severity ? "#E22C2C" : "#292929"));
    scrollable_layout->addWidget(l);
  }
  // refresh calls this function again for as long as the map is empty, so without the check a
  // valid file with no alerts would add another stretch each time.
  if (!alerts.empty()) scrollable_layout->addStretch(1);
}

int OffroadAlert::refresh() {
  if (alerts.empty()) loadDefinitions();

  int alertCount = 0;
  for (const auto &[key, label] : alerts) {
    const std::string value = params.get(key);
    bool bad = false;
    const QString text = offroadAlertText(value, &bad);
    // Compares with the last bad value logged for this key: the same value over ten refreshes
    // gives one line, and a different bad value gives another.
    if (bad && logged_bad_values[key] != value) {
      LOGW("%s: not a JSON object with a text; alert hidden", key.c_str());
      logged_bad_values[key] = value;
    }
    label->setText(text);
    // An alert without text is hidden, not removed, so its label and its place in the order are
    // ready when the parameter is set again.
    label->setVisible(!text.isEmpty());
    alertCount += !text.isEmpty();
  }

  // Uses find because operator[] would add a null label for a key that is not defined, and the
  // loop above would dereference it at the next refresh.
  auto it = alerts.find("Offroad_ConnectivityNeeded");
  snooze_btn->setVisible(it != alerts.end() && !it->second->text().isEmpty());
  return alertCount;
}
