/*
 * Runs the dictionary call against a fake back end and checks both directions, the form fields it
 * sends and the response it builds. Failures are provoked in the HTTP status, the connection and
 * the reply body. The tests at the end need no back end: they feed JSON and names straight to the
 * parsing functions.
 */
#include "quitter/usecase/course/dictionary/dictionary_api_call.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include "common/utils/md5util.h"
#include "testing/common/backend_test.h"
#include "testing/wait_for_task.h"

namespace {

class DictionaryApiCallTest : public BackendTest {
 protected:
  // This initializer runs while the fixture is constructed, so settings() must be usable before
  // SetUp.
  DictionaryApiCall call{std::make_shared<VelmoraApiClient>(settings())};
};

}  // namespace

TEST_F(DictionaryApiCallTest, SendsTheTrimmedWordWithItsContextAndDigest) {
  // The number among the synonyms is there to be dropped, as only string entries are kept.
  backend.dictionary.insert(
      "craving", QJsonObject{{"word", "craving"},
                             {"definition", "A powerful desire for something."},
                             {"partOfSpeech", "Noun"},
                             {"synonyms", QJsonArray{"urge", "longing", 3}},
                             {"examples", QJsonArray{"a craving for a cigarette"}}});
  const DictionaryApiResponse response =
      waitForTask(call.searchWord("A craving passes.", "en", "  craving\n"));

  const auto requests = backend.requestsTo(DictionaryApiCall::kPath);
  // An ASSERT, because the lines below index the first request.
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].formValue("word"), "craving");
  EXPECT_EQ(requests[0].formValue("locale"), "en");
  EXPECT_EQ(requests[0].formValue("context"), "A craving passes.");
  // QString("en") makes both joins QString operations; without it the expression would add two
  // char pointers and not compile.
  EXPECT_EQ(requests[0].formValue("MD5"), Md5Util().digest("craving" + QString("en") +
                                                           "A craving passes."));

  EXPECT_EQ(response.word, "craving");
  EXPECT_EQ(response.definition, "A powerful desire for something.");
  EXPECT_EQ(response.partOfSpeech, PartOfSpeech::noun);
  EXPECT_EQ(response.synonyms, (QStringList{"urge", "longing"}));
  EXPECT_EQ(response.examples, QStringList{"a craving for a cigarette"});
  EXPECT_FALSE(response.error.has_value());
  EXPECT_EQ(response.sheet(), DictionaryApiResponse::Sheet::definition);
}

TEST_F(DictionaryApiCallTest, FailuresComeBackAsTheResponsesError) {
  struct Case {
    const char* name;
    std::function<void(FakeBackend&)> prepare;
  };
  // Each case arms one failure for the next request to the path, so the loop can share one call
  // object.
  const Case cases[] = {
      {"server error", [](FakeBackend& b) { b.answerNextStatus(DictionaryApiCall::kPath, 500); }},
      {"dropped", [](FakeBackend& b) { b.dropNext(DictionaryApiCall::kPath); }},
      {"unreadable", [](FakeBackend& b) {
         // "[1, 2]" is valid JSON but not an object, so it arrives with status 200 and fails only
         // in fromJson.
         b.answerNext(DictionaryApiCall::kPath, FakeBackend::Reply{200, "[1, 2]", {}});
       }},
  };
  for (const Case& c : cases) {
    c.prepare(backend);
    const DictionaryApiResponse response = waitForTask(call.searchWord("ctx", "en", " word "));
    ASSERT_TRUE(response.error.has_value()) << c.name;
    EXPECT_TRUE(response.error->startsWith("Failed to fetch definition: ")) << c.name;
    // Something must follow the prefix, so the cause of the failure is not lost.
    EXPECT_GT(response.error->size(), QString("Failed to fetch definition: ").size()) << c.name;
    EXPECT_EQ(response.word, "word") << c.name;
    EXPECT_TRUE(response.synonyms.isEmpty()) << c.name;
    EXPECT_EQ(response.sheet(), DictionaryApiResponse::Sheet::error) << c.name;
  }
}

TEST(DictionaryApiResponseTest, ReplyDecidesTheSheet) {
  struct Case {
    const char* reply;
    DictionaryApiResponse::Sheet sheet;
  };
  // An error outranks a definition that is also present, and an empty definition counts the same
  // as a missing one.
  const Case cases[] = {
      {R"({"word": "x", "definition": "d"})", DictionaryApiResponse::Sheet::definition},
      {R"({"word": "x", "definition": ""})", DictionaryApiResponse::Sheet::noDefinition},
      {R"({"word": "x"})", DictionaryApiResponse::Sheet::noDefinition},
      {R"({"word": "x", "definition": "d", "error": "quota"})", DictionaryApiResponse::Sheet::error},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DictionaryApiCall::fromJson(c.reply).sheet(), c.sheet) << c.reply;
  }
}

TEST(PartOfSpeechTest, ReadsNamesInAnyCase) {
  EXPECT_EQ(partOfSpeechFromString("VERB"), PartOfSpeech::verb);
  EXPECT_EQ(partOfSpeechFromString("interjection"), PartOfSpeech::interjection);
  // The whole string has to be a known name: starting with "noun" is not enough.
  EXPECT_EQ(partOfSpeechFromString("noun phrase"), PartOfSpeech::unknown);
  EXPECT_EQ(partOfSpeechFromString(""), PartOfSpeech::unknown);
}
