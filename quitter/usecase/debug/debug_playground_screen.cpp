/*
 * Shows a small group of buttons in the middle of a page, each starting one thing under
 * development. The local `add` gives them a common form, and a new experiment needs just one more
 * call to it before the closing stretch.
 */
#include "quitter/usecase/debug/debug_playground_screen.h"

#include <QVBoxLayout>

#include "common/widget/button/app_flat_button.h"
#include "common/widget/dialogs/download_mobile_app_dialog.h"
#include "platform/detached_task.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/debug/debug_page.h"

DebugPlaygroundScreen::DebugPlaygroundScreen(QWidget* parent) : QWidget(parent) {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(8);
  // This stretch and the one after the last button share the spare height equally, which centres
  // the group vertically.
  column->addStretch();
  const auto add = [column](const QString& label, std::function<void()> onPressed) {
    auto* button = new AppFlatButton(std::move(onPressed), {}, label);
    // Named after its label, so the button can be found by the text it shows.
    button->setObjectName(label);
    column->addWidget(button, 0, Qt::AlignHCenter);
  };
  add("Show the install mobile app QR dialog", [this] {
    runDetached(
        DownloadMobileAppDialog(this, DownloadMobileAppDialogTrigger::launchedAutomatically).show(),
        "The install dialog failed");
  });
  add("Open the Live Sessions screen",
      [this] { openDebugTarget(this, ScreenNames::kLiveSessionsList); });
  column->addStretch();
  placeDebugPage(this, "Playground", body);
}

#include "moc_debug_playground_screen.cpp"
