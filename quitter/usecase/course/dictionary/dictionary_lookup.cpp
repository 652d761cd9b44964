/*
 * Turns text selections into dictionary requests and shows the sheet that fits each reply.
 * selectionChanged keeps at most one scheduled callback, its id in m_pending; when that fires,
 * lookUp shows a loading sheet, awaits the reply and then shows the result. The coroutine can
 * outlive this object, so it checks a QPointer before it touches members again.
 */
#include "quitter/usecase/course/dictionary/dictionary_lookup.h"

#include <QPointer>

#include "platform/detached_task.h"
#include "quitter/usecase/course/dictionary/dictionary_api_call.h"
#include "quitter/usecase/course/dictionary/dictionary_context.h"
#include "quitter/usecase/course/dictionary/dictionary_sheet_presenter.h"

DictionaryLookup::DictionaryLookup(std::shared_ptr<Scheduler> scheduler,
                                   std::function<std::shared_ptr<DictionaryApiCall>()> apiCall,
                                   DictionarySheetPresenter* presenter, QString language,
                                   QObject* parent)
    : QObject(parent),
      m_scheduler(std::move(scheduler)),
      m_apiCall(std::move(apiCall)),
      m_presenter(presenter),
      m_language(std::move(language)) {}

DictionaryLookup::~DictionaryLookup() {
  if (m_pending) m_scheduler->cancel(*m_pending);
}

void DictionaryLookup::selectionChanged(const QString& selected, const QString& fullText) {
  const QString word = selected.trimmed();
  // Returns before the cancel, so a blank selection leaves a waiting word in place.
  if (word.isEmpty()) return;
  if (m_pending) m_scheduler->cancel(*m_pending);
  m_pending.reset();
  // Compared after the cancel: with "water" looked up and "slowly" waiting, selecting "water"
  // again drops "slowly" and sends nothing.
  if (word == m_lastWord) return;
  const QPointer<DictionaryLookup> self(this);
  m_pending = m_scheduler->schedule(kDebounce, [self, word, fullText] {
    if (!self) return;
    // The callback has fired, so its id must not be cancelled later.
    self->m_pending.reset();
    runDetached(self->lookUp(word, fullText), QStringLiteral("dictionary lookup"));
  });
}

QCoro::Task<> DictionaryLookup::lookUp(QString word, QString fullText) {
  m_lastWord = word;
  const QPointer<DictionaryLookup> self(this);
  const QString context = DictionaryContext::sentence(fullText, word);
  // The number ties closeLoading to this lookup's own sheet, as another lookup may start during
  // the await.
  const int loading = m_presenter->showLoading();
  // The local pointer keeps the call alive until the reply, even if this object is destroyed
  // meanwhile.
  const std::shared_ptr<DictionaryApiCall> call = m_apiCall();
  const DictionaryApiResponse response = co_await call->searchWord(context, m_language, word);
  if (!self) co_return;
  m_presenter->closeLoading(loading);
  switch (response.sheet()) {
    case DictionaryApiResponse::Sheet::error:
      m_presenter->showError(response.error.value_or(QString()));
      break;
    case DictionaryApiResponse::Sheet::noDefinition:
      m_presenter->showNoDefinition(response.word);
      break;
    case DictionaryApiResponse::Sheet::definition:
      m_presenter->showDefinition(response);
      break;
  }
}

#include "moc_dictionary_lookup.cpp"
