#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "quitter/usecase/community/api/language.h"

class CommunityStreams;
class PopulateUserCacheUseCase;
class SelectedLanguageDatabase;

// Moves the user to another room: the chat restarts (after the switch, so it sees the new
// room), and the new room's profiles are fetched.
class ChangeRoomUseCase {
 public:
  ChangeRoomUseCase(std::shared_ptr<SelectedLanguageDatabase> selectedLanguage,
                    std::shared_ptr<CommunityStreams> streams,
                    std::function<std::shared_ptr<PopulateUserCacheUseCase>()> populateUserCache);

  // The room already selected: nothing.
  void switchWithLanguage(const Language& language) const;
  void switchWithLocale(const QString& code) const;

 private:
  std::shared_ptr<SelectedLanguageDatabase> m_selectedLanguage;
  std::shared_ptr<CommunityStreams> m_streams;
  std::function<std::shared_ptr<PopulateUserCacheUseCase>()> m_populateUserCache;
};
