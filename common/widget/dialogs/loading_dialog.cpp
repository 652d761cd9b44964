#include "common/widget/dialogs/loading_dialog.h"

#include "common/widget/dialogs/loading_dialog_content.h"
#include "common/widget/modal_route_page.h"

QCoro::Task<std::optional<NavigationResult>> LoadingDialog::show() const {
  auto* page =
      new ModalRoutePage(new LoadingDialogContent, ModalRoutePage::Placement::centre, false);
  co_return co_await ModalRoutePage::show(m_context, page);
}
