/*
 * Switches a test client from room "en" to "es" and checks that the chat reset is heard once the
 * new room is selected, that the profile request names that room, and that choosing the same room
 * again does nothing.
 */
#include "quitter/usecase/community/change_room_use_case.h"

#include <gtest/gtest.h>

#include "quitter/usecase/community/chat_test_support.h"
#include "quitter/usecase/community/list_profiles_api_call.h"
#include "quitter/usecase/community/populate_user_cache_use_case.h"
#include "testing/qt_printers.h"

namespace {

class ChangeRoomUseCaseTest : public ChatTest {
 protected:
  ChatClient& client = addClient("en");
  // Shares the client's rooms, streams and profiles, so the test sees the effects through
  // `client`, which must be declared first because this initializer reads it.
  ChangeRoomUseCase useCase{client.rooms, client.streams, [this] {
                              return std::make_shared<PopulateUserCacheUseCase>(
                                  std::make_shared<ListProfilesApiCall>(
                                      std::make_shared<VelmoraApiClient>(VelmoraApiClient::Settings{
                                          backend.baseAddress(), std::chrono::seconds(10),
                                          std::chrono::seconds(20)}),
                                      clock),
                                  client.rooms, client.profiles);
                            }};
};

TEST_F(ChangeRoomUseCaseTest, TheChatRestartsOnceTheNewRoomIsSelected) {
  community.addMessage("es", "moss", "hola");
  QStringList roomsSeenByTheReset;
  // Records the room at the moment of delivery: a reset heard too early would leave "en" in the
  // list.
  QObject::connect(client.streams.get(), &CommunityStreams::resetMessages, [&] {
    roomsSeenByTheReset << client.rooms->selectedLanguage().code;
  });
  useCase.switchWithLocale("es");
  // The fetch runs detached, so the cached profile of "moss" is the sign that it has finished.
  ASSERT_TRUE(QTest::qWaitFor([&] { return client.profiles->load("moss").has_value(); }));
  EXPECT_EQ(roomsSeenByTheReset, QStringList{"es"});
  EXPECT_EQ(backend.requestsTo("bios").value(0).queryValue("locale"), QString("es"));

  useCase.switchWithLanguage(LanguageDatabase::findLanguage("es"));
  // A wrong second reset or request would come through the event loop and not within the call, so
  // the counts are checked only after settling.
  settle();
  EXPECT_EQ(roomsSeenByTheReset.size(), 1) << "the room already selected: no reset";
  EXPECT_EQ(backend.requestsTo("bios").size(), 1) << "and no reload";
}

}  // namespace
