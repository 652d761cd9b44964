#pragma once

#include <QStringList>

#include "quitter/usecase/course/dictionary/dictionary_sheet_presenter.h"

// Records the sheets asked for, e.g. "loading 1", "close 1", "error <text>".
class RecordingDictionarySheets : public DictionarySheetPresenter {
 public:
  int showLoading() override {
    shown.append(QStringLiteral("loading %1").arg(++m_handles));
    return m_handles;
  }
  void closeLoading(int handle) override { shown.append(QStringLiteral("close %1").arg(handle)); }
  void showError(const QString& error) override { shown.append("error " + error); }
  void showNoDefinition(const QString& word) override { shown.append("no definition " + word); }
  void showDefinition(const DictionaryApiResponse& response) override {
    shown.append("definition " + response.word);
  }

  QStringList shown;

 private:
  int m_handles = 0;
};
