#include "common/widget/dialogs/confirmation_dialog.h"

#include "common/widget/app_texts.h"
#include "common/widget/dialogs/two_options_dialog.h"
#include "common/widget/modal_route_page.h"

ConfirmationDialog::ConfirmationDialog(QWidget* context, QString title, QString body,
                                       std::function<void()> onConfirmed, bool barrierDismissible)
    : m_context(context),
      m_title(std::move(title)),
      m_body(std::move(body)),
      m_onConfirmed(std::move(onConfirmed)),
      m_barrierDismissible(barrierDismissible) {}

QCoro::Task<std::optional<NavigationResult>> ConfirmationDialog::show() const {
  const AppLocalizations& texts = appTexts(m_context);
  auto* dialog =
      new TwoOptionsDialog(m_title, m_body, m_onConfirmed, confirmLabel(texts), cancelLabel(texts));
  auto* page = new ModalRoutePage(dialog, ModalRoutePage::Placement::centre, m_barrierDismissible);
  co_return co_await ModalRoutePage::show(m_context, page);
}
