#include "quitter/usecase/credentials/ui/delete_account_screen.h"

#include <QPointer>
#include <QVBoxLayout>
#include <exception>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_snackbar.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/offline_dialog.h"
#include "platform/detached_task.h"
#include "quitter/usecase/credentials/api/credentials.h"
#include "quitter/usecase/credentials/data/delete_account_api_call.h"
#include "quitter/usecase/credentials/delete_account_use_case.h"
#include "quitter/usecase/credentials/ui/account_screen_scaffold.h"
#include "quitter/usecase/credentials/ui/busy_buttons.h"
#include "quitter/usecase/credentials/ui/delete_account_dialog.h"
#include "quitter/usecase/credentials/ui/prompt_password_dialog.h"

namespace {

ThemedTextLabel* deleteAccountText(const QString& text, const QString& name, bool emphasised) {
  auto* label = new ThemedTextLabel(text, [emphasised](const QWidget* widget) {
    const AppThemeData& theme = AppThemeData::of(widget);
    AppTextStyle style = emphasised ? theme.textTheme.titleMedium : theme.textTheme.bodyMedium;
    style.color = emphasised ? theme.colorScheme.onSurface : theme.colorScheme.onSurfaceVariant;
    return style;
  });
  label->setObjectName(name);
  // The nick comes from the back end: never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignHCenter);
  return label;
}

}  // namespace

DeleteAccountScreen::DeleteAccountScreen(std::shared_ptr<DeleteAccountUseCase> deleteAccount,
                                         const std::optional<Credentials>& session, QWidget* parent)
    : QWidget(parent),
      m_deleteAccount(std::move(deleteAccount)),
      m_isPasswordKnown(session && session->isPasswordKnown()) {
  setObjectName("delete_account_screen");
  const AppLocalizations& texts = appTexts(this);
  auto* scaffold =
      new AccountScreenScaffold({.title = texts.delete_account(),
                                 .picture = "packages/common/assets/delete_account/question.svg",
                                 .pictureHeight = 192});
  QVBoxLayout* content = scaffold->column();
  content->addSpacing(8);
  content->addWidget(
      deleteAccountText(texts.delete_account_question(), "delete_account_question", true));
  content->addSpacing(16);
  content->addWidget(deleteAccountText(texts.verify_account(), "delete_account_verify", false));
  if (session && session->nick() && !session->nick()->isEmpty()) {
    content->addSpacing(16);
    content->addWidget(deleteAccountText(texts.delete_account_username_released(*session->nick()),
                                         "delete_account_username_released", false));
  }
  content->addSpacing(32);

  auto* buttons = new QWidget;
  auto* buttonColumn = new QVBoxLayout(buttons);
  buttonColumn->setContentsMargins(0, 0, 0, 0);
  buttonColumn->setSpacing(8);
  auto* deleteButton = new AppElevatedButton(texts.global_delete(), [this] {
    runDetached(start(), QStringLiteral("The account deletion failed"));
  });
  deleteButton->setObjectName("delete_account_delete");
  deleteButton->setFillsWidth(true);
  deleteButton->setFixedHeight(36);
  buttonColumn->addWidget(deleteButton);
  auto* cancel = new AppTextButton(texts.global_cancel(), [this] { AppNavigator(this).pop(); });
  cancel->setObjectName("delete_account_cancel");
  buttonColumn->addWidget(cancel, 0, Qt::AlignHCenter);
  m_buttons = new BusyButtons(buttons, "delete_account_progress");
  content->addWidget(m_buttons);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
}

QCoro::Task<> DeleteAccountScreen::start() {
  QPointer<DeleteAccountScreen> self(this);
  if (m_buttons->isBusy()) co_return;
  if (m_isPasswordKnown) {
    const std::optional<QString> password = co_await PromptPasswordDialog::show(this, true, false);
    if (self && password) co_await self->request(password);
    co_return;
  }
  const bool confirmed = co_await DeleteAccountDialog::show(this);
  if (self && confirmed) co_await self->request(std::nullopt);
}

QCoro::Task<> DeleteAccountScreen::request(std::optional<QString> password) {
  QPointer<DeleteAccountScreen> self(this);
  const std::shared_ptr<DeleteAccountUseCase> deleteAccount = m_deleteAccount;
  while (true) {
    m_buttons->setBusy(true);
    std::exception_ptr failure;
    try {
      co_await deleteAccount->launch(password);
    } catch (...) {
      failure = std::current_exception();
    }
    if (!self) co_return;
    m_buttons->setBusy(false);
    if (!failure) {
      AppSnackBar(this).show(appTexts(this).account_deleted());
      AppNavigator(this).popDone();
      co_return;
    }
    std::optional<OfflineDialog> offline;
    std::optional<ErrorDialog> error;
    try {
      std::rethrow_exception(failure);
    } catch (const PasswordNeededException&) {
      // Asked for below.
    } catch (const OfflineException&) {
      offline.emplace(this, [self, password] {
        if (self)
          runDetached(self->request(password), QStringLiteral("The account deletion failed"));
      });
    } catch (const std::exception& e) {
      // The account may be gone while the phone could not forget it: say so, never "deleted".
      error.emplace(ErrorDialog::byException(this, e));
    }
    if (offline) co_await offline->show();
    if (error) co_await error->show();
    if (offline || error) co_return;
    const std::optional<QString> typed =
        co_await PromptPasswordDialog::show(this, false, password.has_value());
    if (!self || !typed) co_return;
    password = typed;
  }
}

#include "moc_delete_account_screen.cpp"
