#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

#include "quitter/usecase/course/dictionary/dictionary_sheet_presenter.h"

// The dictionary's sheets in the app's bottom sheet, opened over `context`.
class DictionaryBottomSheets : public DictionarySheetPresenter {
 public:
  explicit DictionaryBottomSheets(QWidget* context);

  int showLoading() override;
  void closeLoading(int handle) override;
  void showError(const QString& error) override;
  void showNoDefinition(const QString& word) override;
  void showDefinition(const DictionaryApiResponse& response) override;
  // The one-time hint; it closes only with its button.
  void showHint();

 private:
  QPointer<QWidget> m_context;
  // The loading sheets still open; a sheet the reader closed is gone from here.
  QHash<int, QPointer<QWidget>> m_loading;
  int m_nextHandle = 1;
};
