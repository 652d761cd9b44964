/*
 * Builds the confirmation dialog from the foundation's number and shows it as a modal page over
 * the stored context. Either button closes the page by popping it from the navigator, and the
 * result of the page goes back to the caller. Without a number only the "later" button remains.
 */
#include "quitter/usecase/cravings/ssb/ssb_success_dialog.h"

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/dialogs/alert_dialog.h"
#include "common/widget/modal_route_page.h"
#include "common/widget/text/app_text_with_bold_spans.h"
#include "platform/detached_task.h"
#include "quitter/usecase/cravings/ssb/ssb_contacts.h"

QCoro::Task<std::optional<NavigationResult>> SsbSuccessDialog::show() const {
  const AppLocalizations& texts = appTexts(m_context);
  const QString phone = SsbContacts::foundationPhone();
  QList<QWidget*> actions;
  // Without the foundation's number there is nothing to save.
  if (!phone.isEmpty()) {
    auto* add = new AppTextButton(texts.ssb_success_add_to_contacts(), {});
    add->setObjectName("ssb_success_add_to_contacts");
    // The save is started detached and the dialog is popped at once, so the user doesn't wait for
    // the contact to be stored.
    add->setOnPressed([add] {
      runDetached(SsbContacts::addSsbToContacts(), QStringLiteral("Saving the contact failed"));
      AppNavigator(add).pop();
    });
    actions << add;
  }
  auto* later = new AppTextButton(texts.dialog_rate_button_later(), {});
  later->setObjectName("ssb_success_later");
  later->setOnPressed([later] { AppNavigator(later).pop(); });
  actions << later;
  // The body text is built around the number, so without one the dialog gets a null body and shows
  // its title alone.
  QWidget* body = phone.isEmpty() ? nullptr : new AppTextWithBoldSpans(texts.ssb_success_body(phone));
  auto* dialog = new AlertDialog(texts.ssb_success_title(), body, actions);
  dialog->setObjectName("ssb_success_dialog");
  auto* page = new ModalRoutePage(dialog, ModalRoutePage::Placement::centre, true);
  co_return co_await ModalRoutePage::show(m_context, page);
}
