/*
 * Without stored credentials the file goes to the local avatar store undecoded and unscaled. With
 * them it is decoded, shrunk if needed and uploaded, then the account and its public profile are
 * loaded again, in that order. Upload and reloads share one try block, so a failed reload is
 * reported like a failed upload, although the picture has already been sent.
 */
#include "quitter/usecase/profile/data/save_avatar_use_case.h"

#include <QElapsedTimer>
#include <QImage>

#include "quitter/infrastructure/user_avatar_database.h"
#include "quitter/usecase/community/api/public_user_profile_use_case.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/api/update_user_use_case.h"
#include "quitter/usecase/profile/data/minimum_duration.h"
#include "quitter/usecase/profile/data/upload_avatar_api_call.h"
#include "quitter/usecase/profile/profile_log.h"

SaveAvatarUseCase::SaveAvatarUseCase(Services services) : m_services(std::move(services)) {}

QSize SaveAvatarUseCase::scaledSize(const QSize& size) {
  // 1600x1200 becomes 800x600 and 600x1200 becomes 400x800. A side of exactly 800 passes this
  // test, but 800x600 is then computed as 800x600 again, so launch() does not rescale it.
  if (size.height() < kMaxSide && size.width() < kMaxSide) return size;
  if (size.height() > size.width()) {
    return {static_cast<int>(qRound64(double(size.width()) * kMaxSide / size.height())), kMaxSide};
  }
  return {kMaxSide, static_cast<int>(qRound64(double(size.height()) * kMaxSide / size.width()))};
}

QCoro::Task<> SaveAvatarUseCase::launch(QString file) {
  // Held by the coroutine frame across each suspension, even if the use case is gone by then.
  const Services services = m_services;
  if (!services.credentials->credentials()) {
    co_await services.userAvatar->saveOfflineAvatar(file);
    co_return;
  }
  const MinimumDuration minimum(services.clock, services.scheduler);
  QImage picture(file);
  if (picture.isNull()) throw UndecodablePictureException();
  QElapsedTimer resize;
  resize.start();
  const QSize size = scaledSize(picture.size());
  if (size != picture.size()) {
    // The size already has the right proportions, so ignoring the aspect ratio just hits it
    // exactly.
    picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  qCDebug(lcProfile) << "Resize of the image" << resize.elapsed() << "ms";
  std::exception_ptr failure;
  try {
    co_await services.upload->launch(picture);
    // The account's new picture reaches every place that shows it, and the cache.
    const std::optional<PrivateProfile> refreshed = co_await services.updateUser->launch();
    // The public profile is looked up by nick, so an account without one skips this reload.
    if (refreshed && refreshed->nick()) co_await services.publicProfile->launch(*refreshed->nick());
  } catch (...) {
    // Kept for after the wait, since co_await is not allowed in a handler.
    failure = std::current_exception();
  }
  co_await minimum.waitForTheRest();
  if (failure) std::rethrow_exception(failure);
}
