#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>

#include "common/infrastructure/http/session_provider.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "fancy_list/chat_controller.h"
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
#include "quitter/usecase/community/setup_community.h"
#include "quitter/usecase/community/ui/chat_tab.h"
#include "quitter/usecase/community/ui/chat_tab_controller.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "testing/common/app_language_test.h"
#include "testing/common/screen_fixture.h"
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
  explicit ChatBenchBackend(std::function<void(FakeCommunity&)> fill) : m_fill(std::move(fill)) {}
  void run() override {
    FakeBackend backend;
    FakeAccounts accounts(backend, std::nullopt);
    FakeCommunity community(backend, accounts);
    m_fill(community);
    QObject onThisThread;
    m_community = &community;
    m_onThisThread = &onThisThread;
    address = backend.baseAddress();
    ready.release();
    exec();
  }
  // Runs `change` on the back end's thread and waits for it.
  void change(const std::function<void(FakeCommunity&)>& change) {
    QMetaObject::invokeMethod(
        m_onThisThread, [&] { change(*m_community); }, Qt::BlockingQueuedConnection);
  }
  QString address;
  QSemaphore ready;

 private:
  std::function<void(FakeCommunity&)> m_fill;
  FakeCommunity* m_community = nullptr;
  QObject* m_onThisThread = nullptr;
};

// The UI thread's longest stall while it lives: the longest gap between two turns of its event
// loop.
class ChatBenchStallMeter {
 public:
  ChatBenchStallMeter() {
    m_turns.setInterval(0);
    QObject::connect(&m_turns, &QTimer::timeout, [this] {
      m_longest = std::max(m_longest, m_sinceLastTurn.nsecsElapsed());
      m_sinceLastTurn.restart();
    });
    m_sinceLastTurn.start();
    m_turns.start();
  }
  double longestMs() const { return m_longest / 1e6; }

 private:
  QElapsedTimer m_sinceLastTurn;
  qint64 m_longest = 0;
  QTimer m_turns;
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
  ChatBenchBackend backendThread([](FakeCommunity& community) {
    for (int i = 1; i <= kChatBenchMessages; ++i) {
      community.addMessage("en", QString("writer%1").arg(i % 40),
                           QString("message %1 for @writer%2, see example.org").arg(i).arg(i % 7));
    }
    community.pageSize = kChatBenchMessages;
  });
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
    ChatBenchStallMeter meter;
    waitForTask(manager->fetchPreviousMessages());
    longestStallMs = std::max(longestStallMs, meter.longestMs());
    if (rows == 0) state.SkipWithError("the page brought no rows");
  }
  state.counters["longest_ui_stall_ms"] = longestStallMs;
  backendThread.quit();
  backendThread.wait();
  ServiceRegistry::instance().reset();
}
BENCHMARK(uiStallDuringAPollCycle)->Unit(benchmark::kMillisecond)->Iterations(10);

// The resident memory of this process in MB (`field` of /proc/self/status: VmRSS, VmHWM).
double chatBenchMemoryMb(const QByteArray& field) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field + ':')) return line.mid(field.size() + 1).trimmed().split(' ')[0].toDouble() / 1024;
  }
  return 0;
}

// The chat tab as the app builds it, in a phone window, reading a room of the back end on its
// own thread; its polls run when the virtual clock passes them.
class ChatTabBench {
 public:
  ChatTabBench()
      : m_backend([](FakeCommunity& community) {
          community.addMessage("en", "moss", "the room's first message");
        }) {
    m_backend.start();
    m_backend.ready.acquire();
    qputenv("VELMORA_API_BASE", m_backend.address.toUtf8());
    ServiceRegistry& registry = ServiceRegistry::instance();
    m_language.emplace();
    registry.registerSingleton<PreferenceStore>(m_store);
    registry.registerSingleton<Scheduler>(m_clock);
    registry.registerSingleton<TimeProvider>(m_clock);
    registry.registerSingleton<PlatformWrapper>(std::make_shared<PlatformWrapper>());
    registry.registerSingleton<CredentialsDatabase>(std::make_shared<CredentialsDatabase>(
        m_store, std::make_shared<InMemorySecureStore>()));
    registry.registerAlias<SessionProvider, CredentialsDatabase>();
    registry.registerLazySingleton<VelmoraApiClient>(
        [] { return std::make_shared<VelmoraApiClient>(); });
    setupCommunity();
    waitForTask(getIt<SelectedLanguageDatabase>()->fetchLanguage());
    m_window.emplace();
  }
  ~ChatTabBench() {
    m_window.reset();
    ScreenFixture::settle();
    m_backend.quit();
    m_backend.wait();
    ServiceRegistry::instance().reset();
    m_language.reset();
    qunsetenv("VELMORA_API_BASE");
  }

  // A new tab shows the room; then one poll brings `count` messages of `text`. Answers the UI
  // thread's longest stall from the poll's start until the rows are shown and painted.
  double stallOfOnePoll(int count, const QString& text) {
    m_backend.change([](FakeCommunity& community) { community.pageSize = 1; });
    auto* tab = new ChatTab(m_controller);
    m_window->screen->layout()->addWidget(tab);
    ScreenFixture::settle();
    // The first poll is through and waits for its next turn.
    runUntil([&] { return tab->chatController().itemCount() == 1 && m_clock->pendingCount() > 0; });
    m_backend.change([&](FakeCommunity& community) {
      for (int i = 0; i < count; ++i) community.addMessage("en", QString("writer%1").arg(i % 40), text);
      community.pageSize = count;
    });
    ChatBenchStallMeter meter;
    m_clock->advance(std::chrono::seconds(1));
    const int shown = count >= 40 ? count : count + 1;
    runUntil([&] { return tab->chatController().itemCount() == shown; });
    // The scroll to the new bottom and its paints.
    for (int frame = 0; frame < 20; ++frame) {
      m_clock->advance(std::chrono::milliseconds(16));
      QElapsedTimer frameTime;
      frameTime.start();
      while (frameTime.elapsed() < 5) QCoreApplication::processEvents();
    }
    const double longestMs = meter.longestMs();
    delete tab;
    ScreenFixture::settle();
    return longestMs;
  }

 private:
  static void runUntil(const std::function<bool()>& reached) {
    QElapsedTimer waited;
    waited.start();
    while (!reached() && waited.elapsed() < 600000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    if (!reached()) qFatal("the chat tab never showed the poll's rows");
  }

  ChatBenchBackend m_backend;
  std::optional<AppLanguageServices> m_language;
  QTemporaryDir m_home;
  std::shared_ptr<PreferenceStore> m_store =
      std::make_shared<PreferenceStore>(m_home.filePath("p.sqlite"));
  std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
  std::optional<ScreenFixture> m_window;
  ChatTabController m_controller;
};

// A poll of `count` messages of `text` arriving in an open chat tab. Reported: the UI thread's
// longest stall over the iterations after one that warms the fonts up, and the resident memory
// the tab holds once the rows are shown.
void chatTabPollOf(benchmark::State& state, int count, const QString& text) {
  ChatTabBench bench;
  bench.stallOfOnePoll(1, text);
  double longestStallMs = 0;
  double growthMb = 0;
  for (auto _ : state) {
    const double before = chatBenchMemoryMb("VmRSS");
    longestStallMs = std::max(longestStallMs, bench.stallOfOnePoll(count, text));
    growthMb = std::max(growthMb, chatBenchMemoryMb("VmRSS") - before);
  }
  state.counters["longest_ui_stall_ms"] = longestStallMs;
  state.counters["rss_growth_mb"] = growthMb;
  state.counters["peak_rss_mb"] = chatBenchMemoryMb("VmHWM");
}

QString chatTabBenchText() { return QStringLiteral("message for @writer3, see example.org and more words"); }

void chatTabThousandMessages(benchmark::State& state) { chatTabPollOf(state, 1000, chatTabBenchText()); }
BENCHMARK(chatTabThousandMessages)->Unit(benchmark::kMillisecond)->Iterations(3);

void chatTabTenThousandMessages(benchmark::State& state) {
  chatTabPollOf(state, 10000, chatTabBenchText());
}
BENCHMARK(chatTabTenThousandMessages)->Unit(benchmark::kMillisecond)->Iterations(2);

// One message of 600 grinning faces, the field's most.
void emojiMessage600(benchmark::State& state) {
  QString grins;
  for (int i = 0; i < 600; ++i) grins += QString::fromUtf8("\xF0\x9F\x98\x80");
  chatTabPollOf(state, 1, grins);
}
BENCHMARK(emojiMessage600)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // The chat tab's benchmarks paint into memory.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
