#include "quitter/usecase/community/setup_community.h"

#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/fetch_last_message_use_case.h"
#include "quitter/usecase/community/api/last_chat_message_database.h"

void setupCommunity() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  registry.registerLazySingleton<LastChatMessageDatabase>(
      [] { return std::make_shared<LastChatMessageDatabase>(getIt<PreferenceStore>()); });
  registry.registerFactory<FetchLastMessageUseCase>(
      [] { return std::make_shared<FetchLastMessageUseCase>(); });
}
