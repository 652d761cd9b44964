/*
 * Shows the password dialog as a centred modal page and turns its ending into an optional string;
 * confirming an empty field gives an empty string, not none.
 */
#include "quitter/usecase/credentials/ui/prompt_password_dialog.h"

#include "common/widget/app_texts.h"
#include "common/widget/modal_route_page.h"
#include "quitter/usecase/credentials/ui/request_password_dialog.h"

QCoro::Task<std::optional<QString>> PromptPasswordDialog::show(QWidget* context, bool intro,
                                                               bool retry) {
  auto* dialog = new RequestPasswordDialog(appTexts(context), intro, retry);
  auto* page = new ModalRoutePage(dialog, ModalRoutePage::Placement::centre, true);
  const std::optional<NavigationResult> closed = co_await ModalRoutePage::show(context, page);
  // Closing without a result and closing with one that isn't done both count as cancelled.
  if (!closed || !closed->isDone()) co_return std::nullopt;
  co_return closed->data().toString();
}
