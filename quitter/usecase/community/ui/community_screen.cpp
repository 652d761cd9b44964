/*
 * Puts the chat, the mentions and the buddies under one app bar and keeps the tab bar, the page
 * shown and the shared VisibleCommunityTab in step through setCurrentTab(). Badges and the
 * moderators' button are set once and then follow the change signals of their databases. Slow work
 * such as the rules gate, the profile refresh and marking mentions read runs in detached
 * coroutines. Tab numbers are CommunityScreenType values cast to int, so tabs, pages and enum must
 * share one order.
 */
#include "quitter/usecase/community/ui/community_screen.h"

#include <QLabel>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/super_users_database.h"
#include "quitter/push/mention_notification_database.h"
#include "quitter/push/unseen_mentions_database.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/ads/api/banner_ad_view_factory.h"
#include "quitter/usecase/buddies/api/unseen_buddies_invitations_counter_database.h"
#include "quitter/usecase/community/accepted_community_rules_database.h"
#include "quitter/usecase/community/api/buddies_tab_factory.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/language_database.h"
#include "quitter/usecase/community/api/public_user_profile_use_case.h"
#include "quitter/usecase/community/api/selected_language_database.h"
#include "quitter/usecase/community/must_accept_community_rules_use_case.h"
#include "quitter/usecase/community/ui/chat_context.h"
#include "quitter/usecase/community/ui/chat_tab.h"
#include "quitter/usecase/community/ui/community_language_flag_icon.h"
#include "quitter/usecase/community/ui/community_tab_bar.h"
#include "quitter/usecase/community/ui/mentions_tab.h"
#include "quitter/usecase/community/ui/message_avatar_circle.h"
#include "quitter/usecase/community/ui/tab_indicator.h"
#include "quitter/usecase/community/ui/named_icon_button.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/profile/api/avatar_app_bar_widget_factory.h"

namespace {

// Takes the nick by value, because the coroutine's frame must own it after the caller has moved
// on.
QCoro::Task<> refreshOwnProfile(QString nick) {
  const std::shared_ptr<PublicUserProfileUseCase> useCase = getIt<PublicUserProfileUseCase>();
  try {
    co_await useCase->launch(nick);
  } catch (const std::exception&) {
    // The chat works without it.
  }
}

// Clears the unseen count first and the stored notifications after it; if the first step throws,
// the second does not run. The local pointers keep both databases alive across the waits.
QCoro::Task<> markMentionsRead() {
  const std::shared_ptr<UnseenMentionsDatabase> unseen = getIt<UnseenMentionsDatabase>();
  const std::shared_ptr<MentionNotificationDatabase> notifications =
      getIt<MentionNotificationDatabase>();
  co_await unseen->markAllMentionsRead();
  co_await notifications->clean();
}

// The buddies tab of the buddies feature, or a placeholder until it is there.
QWidget* makeBuddiesTab(QWidget* parent) {
  // The buddies feature is optional. The placeholder still fills the third page, so the tab
  // indexes hold either way.
  if (ServiceRegistry::instance().isRegistered<BuddiesTabFactory>()) {
    return getIt<BuddiesTabFactory>()->createBuddiesTab(parent);
  }
  auto* placeholder = new QLabel(appTexts(parent).buddies_section_title());
  placeholder->setObjectName("buddies_tab_placeholder");
  placeholder->setTextFormat(Qt::PlainText);
  placeholder->setAlignment(Qt::AlignCenter);
  return placeholder;
}

}  // namespace

CommunityScreen::CommunityScreen(std::optional<QString> roomCode,
                                 std::optional<CommunityScreenType> initialTab, QWidget* parent)
    : QWidget(parent), m_roomCode(std::move(roomCode)) {
  setObjectName("community_screen");
  const AppLocalizations& texts = appTexts(this);
  // Waits for the event loop, so the constructor has finished and the chat tab exists when the
  // room is selected and the reset is published. With this as receiver, the call is dropped if the
  // screen is destroyed first.
  if (m_roomCode) QTimer::singleShot(0, this, &CommunityScreen::selectGivenRoom);

  if (const std::optional<QString> nick = chatSignedInNick(); nick && !nick->isEmpty()) {
    runDetached(refreshOwnProfile(*nick), "Refreshing the own public profile");
  }
  runDetached(showCommunityRulesIfNeeded(), "The community rules gate");
  // Matches m_current, which starts at 0, since setCurrentTab() may not run during construction.
  getIt<VisibleCommunityTab>()->tab = CommunityScreenType::chat;

  connect(getIt<UnseenMentionsDatabase>().get(), &UnseenMentionsDatabase::changed, this,
          &CommunityScreen::updateMentionsBadge);

  // The titles must stand in the same order as the pages added below: chat 0, mentions 1, buddies
  // 2.
  m_tabBar = new CommunityTabBar({texts.community_section_title_chat(), texts.mentions(),
                                  texts.buddies_section_title()});
  connect(m_tabBar, &CommunityTabBar::tabTapped, this, &CommunityScreen::setCurrentTab);
  auto* body = new QWidget;
  m_pages = new QStackedLayout(body);
  // The screen calls saveDraft and closeEmojiKeyboard on this controller later on. Either may be
  // unset, so they are tested before use.
  m_chatTab = new ChatTab(m_chatController);
  m_pages->addWidget(m_chatTab);
  m_pages->addWidget(new MentionsTab);
  m_pages->addWidget(makeBuddiesTab(body));
  connect(getIt<CommunityStreams>().get(), &CommunityStreams::goToFirstTab, this,
          [this] { setCurrentTab(0); });

  auto* moderators = new NamedIconButton(QStringLiteral("gavel"));
  moderators->setObjectName("community_moderators_button");
  connect(moderators, &QAbstractButton::clicked, this, &CommunityScreen::openModeration);
  m_moderators = moderators;
  auto* flag = new CommunityLanguageFlagIcon([this] { onLanguageIconTapped(); });
  auto* avatarBox = new QWidget;
  auto* avatarLayout = new QHBoxLayout(avatarBox);
  avatarLayout->setContentsMargins(8, 0, 12, 0);
  avatarLayout->addWidget(makeOwnAvatar());

  AppScaffold::Options options;
  options.title = texts.mainscreen_help();
  options.body = body;
  options.bottom = m_tabBar;
  options.actions = {moderators, flag, avatarBox};
  options.bottomNavigationBar = BannerAdViewFactory::createIfRegistered(BannerScreen::community);
  // Closes from whichever tab is shown, unlike handleSystemBack(), which walks back through the
  // tabs. The draft is saved before the pop.
  options.onBackPressed = [this] {
    if (m_chatController.saveDraft) m_chatController.saveDraft();
    AppNavigator(this).pop();
  };
  m_scaffold = new AppScaffold(options);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(m_scaffold);

  connect(getIt<CredentialsDatabase>().get(), &CredentialsDatabase::changed, this,
          &CommunityScreen::updateModeratorsButton);
  // The signals report later changes only, so the first state is set by hand.
  updateModeratorsButton();
  updateMentionsBadge();
  runDetached(getIt<UnseenMentionsDatabase>()->load(), "Loading the unseen mentions");
  if (ServiceRegistry::instance().isRegistered<UnseenBuddiesInvitationsCounterDatabase>()) {
    connect(getIt<UnseenBuddiesInvitationsCounterDatabase>().get(),
            &UnseenBuddiesInvitationsCounterDatabase::changed, this,
            &CommunityScreen::updateBuddiesBadge);
    updateBuddiesBadge();
  }
  // Comes last because setCurrentTab() needs the pages and the tab bar. Going through it, rather
  // than setting an index, also marks the mentions read when the screen opens on them.
  if (initialTab) setCurrentTab(static_cast<int>(*initialTab));
}


// Clears the visible tab, so a mention push no longer finds a room on screen. The registry is
// asked first because the entry may already be gone when the screen is destroyed.
CommunityScreen::~CommunityScreen() {
  if (ServiceRegistry::instance().isRegistered<VisibleCommunityTab>()) {
    getIt<VisibleCommunityTab>()->tab.reset();
  }
}

// The reset goes out even when the room was already selected, so the chat restarts either way. A
// code that names no room, such as "zz", ends up in the English one.
void CommunityScreen::selectGivenRoom() {
  getIt<SelectedLanguageDatabase>()->selectLanguage(LanguageDatabase::findLanguage(*m_roomCode));
  getIt<CommunityStreams>()->publishResetMessages();
}

// Opens the rules unless the gate was dismissed or nothing has to be accepted. Closing them
// without accepting dismisses the gate, and later screens then skip the question.
QCoro::Task<> CommunityScreen::showCommunityRulesIfNeeded() {
  const std::shared_ptr<AcceptedCommunityRulesDatabase> rules =
      getIt<AcceptedCommunityRulesDatabase>();
  if (rules->gateDismissed() || !getIt<MustAcceptCommunityRulesUseCase>()->launch()) co_return;
  QPointer<CommunityScreen> self(this);
  // After the screen's first frame.
  co_await Scheduler::current()->sleepFor(std::chrono::milliseconds(0));
  // The screen can be closed during even a zero wait, and it is about to be used as the parent of
  // the rules.
  if (!self) co_return;
  const std::shared_ptr<CommunityScreens> screens = getIt<CommunityScreens>();
  const bool accepted = co_await screens->openCommunityRules(self, true);
  // Uses just the local pointer and no member, so it holds even if the screen was destroyed while
  // the rules were open.
  if (!accepted) rules->dismissGate();
}

// The one place that changes tabs. An index outside the pages is ignored, so callers need no check
// of their own.
void CommunityScreen::setCurrentTab(int index) {
  if (index < 0 || index >= m_pages->count()) return;
  m_current = index;
  m_pages->setCurrentIndex(index);
  m_tabBar->setCurrentIndex(index);
  const auto type = static_cast<CommunityScreenType>(index);
  getIt<VisibleCommunityTab>()->tab = type;
  // Showing the mentions counts as reading them. The marking runs detached, so the tab switches
  // without waiting for storage.
  if (type == CommunityScreenType::mentions) {
    runDetached(markMentionsRead(), "Marking the mentions read");
    getIt<CommunityStreams>()->publishChatTabChanged();
  }
}

// One gesture does one thing. On the chat an open emoji keyboard takes it, which the callback
// reports by returning true. Otherwise it steps one tab back, so buddies goes 2, 1, 0, and from
// the chat it saves the draft and closes.
void CommunityScreen::handleSystemBack() {
  if (m_current == 0 && m_chatController.closeEmojiKeyboard && m_chatController.closeEmojiKeyboard()) {
    return;
  }
  if (m_current > 0) {
    setCurrentTab(m_current - 1);
    return;
  }
  if (m_chatController.saveDraft) m_chatController.saveDraft();
  AppNavigator(this).pop();
}

// The input gives up its focus before the sheet opens over the chat.
void CommunityScreen::onLanguageIconTapped() {
  m_chatTab->clearInputFocus();
  getIt<CommunityScreens>()->showSelectLanguageBottomSheet(this);
}

// Runs again on each change of the credentials, so signing in or out updates the button while the
// screen is open.
void CommunityScreen::updateModeratorsButton() {
  m_moderators->setVisible(chatSuperUsers().isChatAdmin(chatSignedInNick()));
}

void CommunityScreen::updateMentionsBadge() {
  m_tabBar->badge(static_cast<int>(CommunityScreenType::mentions))
      ->setCount(getIt<UnseenMentionsDatabase>()->count());
}

// Looks up the counter without a check, so it may be called only where that database is
// registered, as the constructor does.
void CommunityScreen::updateBuddiesBadge() {
  m_tabBar->badge(static_cast<int>(CommunityScreenType::buddies))
      ->setCount(getIt<UnseenBuddiesInvitationsCounterDatabase>()->unseenCount());
}

// The profile feature's picture button; the member's circle where profiles are not registered
// (the community's own tests).
QWidget* CommunityScreen::makeOwnAvatar() {
  // Both kinds of avatar use this, so the change is published before the profile opens in either
  // case.
  const auto beforeOpen = [] { getIt<CommunityStreams>()->publishChatTabChanged(); };
  if (ServiceRegistry::instance().isRegistered<AvatarAppBarWidgetFactory>()) {
    return getIt<AvatarAppBarWidgetFactory>()->createAvatarAppBarWidget(
        nullptr, ComingFrom::community, beforeOpen);
  }
  auto* avatar = new MessageAvatarCircle(chatSignedInNick().value_or(QString()), 32);
  avatar->setObjectName("community_own_avatar");
  connect(avatar, &MessageAvatarCircle::tapped, this, [this, beforeOpen] {
    beforeOpen();
    runDetached(AppNavigator(this).push(AppScreens::create({ScreenNames::kMyProfile, {}},
                                                           ScreenNames::kMyProfile)),
                "Opening the own profile");
  });
  return avatar;
}

// The button is shown to chat admins; those who also pass isGod() get the dashboard, the others
// the reported messages.
void CommunityScreen::openModeration() {
  const QLatin1StringView screen = chatSuperUsers().isGod(chatSignedInNick())
                                       ? ScreenNames::kAdvancedAdminDashboard
                                       : ScreenNames::kReportedMessages;
  runDetached(AppNavigator(this).push(AppScreens::create({screen, {}}, screen)),
              "Opening the moderation");
}

#include "moc_community_screen.cpp"
