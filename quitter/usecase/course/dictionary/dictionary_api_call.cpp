/*
 * Posts a word with its sentence to the dictionary and turns the JSON reply into a response
 * struct. searchWord sends the form and hands the body to fromJson, which throws when the reply is
 * no JSON object. The catch in searchWord turns that, like a failed request, into a response with
 * `error` set, so callers handle one result type.
 */
#include "quitter/usecase/course/dictionary/dictionary_api_call.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

#include "common/infrastructure/http/request_parameters.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "common/utils/md5util.h"

namespace {

// A missing value or one that is not an array gives an empty list, because toArray() then returns
// an empty array; entries that are not strings are skipped.
QStringList dictionaryTexts(const QJsonValue& value) {
  QStringList texts;
  for (const QJsonValue& entry : value.toArray()) {
    if (entry.isString()) texts.append(entry.toString());
  }
  return texts;
}

// Missing, null and non-string values give nullopt, while an empty string stays a value.
std::optional<QString> dictionaryText(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isString()) return std::nullopt;
  return value.toString();
}

}  // namespace

DictionaryApiCall::DictionaryApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

// The strings are taken by value so that the coroutine frame owns them while the request is
// pending.
QCoro::Task<DictionaryApiResponse> DictionaryApiCall::searchWord(QString context, QString locale,
                                                                 QString word) {
  const QString trimmed = word.trimmed();
  try {
    // The digest joins word, locale and context in this order and uses the trimmed word, the same
    // one that is sent.
    RequestParameters parameters{{"word", trimmed},
                                 {"locale", locale},
                                 {"context", context},
                                 {"MD5", Md5Util().digest(trimmed + locale + context)}};
    const QString body = co_await m_client->doPost(kPath, parameters);
    co_return fromJson(body.toUtf8());
  } catch (const std::exception& failure) {
    DictionaryApiResponse response;
    // There is no parsed reply here, so the response names the word that was asked for.
    response.word = trimmed;
    response.error = QStringLiteral("Failed to fetch definition: ") + QString::fromUtf8(failure.what());
    co_return response;
  }
}

DictionaryApiResponse DictionaryApiCall::fromJson(const QByteArray& json) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    throw std::runtime_error("the dictionary's reply is not a JSON object");
  }
  const QJsonObject object = document.object();
  DictionaryApiResponse response;
  response.word = dictionaryText(object, "word").value_or(QString());
  response.definition = dictionaryText(object, "definition");
  if (const auto part = dictionaryText(object, "partOfSpeech")) {
    response.partOfSpeech = partOfSpeechFromString(*part);
  }
  response.synonyms = dictionaryTexts(object.value("synonyms"));
  response.examples = dictionaryTexts(object.value("examples"));
  response.error = dictionaryText(object, "error");
  return response;
}
