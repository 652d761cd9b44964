/*
 * Runs the own picture's sheet and carries out the chosen entry as a chain of coroutines. show()
 * detaches showSheet(), which pushes the picture screen, calls deleteAvatar(), or goes through
 * pickAndSave() to saveAvatar(). Each coroutine takes the picker by value because the object that
 * started it may be gone before it resumes. The context widget is held in a QPointer, which turns
 * null if the widget is destroyed during a wait.
 */
#include "quitter/usecase/profile/ui/avatar/avatar_picker.h"

#include "common/generated/app_localizations.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_bottom_sheet.h"
#include "common/widget/app_texts.h"
#include "common/widget/dialogs/disk_space_check.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/profile/data/delete_avatar_use_case.h"
#include "quitter/usecase/profile/data/save_avatar_use_case.h"
#include "quitter/usecase/profile/ui/avatar/avatar_sheet.h"
#include "quitter/usecase/profile/ui/avatar/desktop_photo_picker.h"
#include "quitter/usecase/profile/ui/avatar/photo_picker.h"
#include "quitter/usecase/profile/ui/avatar/public_user_profile_picture_screen.h"
#include "quitter/widgets/failure_dialog.h"

// The crop title is looked up now, so cropping later needs no texts from a widget that may have
// gone by then.
AvatarPicker::AvatarPicker(QWidget* context, std::function<void()> onLoadingStart,
                           std::function<void()> onLoadingEnd)
    : m_context(context),
      m_onLoadingStart(std::move(onLoadingStart)),
      m_onLoadingEnd(std::move(onLoadingEnd)),
      m_cropTitle(appTexts(context).center_profile_photo()) {}

void AvatarPicker::show() const { runDetached(showSheet(*this), "avatar sheet"); }

QCoro::Task<> AvatarPicker::showSheet(AvatarPicker picker) {
  if (!picker.m_context) co_return;
  const std::optional<Credentials>& account = getIt<CredentialsDatabase>()->credentials();
  // An offline picture is no online one.
  const std::optional<QString> online = account ? account->avatar() : std::nullopt;
  const bool cupertino = getIt<PlatformWrapper>()->needsCupertinoUi();
  const QPointer<QWidget> context = picker.m_context;
  // The builder captures the same `online` value that is tested after the sheet closes, so the
  // entries offered and the action taken agree even if the account changes meanwhile.
  const std::function<QWidget*()> builder = [context, online, cupertino]() -> QWidget* {
    return new AvatarSheet(online.has_value(), cupertino, context);
  };
  const std::optional<NavigationResult> chosen = co_await showAppBottomSheet(context, builder);
  // Ends here when the sheet was closed without an action or the widget went away while it was
  // open.
  if (!chosen || !chosen->isDone() || !context) co_return;
  const QString action = chosen->data().toString();
  if (action == AvatarSheet::actionName(AvatarSheet::Action::see) && online) {
    co_await AppNavigator(context).push(new PublicUserProfilePictureScreen(*online));
  } else if (action == AvatarSheet::actionName(AvatarSheet::Action::camera)) {
    co_await pickAndSave(picker, true);
  } else if (action == AvatarSheet::actionName(AvatarSheet::Action::gallery)) {
    co_await pickAndSave(picker, false);
  } else if (action == AvatarSheet::actionName(AvatarSheet::Action::remove)) {
    co_await deleteAvatar(picker);
  }
}

QCoro::Task<> AvatarPicker::pickAndSave(AvatarPicker picker, bool fromCamera) {
  const QPointer<QWidget> context = picker.m_context;
  if (fromCamera) {
    // A full device says so itself and nothing is taken.
    try {
      co_await checkDiskSpaceOrShowError(context);
    } catch (const std::exception&) {
      co_return;
    }
    if (!context) co_return;
  }
  // The desktop's, unless another was registered.
  const std::shared_ptr<PhotoPicker> photos = ServiceRegistry::instance().getOrRegister<PhotoPicker>(
      [] { return std::make_shared<DesktopPhotoPicker>(); });
  const std::optional<QString> picked = co_await photos->pickImage(
      context, fromCamera ? PhotoPicker::Source::camera : PhotoPicker::Source::gallery);
  if (!picked || !context) co_return;
  // An empty result, as when the user gives up the crop, is passed on as it is: saveAvatar()
  // returns on it before the loading starts.
  const std::optional<QString> cropped = co_await photos->cropImage(context, *picked, picker.m_cropTitle);
  co_await saveAvatar(picker, cropped);
}

QCoro::Task<> AvatarPicker::saveAvatar(AvatarPicker picker, std::optional<QString> file) {
  if (!file) co_return;
  picker.m_onLoadingStart();
  // The local shared_ptr keeps the use case alive while its launch is suspended.
  const std::shared_ptr<SaveAvatarUseCase> save = getIt<SaveAvatarUseCase>();
  // The exception is kept for later because co_await is not allowed inside a catch block and the
  // dialog has to be awaited. It also lets m_onLoadingEnd run once, at the same place, on success
  // and on failure.
  std::exception_ptr failure;
  try {
    co_await save->launch(*file);
  } catch (...) {
    failure = std::current_exception();
  }
  // Runs before the context is checked, so the callback must stay callable after the widget is
  // gone.
  picker.m_onLoadingEnd();
  if (!failure || !picker.m_context) co_return;
  // Trying again starts a new detached save of the same cropped file, so the user does not pick or
  // crop again.
  const FailureDialog dialog(picker.m_context, failure, [picker, file] {
    runDetached(saveAvatar(picker, file), "avatar save");
  });
  co_await dialog.show();
}

// Keeps to the order used in saveAvatar(): start, launch, end, and only then the failure dialog,
// whose retry repeats the whole removal.
QCoro::Task<> AvatarPicker::deleteAvatar(AvatarPicker picker) {
  picker.m_onLoadingStart();
  const std::shared_ptr<DeleteAvatarUseCase> remove = getIt<DeleteAvatarUseCase>();
  std::exception_ptr failure;
  try {
    co_await remove->launch();
  } catch (...) {
    failure = std::current_exception();
  }
  picker.m_onLoadingEnd();
  if (!failure || !picker.m_context) co_return;
  const FailureDialog dialog(picker.m_context, failure,
                             [picker] { runDetached(deleteAvatar(picker), "avatar removal"); });
  co_await dialog.show();
}
