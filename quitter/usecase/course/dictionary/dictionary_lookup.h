#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "platform/scheduler.h"

class DictionaryApiCall;
class DictionarySheetPresenter;

// Looks up what the reader selects on a reading page: a selection that stays 300 ms is looked up
// unless it is the word looked up last; a newer selection replaces a waiting one. A reply that
// comes after the page closed shows nothing.
class DictionaryLookup : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kDebounce{300};

  DictionaryLookup(std::shared_ptr<Scheduler> scheduler,
                   std::function<std::shared_ptr<DictionaryApiCall>()> apiCall,
                   DictionarySheetPresenter* presenter, QString language,
                   QObject* parent = nullptr);
  ~DictionaryLookup() override;

  // `selected`: the selected part of a block; `fullText`: the whole pill's text.
  void selectionChanged(const QString& selected, const QString& fullText);

 private:
  QCoro::Task<> lookUp(QString word, QString fullText);

  std::shared_ptr<Scheduler> m_scheduler;
  std::function<std::shared_ptr<DictionaryApiCall>()> m_apiCall;
  DictionarySheetPresenter* m_presenter;
  QString m_language;
  QString m_lastWord;
  std::optional<Scheduler::Id> m_pending;
};
