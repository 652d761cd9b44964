/*
 * Moves the user to another chat room in a fixed order: publish the reset, select the room, then
 * start fetching its profiles without waiting for them.
 */
#include "quitter/usecase/community/change_room_use_case.h"

#include "platform/detached_task.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/language_database.h"
#include "quitter/usecase/community/api/selected_language_database.h"
#include "quitter/usecase/community/populate_user_cache_use_case.h"

namespace {

// The coroutine holds its own shared pointer, which keeps the use case alive until the launch
// ends, after the caller has returned.
QCoro::Task<> populateNewRoom(std::shared_ptr<PopulateUserCacheUseCase> useCase) {
  co_await useCase->launch();
}

}  // namespace

ChangeRoomUseCase::ChangeRoomUseCase(
    std::shared_ptr<SelectedLanguageDatabase> selectedLanguage,
    std::shared_ptr<CommunityStreams> streams,
    std::function<std::shared_ptr<PopulateUserCacheUseCase>()> populateUserCache)
    : m_selectedLanguage(std::move(selectedLanguage)),
      m_streams(std::move(streams)),
      m_populateUserCache(std::move(populateUserCache)) {}

void ChangeRoomUseCase::switchWithLanguage(const Language& language) const {
  // Asking hasSelectedLanguage first matters: selectedLanguage throws while no room is selected.
  // Rooms are compared by code alone.
  if (m_selectedLanguage->hasSelectedLanguage() &&
      m_selectedLanguage->selectedLanguage().code == language.code) {
    return;
  }
  // Delivered from the event loop, once the room below is selected.
  m_streams->publishResetMessages();
  m_selectedLanguage->selectLanguage(language);
  // Started after the selection, so that the fetch asks for the new room. The factory is called
  // anew for each switch.
  runDetached(populateNewRoom(m_populateUserCache()), "Fetching the new room's profiles failed");
}

void ChangeRoomUseCase::switchWithLocale(const QString& code) const {
  switchWithLanguage(LanguageDatabase::findLanguage(code));
}
