/*
 * Puts a fixed member into the registered profile cache and answers lookups from that same cache.
 * holdSampleMember() must therefore run before launch() is asked for its nick, and the clock and
 * the cache must be registered by then.
 */
#include "quitter/usecase/profile/profile_gallery_samples.h"

#include "common/infrastructure/http/api_exceptions.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"

QString GalleryPublicUserProfileUseCase::holdSampleMember() {
  const QDateTime now = getIt<TimeProvider>()->now();
  PublicUserProfile moss;
  moss.nick = QStringLiteral("Moss");
  moss.location = QStringLiteral("Leiden, the Netherlands");
  moss.bio = QStringLiteral("Forty days without a cigarette and counting. <b>x</b> Thanks @Lynx "
                            "for the walks!");
  moss.pro = true;
  moss.updatedAt = now;
  // Counted back from the current time, so the member is 40 days smoke-free whenever the sample is
  // made, as the bio says.
  moss.lastCigarette = now.addDays(-40).toLocalTime();
  moss.cigarettesPerPack = 20;
  moss.cigarettesPerDay = 15;
  moss.packPrice = 6.5;
  getIt<PublicUsersProfileCache>()->update(moss);
  return moss.nick;
}

QCoro::Task<PublicUserProfile> GalleryPublicUserProfileUseCase::launch(QString nick) {
  const std::optional<PublicUserProfile> held = getIt<PublicUsersProfileCache>()->load(nick);
  if (!held) throw MissingUserException();
  co_return *held;
}
