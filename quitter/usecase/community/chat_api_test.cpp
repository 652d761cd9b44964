#include "quitter/usecase/community/chat_api.h"

#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "common/infrastructure/http/offline_exception.h"
#include "platform/time_provider.h"
#include "quitter/usecase/community/list_profiles_api_call.h"
#include "quitter/usecase/community/mentions_api.h"
#include "testing/common/backend_test.h"
#include "testing/streaming_http_server.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

// The longest text the chat input lets through, every character of it escaped in JSON.
const QByteArray kLongestEscapedChatText = QByteArray("\\u0001").repeated(600);

QByteArray longestChatMessageJson(int id) {
  return R"({"i":)" + QByteArray::number(1000000 + id) + R"(,"n":")" + QByteArray(32, 'n') +
         R"(","m":")" + kLongestEscapedChatText + R"(","a":")" + QByteArray(60, 'a') +
         R"(.jpg","l":"en","d":1700000000000,"t":"0123456789abcdef","f":0})";
}

QByteArray jsonArrayOf(int count, const std::function<QByteArray(int)>& element) {
  QByteArrayList elements;
  for (int i = 0; i < count; ++i) elements << element(i);
  return "[" + elements.join(',') + "]";
}

// The same JSON, grown to `size` bytes with white space: still valid, only bigger.
QByteArray paddedTo(QByteArray json, qsizetype size) {
  return json + QByteArray(size - json.size(), ' ');
}

class ChatApiTest : public BackendTest {
 protected:
  std::shared_ptr<VelmoraApiClient> client = std::make_shared<VelmoraApiClient>(settings());
  ChatApi chat{client};
  MentionsApi mentions{client};
  ListProfilesApiCall profiles{client, std::make_shared<TimeProvider>()};
  const Language room{"English", "en", ""};
};

// Each kind of reply is bound by what it can hold: a page of a thousand of the longest
// messages is read, and a reply several times what its kind can hold is offline.
TEST_F(ChatApiTest, EachReplyIsBoundByWhatItsKindCanHold) {
  signIn();
  const QByteArray fullPage = jsonArrayOf(1000, longestChatMessageJson);
  const QByteArray lastMessage = R"({"nick":"n","text":")" + kLongestEscapedChatText + R"("})";
  const QByteArray profile = R"({"nick":"lynx","pro":false,"avatarS3":null,"bio":")" +
                             kLongestEscapedChatText + R"("})";
  struct Case {
    const char* name;
    QString path;
    std::function<void()> call;
    QByteArray accepted;
    QByteArray refused;
  };
  const QList<Case> cases{
      {"newer messages", "messages/listV3",
       [&] { waitForTask(chat.fetchNewMessages(room, "token", 5)); }, fullPage,
       paddedTo(fullPage, 8 * 1024 * 1024)},
      {"older messages", "messages/listV3",
       [&] { waitForTask(chat.fetchPreviousMessages(room, 5)); }, fullPage,
       paddedTo(fullPage, 8 * 1024 * 1024)},
      {"posted message", "messages/sendV2",
       [&] { waitForTask(chat.postMessage("lid", "hi", room, "device", 5)); }, fullPage,
       paddedTo(fullPage, 8 * 1024 * 1024)},
      {"mentions", "mention/list", [&] { waitForTask(mentions.fetchMentions(5)); }, fullPage,
       paddedTo(fullPage, 8 * 1024 * 1024)},
      {"last message", "messages/last", [&] { waitForTask(chat.fetchLastMessage(room)); },
       lastMessage, paddedTo(lastMessage, 1024 * 1024 - 1)},
      {"room profiles", "bios", [&] { waitForTask(profiles.launch("en")); },
       paddedTo(jsonArrayOf(300, [&](int) { return profile; }), 2 * 1024 * 1024),
       paddedTo(profile, 8 * 1024 * 1024)},
  };
  for (const Case& c : cases) {
    backend.answerNext(c.path, {200, c.accepted, {}});
    EXPECT_NO_THROW(c.call()) << c.name;
    backend.answerNext(c.path, {200, c.refused, {}});
    EXPECT_ANY_THROW(c.call()) << c.name;
  }
}

// An endless page is given up once it passes what a page can hold, far before the client's
// last-resort bound.
TEST_F(ChatApiTest, AnEndlessPageIsGivenUpEarly) {
  StreamingHttpServer server;
  server.sendEndlessChunks(' ');
  auto bounds = settings();
  bounds.baseAddress = server.address("velmora-server");
  bounds.replyLimit = 64 * 1024 * 1024;
  const ChatApi endless(std::make_shared<VelmoraApiClient>(bounds));
  EXPECT_THROW(waitForTask(endless.fetchNewMessages(room, "token", std::nullopt)),
               OfflineException);
  EXPECT_LT(server.bytesSent(), 24 * 1024 * 1024);
}

}  // namespace
