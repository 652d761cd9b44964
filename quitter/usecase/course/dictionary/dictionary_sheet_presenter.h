#pragma once

#include <QString>

#include "quitter/usecase/course/dictionary/dictionary_api_response.h"

// Shows the dictionary's sheets over a reading page.
class DictionarySheetPresenter {
 public:
  virtual ~DictionarySheetPresenter() = default;

  // Opens the loading sheet; the handle closes that sheet and no other.
  virtual int showLoading() = 0;
  // Closes the loading sheet of `handle` when it is still open (the reader may have closed it).
  virtual void closeLoading(int handle) = 0;
  virtual void showError(const QString& error) = 0;
  virtual void showNoDefinition(const QString& word) = 0;
  virtual void showDefinition(const DictionaryApiResponse& response) = 0;
};
