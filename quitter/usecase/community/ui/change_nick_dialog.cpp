/*
 * Builds the nick dialog in one coroutine and turns the way its page closes into a bool. Cancel
 * pops the page itself, while save only starts the form's own save as a detached task, so nothing
 * here closes the page after a save. The caller stays suspended until the page has closed.
 */
#include "quitter/usecase/community/ui/change_nick_dialog.h"

#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/dialogs/alert_dialog.h"
#include "common/widget/modal_route_page.h"
#include "platform/detached_task.h"
#include "quitter/usecase/community/ui/choose_nick_form.h"

QCoro::Task<bool> ChangeNickDialog::show(QWidget* context, QString nick) {
  const AppLocalizations& texts = appTexts(context);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  auto* form = new ChooseNickForm(nick);
  column->addWidget(form);
  column->addWidget(AlertDialog::contentText(texts.choose_nick_cannot_be_changed()));
  auto* cancel = new AppTextButton(texts.global_cancel(), {}, 8);
  cancel->setObjectName("change_nick_cancel");
  // Pops without a value, so that cancelling can be told from a finished change below.
  cancel->setOnPressed([cancel] { AppNavigator(cancel).pop(); });
  auto* save = new AppTextButton(texts.save(), {}, 8);
  save->setObjectName("change_nick_save");
  save->setOnPressed([form] { runDetached(form->save(), "Changing the nick"); });
  auto* dialog = new AlertDialog(texts.change_nick_title(), content, {cancel, save});
  dialog->setObjectName("change_nick_dialog");
  auto* page = new ModalRoutePage(dialog, ModalRoutePage::Placement::centre, false);
  // Only a result marked done counts as a change; a page closed with no result, or with another
  // one, gives false.
  const std::optional<NavigationResult> closed = co_await ModalRoutePage::show(context, page);
  co_return closed && closed->isDone();
}
