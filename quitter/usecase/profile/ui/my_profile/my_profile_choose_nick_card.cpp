/*
 * Builds a card with an introduction and a button that opens the community's nick screen. The card
 * keeps no state and does not watch for the result, so whoever shows it must replace it once a
 * nick exists.
 */
#include "quitter/usecase/profile/ui/my_profile/my_profile_choose_nick_card.h"

#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/layout/app_container.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/community_screens.h"

MyProfileChooseNickCard::MyProfileChooseNickCard(const AppLocalizations& texts, QWidget* parent)
    : QWidget(parent) {
  setObjectName("my_profile_choose_nick_card");
  // Created without a parent; it is handed to the AppContainer at the end, once its content is in
  // place.
  auto* inside = new QWidget;
  auto* column = new QVBoxLayout(inside);
  column->setContentsMargins(0, 16, 0, 0);
  column->setSpacing(0);
  auto* intro = new ThemedTextLabel(texts.my_profile_choose_nick_intro(), [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyMedium;
  });
  intro->setWordWrap(true);
  intro->setContentsMargins(16, 8, 16, 0);
  column->addWidget(intro);
  // The button's action holds a guarded pointer, which turns null when the card is destroyed, so a
  // late call does nothing.
  const QPointer<QWidget> self(this);
  auto* choose = new AppTextButton(texts.social_login_needs_nick(), [self] {
    if (!self) return;
    const std::function<void()> nothingMore;
    runDetached(getIt<CommunityScreens>()->openChooseNickScreen(self, nothingMore), "choose nick");
  });
  choose->setObjectName("my_profile_choose_nick");
  auto* end = new QVBoxLayout;
  end->setContentsMargins(8, 8, 8, 8);
  // Trailing alignment follows the layout direction: right in left-to-right languages, left in the
  // others.
  end->addWidget(choose, 0, Qt::AlignTrailing);
  column->addLayout(end);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new AppContainer(inside));
}

#include "moc_my_profile_choose_nick_card.cpp"
