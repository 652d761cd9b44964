/*
 * Rebuilds a column of tappable nick rows when the suggestions change, sizes itself to them and
 * lets the fader show or hide it. Each row built also asks for a detached profile refresh,
 * throttled by a map of times that outlives the rows.
 */
#include "quitter/usecase/community/ui/nick_suggestions_view.h"

#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/layout/opacity_fader.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/public_user_profile_use_case.h"
#include "quitter/usecase/community/ui/chat_context.h"
#include "quitter/usecase/community/ui/community_sheet_row.h"
#include "quitter/usecase/community/ui/message_avatar_circle.h"

namespace {
constexpr int kSuggestionRowHeight = 44;
constexpr int kSuggestionsMaxHeight = 100;

// Takes the nick by value, since the coroutine can outlive the caller's string while it is
// suspended.
QCoro::Task<> refreshSuggestedProfile(QString nick) {
  const std::shared_ptr<PublicUserProfileUseCase> useCase = getIt<PublicUserProfileUseCase>();
  try {
    co_await useCase->launch(nick);
  } catch (const std::exception&) {
    // The suggestion keeps the picture it has.
  }
}
}  // namespace

NickSuggestionsView::NickSuggestionsView(std::function<void(const QString&)> onChosen,
                                         QWidget* parent)
    : QWidget(parent), m_onChosen(std::move(onChosen)), m_rows(new QWidget) {
  setObjectName("nick_suggestions");
  m_column = new QVBoxLayout(m_rows);
  m_column->setContentsMargins(0, 4, 0, 4);
  m_column->setSpacing(0);
  auto* scroll = new AppScrollArea(m_rows);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  setAutoFillBackground(true);
  QPalette surface = palette();
  surface.setColor(QPalette::Window, AppThemeData::of(this).colorScheme.surfaceContainerHigh);
  setPalette(surface);
  hide();
  m_fader = new OpacityFader(this, 200, 0);
}

void NickSuggestionsView::setSuggestions(const QStringList& suggestions) {
  // The same list again keeps the rows, and so the scroll position.
  if (suggestions == m_suggestions) return;
  m_suggestions = suggestions;
  // takeAt only detaches the item, so the widget and the item are both deleted here.
  while (QLayoutItem* item = m_column->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const QString& suggestion : suggestions) {
    // Suggestions begin with "@": mid(1) gives the avatar the bare nick, while the callback gets
    // the whole suggestion.
    auto* row = new CommunitySheetRow(new MessageAvatarCircle(suggestion.mid(1), 28), suggestion,
                                      nullptr, kSuggestionRowHeight);
    row->setObjectName("nick_suggestion");
    connect(row, &QAbstractButton::clicked, this, [this, suggestion] { m_onChosen(suggestion); });
    m_column->addWidget(row);
    refreshProfile(suggestion);
  }
  // The 8 is the column's margins, 4 + 4: one row gives 52, two give 96, and three would need 140
  // but are capped at 100 and scroll.
  setFixedHeight(std::min(kSuggestionsMaxHeight,
                          static_cast<int>(suggestions.size()) * kSuggestionRowHeight + 8));
  m_fader->setShown(!suggestions.isEmpty());
}

void NickSuggestionsView::refreshProfile(const QString& suggestion) {
  const QDateTime now = chatNow();
  const auto last = m_refreshedAt.constFind(suggestion);
  if (last != m_refreshedAt.cend() && last->secsTo(now) < kProfileRefreshSeconds) return;
  if (!ServiceRegistry::instance().isRegistered<PublicUserProfileUseCase>()) return;
  // Stamped before the refresh starts, so a failed one waits out the interval too.
  m_refreshedAt.insert(suggestion, now);
  runDetached(refreshSuggestedProfile(suggestion.mid(1)), "Refreshing a suggested nick failed");
}

#include "moc_nick_suggestions_view.cpp"
