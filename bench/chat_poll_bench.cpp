#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "common/infrastructure/http/session_provider.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/api_chat_message.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/last_chat_message_database.h"
#include "quitter/usecase/community/api/language_database.h"
#include "quitter/usecase/community/chat_api.h"
#include "quitter/usecase/community/chat_manager.h"
#include "quitter/usecase/community/chat_message_mapper.h"
#include "quitter/usecase/community/in_memory_public_users_profile_cache.h"
#include "quitter/usecase/community/nick_suggestion_database.h"
#include "quitter/usecase/community/preference_muted_users_database.h"
#include "quitter/usecase/community/preference_selected_language_database.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "testing/fake_accounts.h"
#include "testing/fake_backend.h"
#include "testing/community_chat/fake_community.h"
#include "testing/in_memory_secure_store.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

namespace {

constexpr int kChatBenchMessages = 1000;

QString thousandMessagesReply() {
  QJsonArray messages;
  for (int i = kChatBenchMessages; i >= 1; --i) {
    messages << QJsonObject{{"i", i},
                            {"n", QString("writer%1").arg(i % 40)},
                            {"m", QString("message %1 for @writer%2, see example.org").arg(i).arg(i % 7)},
                            {"a", QString("avatar%1.jpg").arg(i % 40)},
                            {"l", "en"},
                            {"d", 1700000000000LL + i * 1000LL},
                            {"t", "abcdefghijklmnop"}};
  }
  return QString::fromUtf8(QJsonDocument(messages).toJson(QJsonDocument::Compact));
}

// The reply's JSON into messages, as the background worker does it.
void decodeThousandMessages(benchmark::State& state) {
  const QString reply = thousandMessagesReply();
  for (auto _ : state) benchmark::DoNotOptimize(ApiChatMessage::listFromJsonText(reply));
}
BENCHMARK(decodeThousandMessages)->Unit(benchmark::kMillisecond);

// The messages into rows (mentions and links found), the background worker's other half.
void convertThousandMessages(benchmark::State& state) {
  const QList<ApiChatMessage> messages = ApiChatMessage::listFromJsonText(thousandMessagesReply());
  const ChatMessageMapper mapper(QString("writer3"));
  for (auto _ : state) benchmark::DoNotOptimize(mapper.map(messages));
}
BENCHMARK(convertThousandMessages)->Unit(benchmark::kMillisecond);

// The back end on a thread of its own, so that its work is not counted as the app's.
class ChatBenchBackend : public QThread {
 public:
  void run() override {
    FakeBackend backend;
    FakeAccounts accounts(backend, std::nullopt);
    FakeCommunity community(backend, accounts);
    for (int i = 1; i <= kChatBenchMessages; ++i) {
      community.addMessage("en", QString("writer%1").arg(i % 40),
                           QString("message %1 for @writer%2, see example.org").arg(i).arg(i % 7));
    }
    community.pageSize = kChatBenchMessages;
    address = backend.baseAddress();
    ready.release();
    exec();
  }
  QString address;
  QSemaphore ready;
};

class NoSession : public SessionProvider {
 public:
  std::optional<QString> accessToken() const override { return std::nullopt; }
  std::optional<QString> refreshToken() const override { return std::nullopt; }
  QCoro::Task<> saveTokensPair(QString, QString) override { co_return; }
  QCoro::Task<> removeCredentials() override { co_return; }
};

// A first page of the chat as the UI thread lives it: the request, the decoding and conversion
// in the background, the ids, the profile cache and the rows handed over. Reported: the UI
// thread's longest stall (the longest gap between two turns of its event loop).
void uiStallDuringAPollCycle(benchmark::State& state) {
  ChatBenchBackend backendThread;
  backendThread.start();
  backendThread.ready.acquire();
  ServiceRegistry::instance().registerSingleton<SessionProvider>(std::make_shared<NoSession>());
  QTemporaryDir home;
  auto store = std::make_shared<PreferenceStore>(home.filePath("p.sqlite"));
  auto clock = std::make_shared<VirtualClock>();
  auto credentials = std::make_shared<CredentialsDatabase>(store, std::make_shared<InMemorySecureStore>());
  std::shared_ptr<LastChatMessageDatabase> lastMessage;
  auto muted = std::make_shared<PreferenceMutedUsersDatabase>(store, [&] { return lastMessage; });
  lastMessage = std::make_shared<LastChatMessageDatabase>(store, muted);
  class EnglishRoom : public SelectedLanguageDatabase {
   public:
    QCoro::Task<> fetchLanguage() override { co_return; }
    Language selectedLanguage() const override { return LanguageDatabase::findLanguage("en"); }
    bool hasSelectedLanguage() const override { return true; }
    void selectLanguage(const Language&) override {}
    Language defaultLanguage() const override { return selectedLanguage(); }
  };
  auto api = std::make_shared<ChatApi>(std::make_shared<VelmoraApiClient>(VelmoraApiClient::Settings{
      backendThread.address, std::chrono::seconds(30), std::chrono::seconds(30)}));

  double longestStallMs = 0;
  for (auto _ : state) {
    auto manager = std::make_shared<ChatManager>(ChatManager::Services{
        api, std::make_shared<EnglishRoom>(), std::make_shared<InMemoryPublicUsersProfileCache>(clock),
        muted, std::make_shared<NickSuggestionDatabase>(store), credentials,
        std::make_shared<CommunityStreams>(), clock});
    qint64 rows = 0;
    manager->setListeners({}, [&](const QList<ChatRow>& page, const Language&) { rows = page.size(); });
    QElapsedTimer sinceLastTurn;
    qint64 stall = 0;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
      stall = std::max(stall, sinceLastTurn.nsecsElapsed());
      sinceLastTurn.restart();
    });
    sinceLastTurn.start();
    turns.start();
    waitForTask(manager->fetchPreviousMessages());
    turns.stop();
    longestStallMs = std::max(longestStallMs, stall / 1e6);
    if (rows == 0) state.SkipWithError("the page brought no rows");
  }
  state.counters["longest_ui_stall_ms"] = longestStallMs;
  backendThread.quit();
  backendThread.wait();
  ServiceRegistry::instance().reset();
}
BENCHMARK(uiStallDuringAPollCycle)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
