/*
 * Shows one member to a moderator as three pages in a stack, with a ban button below them and the
 * tab bar at the bottom. The constructor builds this frame once and leaves the pages to rebuild,
 * which runs again after a completed ban action. The pages share one requests object, and a tap on
 * a clone passes that object on to a further screen of the same type.
 */
#include "quitter/usecase/moderation/user/admin_user_profile_screen.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "quitter/usecase/moderation/moderation_icons.h"
#include "quitter/usecase/moderation/ban/ban_options_bottom_sheet.h"
#include "quitter/usecase/moderation/moderation_tab_bar.h"
#include "quitter/usecase/moderation/option_button.h"
#include "quitter/usecase/moderation/user/last_messages_content.h"
#include "quitter/usecase/moderation/user/moderation_history_content.h"
#include "quitter/usecase/moderation/user/suspicious_users_content.h"

namespace {
}  // namespace

AdminUserProfileScreen::AdminUserProfileScreen(QString nick, AdminUserProfileTab initialTab,
                                               std::shared_ptr<AdminUserRequests> requests,
                                               QWidget* parent)
    : QWidget(parent), m_nick(std::move(nick)), m_requests(std::move(requests)) {
  setObjectName("admin_user_profile_screen");
  const AppLocalizations& texts = appTexts(this);
  // The first two tabs are the moderators' own, in English.
  m_tabs = new ModerationTabBar({"Last messages", "Clones", texts.admin_moderation_history_title()},
                                true, static_cast<int>(initialTab));
  m_tabs->setObjectName("admin_user_profile_tabs");
  m_pages = new QStackedWidget;
  // The tab's index is used directly as the page's index, so the tab titles, AdminUserProfileTab
  // and the order of the pages added in rebuild must change together.
  connect(m_tabs, &ModerationTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);

  auto* ban = optionButton(texts.admin_banning_options(), ModerationIcons::kGavel, [this] {
    // A click handler cannot await, so the coroutine is run detached.
    runDetached(openBanOptions(), QStringLiteral("Opening the ban options"));
  }, "admin_user_profile_ban_options");
  auto* padded = new QWidget;
  auto* box = new QVBoxLayout(padded);
  box->setContentsMargins(8, 8, 8, 8);
  box->addWidget(ban);

  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(m_pages, 1);
  column->addWidget(new AppMaxWidthContainer(padded));
  column->addWidget(new SafeBottomBox);
  auto* scaffold = new AppScaffold({.title = m_nick, .body = body,
                                    .bottom = new AppMaxWidthContainer(m_tabs)});
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
  // Comes last because it fills m_pages and reads the current tab from m_tabs.
  rebuild();
}

// The comparison is exact and case-sensitive: "clones" gives the second tab, "Clones" the first.
AdminUserProfileTab AdminUserProfileScreen::tabNamed(const QString& name) {
  if (name == QLatin1String("clones")) return AdminUserProfileTab::clones;
  if (name == QLatin1String("moderationHistory")) return AdminUserProfileTab::moderationHistory;
  return AdminUserProfileTab::lastMessages;
}

void AdminUserProfileScreen::rebuild() {
  // Made anew, so each loads its data again.
  while (m_pages->count() > 0) {
    // Removing a page moves the others down, so index 0 is the next one until the stack is empty.
    // removeWidget does not delete the page, hence deleteLater, which also lets a handler still
    // running in the old page finish.
    QWidget* old = m_pages->widget(0);
    m_pages->removeWidget(old);
    old->deleteLater();
  }
  const QPointer<AdminUserProfileScreen> self(this);
  const std::shared_ptr<AdminUserRequests> requests = m_requests;
  m_pages->addWidget(new LastMessagesContent(m_nick, m_requests));
  // The callback may outlive this screen, so it checks the guarded pointer before using the
  // navigator. It holds its own share of the requests object instead of reaching it through the
  // screen.
  m_pages->addWidget(new SuspiciousUsersContent(m_nick, m_requests, [self, requests](const QString& nick) {
    if (!self) return;
    runDetached(AppNavigator(self).push(new AdminUserProfileScreen(
                    nick, AdminUserProfileTab::lastMessages, requests)),
                QStringLiteral("Opening a clone's user screen"));
  }));
  m_pages->addWidget(new ModerationHistoryContent(m_nick, m_requests));
  // Emptying the stack lost its position, and the first page added became the current one. Taking
  // the index from the tab bar keeps the moderator on the same tab, and on the first run applies
  // the initial tab.
  m_pages->setCurrentIndex(m_tabs->currentIndex());
}

QCoro::Task<> AdminUserProfileScreen::openBanOptions() {
  // The screen can be destroyed while the sheet is open, so the pointer is checked after the await
  // before any member is touched.
  QPointer<AdminUserProfileScreen> self(this);
  BanOptionsBottomSheet sheet(this, m_nick);
  const auto result = co_await sheet.show();
  // Without a result, or with one that is not done, the pages stay and nothing is fetched again.
  if (self && result && result->isDone()) rebuild();
}

#include "moc_admin_user_profile_screen.cpp"
