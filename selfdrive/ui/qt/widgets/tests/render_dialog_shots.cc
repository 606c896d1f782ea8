// Renders each dialog over a window of the given size to PNG files, to look
// at: render_dialog_shots OUT_DIR [WIDTH [LANGUAGE]] (LANGUAGE as in
// languages.json, main_en by default)

#include <QApplication>
#include <QDir>
#include <QStackedLayout>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "selfdrive/ui/core/translation.h"
#include "selfdrive/ui/qt/widgets/input.h"

namespace {

// Clicks the first visible button whose text matches exactly, and does nothing when there is none.
// Hidden buttons are passed over, so a key must be on the keyboard page showing at that moment.
void tap(QWidget *d, const QString &text) {
  for (auto *btn : d->findChildren<QPushButton *>()) {
    if (btn->text() == text && btn->isVisible()) {
      btn->click();
      return;
    }
  }
}

// Opens a dialog with `open`, prepares it with `prepare`, saves it as NAME.png.
void shot(const QString &out, const QString &name, std::function<void()> open,
          std::function<void(QWidget *)> prepare = {}) {
  // Queued before open() because open() blocks in the dialog's own event loop. The zero timer
  // fires inside that loop, when the dialog is the active modal widget.
  QTimer::singleShot(0, [=] {
    QWidget *d = QApplication::activeModalWidget();
    if (prepare) prepare(d);
    QTest::qWait(50);  // layouts follow changed texts
    d->grab().save(out + "/" + name + ".png");
    // Ends the dialog's loop, so open() returns and the next shot can start.
    qobject_cast<QDialog *>(d)->reject();
  });
  open();
}

}  // namespace

int main(int argc, char *argv[]) {
  // Has to be set before QApplication is built, which picks the platform then. A value given by
  // the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString out = argc > 1 ? argv[1] : ".";
  const int width = argc > 2 ? atoi(argv[2]) : 2160;
  QDir().mkpath(out);
  QTranslator translator;
  installLanguage(translator, argc > 3 ? argv[3] : "main_en");

  QWidget host;
  host.setFixedSize(width, 1080);
  host.show();
  QWidget *p = &host;

  // The quoted name holds tags, so the picture tells whether they are shown as plain text.
  shot(out, "alert", [p] { ConfirmationDialog::alert("Unable to find SSH keys for user \"<b>x</b>\"", p); });
  shot(out, "confirm", [p] { ConfirmationDialog::confirm("Are you sure you want to reboot?", "Reboot", p); });
  shot(out, "rich", [p] {
    QString body;
    for (int i = 0; i < 12; i++) body += "<p>A long paragraph of rich text that wraps over several lines. </p>";
    ConfirmationDialog::rich("<h2>What is new</h2>" + body, p);
  });
  shot(
      out, "input", [p] { InputDialog::getText("Enter your user name", p, "Only letters and digits"); },
      [](QWidget *d) {
        // Order matters: "J" is found only after the shift tap, and "o" and "e" only if the
        // lower-case keys are back after it.
        for (const char *k : {"↑", "J", "o", "e"}) tap(d, k);
      });
  shot(
      out, "input_secret", [p] { InputDialog::getText("Enter password", p, "for \"Home & Garden\"", true, 8); },
      [](QWidget *d) {
        for (const char *k : {"s", "e", "c"}) tap(d, k);
      });
  shot(
      out, "input_secret_shown", [p] { InputDialog::getText("Enter password", p, "", true, 8); },
      [](QWidget *d) {
        for (const char *k : {"s", "e", "c"}) tap(d, k);
        for (auto *btn : d->findChildren<QPushButton *>()) {
          // Found by being checkable, not by its text as the keys are.
          if (btn->isCheckable()) btn->click();
        }
      });
  shot(
      out, "input_short_one", [p] { InputDialog::getText("Enter your user name", p, "", false, 1); },
      [](QWidget *d) { tap(d, "→"); });
  // Two letters are typed where 3 is passed; the shot before types none where 1 is passed. Both
  // are one short of the number when "→" is tapped.
  shot(
      out, "input_short", [p] { InputDialog::getText("Enter your user name", p, "", false, 3); },
      [](QWidget *d) {
        for (const char *k : {"a", "b", "→"}) tap(d, k);
      });
  shot(
      out, "keyboard_upper", [p] { InputDialog::getText("Name", p); }, [](QWidget *d) { tap(d, "↑"); });
  shot(
      out, "keyboard_numbers", [p] { InputDialog::getText("Name", p); }, [](QWidget *d) { tap(d, "123"); });
  shot(
      out, "keyboard_symbols", [p] { InputDialog::getText("Name", p); },
      [](QWidget *d) {
        // "#+=" is tapped second because tap needs it visible, and the first tap changes the page.
        tap(d, "123");
        tap(d, "#+=");
      });
  const QStringList langs = {"English", "Deutsch", "Rock & Roll", "Four", "Five", "Six", "Seven"};
  shot(out, "options", [p, langs] { MultiOptionDialog::getSelection("Select a language", langs, "English", p); });
  shot(
      out, "options_changed", [p, langs] { MultiOptionDialog::getSelection("Select a language", langs, "English", p); },
      [](QWidget *d) { tap(d, "Rock && Roll"); });
  // The option is "Rock & Roll", but Qt reads a single ampersand in a button's text as a shortcut
  // mark, so the button's text has it doubled and tap must match that.
  return 0;
}
