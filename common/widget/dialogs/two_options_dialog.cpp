#include "common/widget/dialogs/two_options_dialog.h"

#include "common/navigation/app_navigator.h"
#include "common/widget/button/app_text_button.h"

namespace {
QList<QWidget*> makeActions(std::function<void()> onConfirmed, const QString& confirmLabel,
                            const QString& cancelLabel) {
  auto* cancel = new AppTextButton(cancelLabel, {}, 8);
  cancel->setObjectName("two_options_dialog_cancel");
  cancel->setOnPressed([cancel] { AppNavigator(cancel).pop(); });
  auto* confirm = new AppTextButton(confirmLabel, {}, 8);
  confirm->setObjectName("two_options_dialog_confirm");
  confirm->setOnPressed([confirm, onConfirmed = std::move(onConfirmed)] {
    AppNavigator(confirm).popDone();
    if (onConfirmed) onConfirmed();
  });
  return {cancel, confirm};
}
}  // namespace

TwoOptionsDialog::TwoOptionsDialog(const QString& title, const QString& body,
                                   std::function<void()> onConfirmed, const QString& confirmLabel,
                                   const QString& cancelLabel, QWidget* parent)
    : AlertDialog(title, contentText(body),
                  makeActions(std::move(onConfirmed), confirmLabel, cancelLabel), parent) {
  setObjectName("two_options_dialog");
}

#include "moc_two_options_dialog.cpp"
