/*
 * Wraps an AppButton in one asynchronous press: confirm if asked to, show progress, run the
 * action, then report a failure. press() starts run() as a detached coroutine, which can outlive
 * the widget, so run() checks a guarded pointer after the waits that it continues from.
 */
#include "quitter/usecase/buddies/ui/buddy_base_button.h"

#include <QHBoxLayout>
#include <QPointer>
#include <stdexcept>

#include "common/fonts/fonts.h"
#include "common/theme/app_text_style.h"
#include "common/widget/button/app_button.h"
#include "common/widget/dialogs/confirm_cancel_dialog.h"
#include "platform/detached_task.h"
#include "quitter/widgets/failure_dialog.h"

BuddyBaseButton::BuddyBaseButton(Options options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)) {
  if (m_options.showConfirmDialog &&
      (!m_options.confirmDialogTitle || !m_options.confirmDialogBody)) {
    throw std::invalid_argument(
        "If showConfirmDialog is true, confirmDialogTitle and confirmDialogBody must be provided");
  }
  m_button = new AppButton(m_options.outlined ? AppButton::Kind::text : AppButton::Kind::elevated,
                           m_options.label, this);
  m_button->setObjectName("buddy_button");
  m_button->setButtonPadding(QMargins(8, 0, 8, 0));
  if (m_options.outlined) {
    m_button->setCornerRadius(1000);
    AppTextStyle style;
    style.family = Fonts::poppins();
    style.size = 14;
    style.weight = 600;
    m_button->setTextStyle(style);
  }
  m_button->setOnPressed([this] { press(); });
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_button);
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void BuddyBaseButton::press() {
  if (m_busy) return;
  runDetached(run(), QStringLiteral("buddy button"));
}

void BuddyBaseButton::setBusy(bool busy) {
  m_busy = busy;
  m_button->setLoading(busy, AppButton::LoadingLook::overLabel);
}

QCoro::Task<> BuddyBaseButton::run() {
  QPointer<BuddyBaseButton> self(this);
  if (m_options.showConfirmDialog) {
    const ConfirmCancelDialog dialog(this, *m_options.confirmDialogTitle,
                                     *m_options.confirmDialogBody);
    const std::optional<NavigationResult> answer = co_await dialog.show();
    if (!self || !answer || !answer->isDone()) co_return;
  }
  setBusy(true);
  // The copy keeps the callable and its captures alive while it runs, even if the button and its
  // options are destroyed meanwhile.
  const std::function<QCoro::Task<>(QWidget*)> action = m_options.action;
  std::exception_ptr failure;
  try {
    co_await action(this);
  } catch (...) {
    // C++ does not allow co_await inside a catch block, so the failure is kept and its dialog
    // shown further down.
    failure = std::current_exception();
  }
  if (!self) co_return;
  // Busy has to end before the dialog opens, since press() ignores calls while it is set and the
  // retry would do nothing.
  setBusy(false);
  if (!failure) co_return;
  // The offline dialog's retry presses the button again, confirmation included.
  const FailureDialog dialog(this, failure, [self] {
    if (self) self->press();
  });
  co_await dialog.show();
}

#include "moc_buddy_base_button.cpp"
