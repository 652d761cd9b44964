/*
 * Tells whether the user may write in the chat and, if not, leads them through the missing steps
 * one at a time. launch tests each condition only when its turn comes, so a step that an earlier
 * one already settled, such as a nick that came with the sign-in, is skipped.
 */
#include "quitter/usecase/community/ui/ready_to_write_flow.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "platform/service_registry.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/community/must_accept_community_rules_use_case.h"
#include "quitter/usecase/community/ui/chat_context.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/api/login_needed_prompt.h"

namespace {

// Taking the focus from the input lets the on-screen keyboard close before the next step appears.
void hideKeyboardBeforeStep() {
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
}

bool isSignedIn() { return getIt<CredentialsDatabase>()->credentials().has_value(); }

}  // namespace

bool ReadyToWriteFlow::isReady() const {
  const std::optional<QString> nick = chatSignedInNick();
  if (!isSignedIn() || !nick || nick->isEmpty()) return false;
  return !getIt<MustAcceptCommunityRulesUseCase>()->launch();
}

QCoro::Task<bool> ReadyToWriteFlow::launch(QWidget* context) const {
  // The widget may be destroyed while a step is awaited; the pointer is then null, and the flow
  // ends with false even if that step succeeded.
  QPointer<QWidget> where(context);
  // Named, not made inside an await: g++ 12 releases such temporaries twice.
  const std::shared_ptr<CommunityScreens> screens = getIt<CommunityScreens>();
  if (!isSignedIn()) {
    hideKeyboardBeforeStep();
    const std::shared_ptr<LoginNeededPrompt> prompt = getIt<LoginNeededPrompt>();
    const bool signedIn = co_await prompt->show(where);
    if (!signedIn || !where) co_return false;
  }
  if (getIt<MustAcceptCommunityRulesUseCase>()->launch()) {
    hideKeyboardBeforeStep();
    const bool accepted = co_await screens->openCommunityRules(where, true);
    if (!accepted || !where) co_return false;
  }
  const std::optional<QString> nick = chatSignedInNick();
  if (!nick || nick->isEmpty()) {
    hideKeyboardBeforeStep();
    const std::function<void()> noFollowUp;
    const bool chosen = co_await screens->openChooseNickScreen(where, noFollowUp);
    if (!chosen || !where) co_return false;
  }
  co_return true;
}
