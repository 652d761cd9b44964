/*
 * Asks for the profiles of the selected room by its code, then hands them to the cache one by one.
 * An exception from the call leaves launch() before the first update, so the cache then stays as
 * it was.
 */
#include "quitter/usecase/community/populate_user_cache_use_case.h"

#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/community/api/selected_language_database.h"
#include "quitter/usecase/community/list_profiles_api_call.h"

PopulateUserCacheUseCase::PopulateUserCacheUseCase(
    std::shared_ptr<ListProfilesApiCall> apiCall,
    std::shared_ptr<SelectedLanguageDatabase> selectedLanguage,
    std::shared_ptr<PublicUsersProfileCache> cache)
    : m_apiCall(std::move(apiCall)),
      m_selectedLanguage(std::move(selectedLanguage)),
      m_cache(std::move(cache)) {}

QCoro::Task<> PopulateUserCacheUseCase::launch() const {
  const QList<PublicUserProfile> profiles =
      co_await m_apiCall->launch(m_selectedLanguage->selectedLanguage().code);
  for (const PublicUserProfile& profile : profiles) m_cache->update(profile);
}
