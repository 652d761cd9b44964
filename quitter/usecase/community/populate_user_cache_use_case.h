/*
 * Declares a one-shot task that connects the profile list call, the selected room and the profile
 * cache.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class ListProfilesApiCall;
class PublicUsersProfileCache;
class SelectedLanguageDatabase;

// Puts the selected room's recent writers' profiles ("bios") into the profile cache.
class PopulateUserCacheUseCase {
 public:
  PopulateUserCacheUseCase(std::shared_ptr<ListProfilesApiCall> apiCall,
                           std::shared_ptr<SelectedLanguageDatabase> selectedLanguage,
                           std::shared_ptr<PublicUsersProfileCache> cache);
  // The object must outlive the returned task, whose body still reads m_cache after waiting for
  // the reply.
  QCoro::Task<> launch() const;

 private:
  std::shared_ptr<ListProfilesApiCall> m_apiCall;
  std::shared_ptr<SelectedLanguageDatabase> m_selectedLanguage;
  std::shared_ptr<PublicUsersProfileCache> m_cache;
};
