#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "quitter/usecase/course/dictionary/dictionary_api_response.h"

class VelmoraApiClient;

// Looks a word up in the back end's dictionary ("dictionary/search") in the context of its
// sentence.
class DictionaryApiCall {
 public:
  static constexpr const char* kPath = "dictionary/search";

  explicit DictionaryApiCall(std::shared_ptr<VelmoraApiClient> client);

  // Never fails: a failure comes back as the response's error.
  QCoro::Task<DictionaryApiResponse> searchWord(QString context, QString locale, QString word);

  static DictionaryApiResponse fromJson(const QByteArray& json);

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
