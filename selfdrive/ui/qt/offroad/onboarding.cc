/*
 * Leads the user through the terms and the training before the home screen. OnboardingWindow
 * stacks the terms page, the guide and the decline page, and picks one by comparing stored
 * versions with the current ones. The pages report acceptance and completion by signals; the
 * window stores them and calls updateActiveScreen, which shows what is still due or emits
 * onboardingDone. The terms and decline pages build their contents at their first show, while the
 * guide starts from step 0 at each show.
 */
#include "selfdrive/ui/qt/offroad/onboarding.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWidget>
#include <QVBoxLayout>

#include "common/swaglog.h"
#include "selfdrive/ui/qt/offroad/training_steps.h"
#include "selfdrive/ui/qt/widgets/util.h"

// The text view's QML is compiled into the program; the interface is a
// static library, so its resources are registered by hand.
static void initOnboardingResources() {
  // A function-local static runs its initializer once, however often this is called.
  // Q_INIT_RESOURCE does not work inside a namespace, so the function stays outside the unnamed
  // one below.
  static const bool registered = [] {
    Q_INIT_RESOURCE(onboarding);
    return true;
  }();
  (void)registered;
}

namespace {

constexpr qint64 DEBOUNCE_MS = 250;

}  // namespace

// TrainingGuide

TrainingGuide::TrainingGuide(QWidget *parent) : QFrame(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  click_timer.start();
}

void TrainingGuide::setClock(std::function<qint64()> c) {
  clock = std::move(c);
  // A time of the old clock means nothing on the new one: count from now.
  last_click = now();
}

// With no clock set, the timer started in the constructor is used.
qint64 TrainingGuide::now() const { return clock ? clock() : click_timer.elapsed(); }

// The width at the time of the show picks the pictures and the touch areas together, so the two
// always belong to the same set. A later resize does not switch them.
void TrainingGuide::showEvent(QShowEvent *event) {
  const bool wide = width() == TRAINING_WIDE_WIDTH;
  img_path = assetPath(wide ? "training_wide/" : "training/");
  boundingRect = wide ? trainingRectsWide() : trainingRectsStandard();
  currentIndex = 0;
  finished = false;
  loadStep();
  // Taken after loadStep, so the time spent loading the picture does not use up the debounce.
  last_click = now();
  QFrame::showEvent(event);
}

// A missing picture leaves a black screen, but the touch areas still work and the user can go on.
void TrainingGuide::loadStep() {
  const QString path = img_path + "step" + QString::number(currentIndex) + ".png";
  if (!image.load(path)) {
    LOGW("training picture %s is missing", path.toUtf8().constData());
    image = QImage();
  }
}

// The last rectangle is not a step of its own but the restart area of the final picture. With 5
// rectangles last is 4 and pictures 0 to 3 are shown: on picture 3, a touch in rectangle 3
// finishes the guide and one in rectangle 4 goes back to picture 0.
void TrainingGuide::mouseReleaseEvent(QMouseEvent *e) {
  if (finished || boundingRect.empty()) return;
  const qint64 t = now();
  if (t - last_click < DEBOUNCE_MS) return;
  // Moved before the hit test, so a touch that hits nothing also holds off the next one. After a
  // touch at 1000 ms, one at 1249 is dropped and one at 1250 counts; a dropped touch does not move
  // the time.
  last_click = t;

  const int last = int(boundingRect.size()) - 1;
  if (boundingRect[currentIndex].contains(e->pos())) {
    if (currentIndex == TRAINING_RECORD_STEP) {
      Params params;
      // A locked setting stays as it is.
      if (params.get("RecordFrontLock") != "1") {
        // Reached only for touches inside this step's area: those in the yes part store "1", those
        // in the rest of it "0".
        putParam(params, "RecordFront", TRAINING_RECORD_YES.contains(e->pos()) ? "1" : "0");
      }
    }
    currentIndex += 1;
  } else if (currentIndex == last - 1 && boundingRect[last].contains(e->pos())) {
    currentIndex = 0;
  }

  if (currentIndex >= last) {
    // Set before the signal: a slot may show the guide again, and showEvent must have the last
    // word in clearing it.
    finished = true;
    emit completedTraining();
    return;
  }
  loadStep();
  update();
}

void TrainingGuide::paintEvent(QPaintEvent *event) {
  (void)event;
  QPainter painter(this);
  QRect bg(0, 0, painter.device()->width(), painter.device()->height());
  painter.fillRect(bg, QColor("#000000"));

  QRect rect(image.rect());
  rect.moveCenter(bg.center());
  painter.drawImage(rect.topLeft(), image);

  // progress bar
  const int steps = int(boundingRect.size()) - 2;
  // The bar is left out on the first and the final picture. With 5 rectangles steps is 3, so
  // picture 1 fills a third of the width and picture 2 two thirds.
  if (currentIndex > 0 && currentIndex < steps) {
    const int h = 20;
    const int w = int(float(currentIndex) / float(steps) * float(width()));
    painter.fillRect(QRect(0, height() - h, w, h), QColor("#465BEA"));
  }
}

// TermsPage

// The button exists before anything that can enable it: the text view's
// scroll signal is connected when the page is first shown.
TermsPage::TermsPage(QWidget *parent) : QFrame(parent) {
  accept_btn = new QPushButton(tr("Scroll to accept"), this);
  accept_btn->setObjectName("accept_btn");
  accept_btn->setEnabled(false);
  accept_btn->setStyleSheet(R"(
    QPushButton {
      background-color: #465BEA;
    }
    QPushButton:disabled {
      background-color: #4F4F4F;
    }
  )");
  QObject::connect(accept_btn, &QPushButton::clicked, this, &TermsPage::acceptedTerms);
}

void TermsPage::showEvent(QShowEvent *event) {
  QFrame::showEvent(event);
  // late init, building QML widget takes 200ms
  if (layout()) return;
  initOnboardingResources();

  // Installing this layout also marks the page as built: at the next show layout() is not null and
  // nothing is added twice.
  QVBoxLayout *main_layout = new QVBoxLayout(this);
  main_layout->setContentsMargins(45, 35, 45, 45);
  main_layout->setSpacing(0);

  QLabel *title = new QLabel(tr("Terms & Conditions"));
  title->setStyleSheet("font-size: 90px; font-weight: 600;");
  main_layout->addWidget(title);
  main_layout->addSpacing(30);

  const QString path = assetPath("offroad/tc.html");
  QString why;
  const std::optional<QByteArray> tc = readRegularFile(path, TERMS_MAX_BYTES, &why);
  // A failed read does not stop the page from being built, so Decline stays usable.
  if (!tc) LOGE("terms text %s: %s", path.toUtf8().constData(), why.toUtf8().constData());
  const QString text = tc ? QString::fromUtf8(*tc) : QString();

  QQuickWidget *view = new QQuickWidget(this);
  view->setObjectName("terms_view");
  view->setResizeMode(QQuickWidget::SizeRootObjectToView);
  view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  view->setAttribute(Qt::WA_AlwaysStackOnTop);
  view->setClearColor(QColor("#1B1B1B"));
  // Must come before setSource, which loads the QML at once and evaluates its bindings against
  // this context.
  view->rootContext()->setContextProperty("text_view", text);
  view->setSource(QUrl("qrc:/qt/offroad/text_view.qml"));
  main_layout->addWidget(view, 1);
  main_layout->addSpacing(50);

  // Without a text there is nothing to agree to: the button stays disabled.
  QObject *obj = view->rootObject();
  if (view->status() != QQuickWidget::Ready || !obj) {
    for (const QQmlError &err : view->errors()) LOGE("terms view: %s", err.toString().toUtf8().constData());
    LOGE("terms view failed to load");
  } else if (text.trimmed().isEmpty()) {
    // An unreadable file was already logged above; this reports one that was read but holds only
    // white space.
    if (tc) LOGE("terms text %s is empty", path.toUtf8().constData());
  } else {
    // The signal is declared in QML and has no C++ member to point to, so it is connected by name.
    // A wrong name shows up only as a warning at run time.
    QObject::connect(obj, SIGNAL(scroll()), this, SLOT(enableAccept()));
  }

  QHBoxLayout *buttons = new QHBoxLayout;
  buttons->setMargin(0);
  buttons->setSpacing(45);
  main_layout->addLayout(buttons);

  QPushButton *decline_btn = new QPushButton(tr("Decline"));
  buttons->addWidget(decline_btn);
  QObject::connect(decline_btn, &QPushButton::clicked, this, &TermsPage::declinedTerms);

  buttons->addWidget(accept_btn);
}

// May run on every scroll signal, since repeating it changes nothing. Nothing disables the button
// again, so it stays enabled when the page is shown later.
void TermsPage::enableAccept() {
  accept_btn->setText(tr("Agree"));
  accept_btn->setEnabled(true);
}

// DeclinePage

void DeclinePage::showEvent(QShowEvent *event) {
  QFrame::showEvent(event);
  if (layout()) return;

  QVBoxLayout *main_layout = new QVBoxLayout(this);
  main_layout->setMargin(45);
  main_layout->setSpacing(40);

  QLabel *text = new QLabel(this);
  text->setText(tr("You must accept the Terms and Conditions in order to use lanvik."));
  text->setStyleSheet(R"(font-size: 80px; font-weight: 300; margin: 200px;)");
  text->setWordWrap(true);
  main_layout->addWidget(text, 0, Qt::AlignCenter);

  QHBoxLayout *buttons = new QHBoxLayout;
  buttons->setSpacing(45);
  main_layout->addLayout(buttons);

  QPushButton *back_btn = new QPushButton(tr("Back"));
  buttons->addWidget(back_btn);
  QObject::connect(back_btn, &QPushButton::clicked, this, &DeclinePage::getBack);

  QPushButton *uninstall_btn = new QPushButton(tr("Decline, uninstall %1").arg(getBrand()));
  uninstall_btn->setObjectName("uninstall_btn");
  uninstall_btn->setStyleSheet("background-color: #B73D3D");
  buttons->addWidget(uninstall_btn);
  QObject::connect(uninstall_btn, &QPushButton::clicked, [=]() {
    // The process manager uninstalls; this program only asks.
    Params params;
    if (putParam(params, "DoUninstall", "1")) LOGW("uninstall requested after the terms were declined");
  });
}

// OnboardingWindow

OnboardingWindow::OnboardingWindow(QWidget *parent) : QStackedWidget(parent) {
  terms_version = params.get("TermsVersion");
  training_version = params.get("TrainingVersion");
  accepted_terms = params.get("HasAcceptedTerms") == terms_version;
  training_done = params.get("CompletedTrainingVersion") == training_version;

  TermsPage *terms = new TermsPage(this);
  // The pages are selected by fixed index elsewhere, so the three addWidget calls must keep their
  // order: terms 0, guide 1, decline 2.
  addWidget(terms);
  QObject::connect(terms, &TermsPage::acceptedTerms, [=]() {
    putParam(params, "HasAcceptedTerms", terms_version);
    // Set whatever putParam returns, so a failed write does not hold the user on this page.
    accepted_terms = true;
    updateActiveScreen();
  });
  QObject::connect(terms, &TermsPage::declinedTerms, [=]() { setCurrentIndex(2); });

  // This local name hides QObject::tr() for the rest of the constructor.
  TrainingGuide *tr = new TrainingGuide(this);
  addWidget(tr);
  QObject::connect(tr, &TrainingGuide::completedTraining, [=]() {
    training_done = true;
    putParam(params, "CompletedTrainingVersion", training_version);
    updateActiveScreen();
  });

  DeclinePage *declinePage = new DeclinePage(this);
  addWidget(declinePage);
  // The terms are still not accepted at this point, so this leads back to the terms page.
  QObject::connect(declinePage, &DeclinePage::getBack, [=]() { updateActiveScreen(); });

  setStyleSheet(R"(
    * {
      color: white;
      background-color: black;
    }
    QPushButton {
      height: 160px;
      font-size: 55px;
      font-weight: 400;
      border-radius: 10px;
      background-color: #4F4F4F;
    }
  )");
  // If nothing is due, onboardingDone is emitted here, before a caller can connect to it; after
  // construction, ask completed() instead.
  updateActiveScreen();
}

bool OnboardingWindow::passive() const { return params.getBool("Passive"); }

// Passive mode is read from the parameters at each call, so a change counts without a new window.
bool OnboardingWindow::completed() const { return accepted_terms && (training_done || passive()); }

// Opens the guide even if it was completed before; finishing it stores the version again and goes
// through updateActiveScreen.
void OnboardingWindow::showTrainingGuide() { setCurrentIndex(1); }

void OnboardingWindow::updateActiveScreen() {
  if (!accepted_terms) {
    setCurrentIndex(0);
  } else if (!training_done && !passive()) {
    setCurrentIndex(1);
  } else {
    emit onboardingDone();
  }
}
