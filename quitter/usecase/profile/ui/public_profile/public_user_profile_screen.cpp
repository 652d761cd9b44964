/*
 * Shows one member's public profile and the actions that fit the person looking at it. loadUser()
 * draws what the cache holds at once and queues fetchProfile(), whose answer replaces m_profile. A
 * missing user leads to a not-found notice, while other failures open a dialog that can retry.
 * State such as m_profile, m_muted or m_notFound changes first, and rebuild() then makes a whole
 * new page from it. Coroutines that go on using the screen after a wait hold it through a
 * QPointer, since the user may have left meanwhile.
 */
#include "quitter/usecase/profile/ui/public_profile/public_user_profile_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/api_exceptions.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_snackbar.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/block_screenshots_widget.h"
#include "common/widget/button/app_icon_button.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/layout/app_hero.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/safe_top_box.h"
#include "common/widget/scaffold/app_transparent_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/infrastructure/super_users_database.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/achievements/api/achievement_repository.h"
#include "quitter/usecase/buddies/api/buddy_card_factory.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/community/api/mute_user_usecase.h"
#include "quitter/usecase/community/api/muted_users_database.h"
#include "quitter/usecase/community/api/public_user_profile_use_case.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/community/api/report_user_use_case.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/health/api/health_improvement_repository.h"
#include "quitter/usecase/home/api/overall_progress_widget_factory.h"
#include "quitter/usecase/profile/api/avatar_url_generator.h"
#include "quitter/usecase/profile/profile_assets.h"
#include "quitter/usecase/profile/ui/avatar/pinch_to_zoom_detector.h"
#include "quitter/usecase/profile/ui/avatar/public_user_profile_picture_screen.h"
#include "quitter/usecase/profile/ui/public_profile/head_icons.h"
#include "quitter/usecase/stats/api/external_quit_data.h"
#include "quitter/usecase/stats/api/quit_stats_calculator.h"
#include "quitter/widgets/avatar_circle.h"
#include "quitter/widgets/failure_dialog.h"

namespace {

constexpr char32_t kProfileEditIcon = 0xE21A;
constexpr char32_t kProfileMenuIcon = 0xE404;
const QColor kProBadgeColor = QColor::fromRgbF(0.38f, 0.69f, 1.0f);

// The build's privileged nicks, unless another list was registered.
std::shared_ptr<SuperUsersDatabase> superUsers() {
  return ServiceRegistry::instance().getOrRegister<SuperUsersDatabase>();
}

// Lets both spellings lead to the same m_nick: "@moss" becomes "moss" and "moss" stays as it is.
// One sign is dropped at most, so "@@moss" gives "@moss".
QString withoutLeadingAt(const QString& nick) {
  return nick.startsWith(u'@') ? nick.mid(1) : nick;
}

ThemedTextLabel* profileText(const QString& text, const char* name,
                             ThemedTextLabel::StyleOf style) {
  auto* label = new ThemedTextLabel(text, std::move(style));
  label->setObjectName(name);
  label->setWordWrap(true);
  // Members write these texts themselves. With Qt's automatic format a bio containing HTML tags
  // would be rendered as rich text; plain text shows it as typed.
  label->setTextFormat(Qt::PlainText);
  return label;
}

AppTextStyle profileBodyStyle(const QWidget* widget) {
  return AppThemeData::of(widget).textTheme.bodyMedium;
}

}  // namespace

// A use case passed in the arguments wins over the registered one. The initialisers read
// m_arguments and not the parameter, which has been moved from by then.
PublicUserProfileScreen::PublicUserProfileScreen(Arguments arguments, QWidget* parent)
    : LocalizedWidget(parent),
      m_arguments(std::move(arguments)),
      m_useCase(m_arguments.useCase ? m_arguments.useCase : getIt<PublicUserProfileUseCase>()),
      m_nick(withoutLeadingAt(m_arguments.nick)) {
  initProfileAssets();
  setObjectName("public_user_profile_screen");
  // The layout has to exist before loadUser(), because rebuild() adds the page to it.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  loadUser();
  // Set after the first page was built, which is early enough: the page asks whether menuOptions()
  // is empty, and that does not depend on m_muted. The entries themselves are worked out when the
  // menu opens.
  m_muted = getIt<MutedUsersDatabase>()->mutedUsers().contains(m_nick);
}

// Compares the nicks exactly, case included. Signed out, or with an account that has no nick, the
// answer is no.
bool PublicUserProfileScreen::isOwnProfile() const {
  const std::optional<Credentials>& account = getIt<CredentialsDatabase>()->credentials();
  return account && account->nick() == m_nick;
}

// An empty list also hides the menu button, as for a missing user, one's own profile and staff.
// Otherwise a muted member gives unmute and others give mute and mute with report; a viewer who is
// a chat admin gets the admin entry in addition.
QList<PublicUserProfileMenuOptions> PublicUserProfileScreen::menuOptions() const {
  if (m_notFound || isOwnProfile() || superUsers()->isStaffMember(m_nick)) return {};
  QList<PublicUserProfileMenuOptions> options;
  if (m_muted) {
    options << PublicUserProfileMenuOptions::unmute;
  } else {
    options << PublicUserProfileMenuOptions::mute << PublicUserProfileMenuOptions::muteAndReport;
  }
  const std::optional<Credentials>& account = getIt<CredentialsDatabase>()->credentials();
  if (superUsers()->isChatAdmin(account ? account->nick() : std::nullopt)) {
    options << PublicUserProfileMenuOptions::admin;
  }
  return options;
}

// Serves the first load, the refresh after editing and the retry from the failure dialog. The
// cache may have nothing, in which case the loading page shows until the fetch answers. The queued
// call has the screen as its context, so Qt drops it if the screen is destroyed first.
void PublicUserProfileScreen::loadUser() {
  m_profile = getIt<PublicUsersProfileCache>()->load(m_nick);
  updateExtendedQuitterData();
  rebuild();
  // From the event loop: a failure's dialog needs the screen in its place.
  QMetaObject::invokeMethod(
      this, [this] { runDetached(fetchProfile(), "public profile"); }, Qt::QueuedConnection);
}

// The screen can be destroyed while the request runs. The local copy of the use case keeps that
// object alive until then, and members are touched again after self was checked.
QCoro::Task<> PublicUserProfileScreen::fetchProfile() {
  const QPointer<PublicUserProfileScreen> self(this);
  const std::shared_ptr<PublicUserProfileUseCase> useCase = m_useCase;
  std::exception_ptr failure;
  try {
    PublicUserProfile loaded = co_await useCase->launch(m_nick);
    if (!self) co_return;
    m_profile = std::move(loaded);
    updateExtendedQuitterData();
    rebuild();
  } catch (...) {
    // C++ does not allow co_await inside a catch block, so the exception is kept and handled after
    // it.
    failure = std::current_exception();
  }
  if (failure && self) co_await handleError(failure);
}

// Has to run after a change of m_profile and before rebuild(), which reads m_quitter and the
// counts. The figures are those of the moment of the call and stand still until the next load. A
// profile that gives no quitter leaves the screen without stats.
void PublicUserProfileScreen::updateExtendedQuitterData() {
  m_quitter = m_profile ? m_profile->toQuitter() : std::nullopt;
  if (!m_quitter) {
    m_stats.reset();
    return;
  }
  m_stats = QuitStatsCalculator(*m_quitter, getIt<TimeProvider>()->now()).calculate();
  m_healthCount = static_cast<int>(
      getIt<HealthImprovementRepository>()->completedHealthImprovements(*m_stats).size());
  m_achievementCount = static_cast<int>(
      getIt<AchievementRepository>()->unlockedAchievements(*m_quitter, *m_stats).size());
}

// Rethrows the stored exception to sort it by type. A missing user is an answer in itself and gets
// the not-found page without a dialog; the rest falls through to the dialog, which has to wait
// outside the catch block.
QCoro::Task<> PublicUserProfileScreen::handleError(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const MissingUserException&) {
    m_notFound = true;
    rebuild();
    co_return;
  } catch (...) {
  }
  // Offline, whatever the cache held stays on screen under the dialog.
  const QPointer<PublicUserProfileScreen> self(this);
  // The dialog object lives in the coroutine's frame and so lasts through the wait. Its retry may
  // come after the screen is gone, hence the check.
  const FailureDialog dialog(this, failure, [self] {
    if (self) self->loadUser();
  });
  co_await dialog.show();
}

QCoro::Task<> PublicUserProfileScreen::openEditPublicProfileScreen() {
  const QPointer<PublicUserProfileScreen> self(this);
  QWidget* edit = AppScreens::create({ScreenNames::kEditProfile, {{"heroTag", m_arguments.heroTag}}},
                                     ScreenNames::kEditProfile);
  co_await AppNavigator(this).push(edit);
  // Reloads whether or not something was saved, as the result of the edit screen is not looked at.
  if (self) self->loadUser();
}

// Without a picture there is nothing to enlarge, so the tap is ignored.
void PublicUserProfileScreen::onAvatarTap() {
  if (!m_profile || !m_profile->avatar) return;
  runDetached(AppNavigator(this).pushFadeAnimation(
                  new PublicUserProfilePictureScreen(*m_profile->avatar)),
              "profile picture");
}

// The list screen gets the member's nick and quit data as route arguments, so it can show that
// member's figures instead of the user's own. Without quit data there is nothing to pass and the
// call does nothing.
void PublicUserProfileScreen::openMembersList(const QString& screen) {
  if (!m_quitter) return;
  const QVariantMap arguments = ExternalQuitData{m_nick, *m_quitter}.toArguments();
  runDetached(AppNavigator(this).push(AppScreens::create({screen, arguments}, screen)),
              "member's list");
}

// Muting takes effect at once, while unmuting waits for the database in its own coroutine. The
// admin entry leaves the mute state alone and opens another screen.
void PublicUserProfileScreen::onSelectMenuOption(PublicUserProfileMenuOptions option) {
  const AppLocalizations& texts = appTexts(this);
  switch (option) {
    case PublicUserProfileMenuOptions::mute:
      getIt<MuteUserUsecase>()->mute(m_nick);
      onMuteStateChanged(texts.community_mute_user_done("@" + m_nick), true);
      return;
    case PublicUserProfileMenuOptions::muteAndReport: {
      getIt<MuteUserUsecase>()->mute(m_nick);
      const std::shared_ptr<ReportUserUseCase> report = getIt<ReportUserUseCase>();
      // Use case and nick are copied before onMuteStateChanged(), which may pop this screen. The
      // report then runs on its own and needs nothing from it.
      const QString nick = m_nick;
      onMuteStateChanged(texts.community_user_dialog_action_report_done(), true);
      runDetached(report, report->launch(nick), "report user");
      return;
    }
    case PublicUserProfileMenuOptions::unmute:
      runDetached(unmuteUser(), "unmute user");
      return;
    case PublicUserProfileMenuOptions::admin:
      runDetached(AppNavigator(this).push(AppScreens::create(
                      {ScreenNames::kAdminUserProfile, {{"nick", m_nick}, {"tab", "lastMessages"}}},
                      ScreenNames::kAdminUserProfile)),
                  "admin user profile");
      return;
  }
}

// The message and the new state follow once the removal has finished. If the screen was closed
// meanwhile, the removal still stands and the message is left out.
QCoro::Task<> PublicUserProfileScreen::unmuteUser() {
  const QPointer<PublicUserProfileScreen> self(this);
  co_await getIt<MutedUsersDatabase>()->remove(m_nick);
  if (self) onMuteStateChanged(appTexts(this).muted_users_unmute_done("@" + m_nick), false);
}

// Tells the user, then either stays or leaves. Opened from the list of muted users, the screen
// stays and is rebuilt, so the choice can be reversed from the same menu. From other sources it
// closes.
void PublicUserProfileScreen::onMuteStateChanged(const QString& message, bool muted) {
  AppSnackBar(this).show(message);
  if (m_arguments.source == PublicUserProfileSource::mutedUsersList) {
    m_muted = muted;
    rebuild();
    return;
  }
  AppNavigator(this).pop();
}

// Makes a new menu each time, so the entries match the present mute state; the menu deletes itself
// when it closes.
void PublicUserProfileScreen::showMenu(QWidget* button) {
  const AppLocalizations& texts = appTexts(this);
  auto* menu = new QMenu(this);
  menu->setObjectName("public_user_profile_menu");
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (PublicUserProfileMenuOptions option : menuOptions()) {
    QString label;
    switch (option) {
      case PublicUserProfileMenuOptions::mute: label = texts.global_mute(); break;
      case PublicUserProfileMenuOptions::muteAndReport:
        label = texts.community_user_dialog_action_muteandreport();
        break;
      case PublicUserProfileMenuOptions::unmute: label = texts.muted_users_unmute(); break;
      case PublicUserProfileMenuOptions::admin: label = QStringLiteral("Admin"); break;
    }
    const QPointer<PublicUserProfileScreen> self(this);
    menu->addAction(label, [self, option] {
      if (self) self->onSelectMenuOption(option);
    });
  }
  // Puts the menu under the button with their right edges in line: for a button 40 wide and a menu
  // 180 wide the offset is 40 - 180 = -140.
  menu->popup(button->mapToGlobal(QPoint(button->width() - menu->sizeHint().width(), button->height())));
}

// Texts are fixed when the widgets are made, so a new language needs a new page.
void PublicUserProfileScreen::retranslate(const AppLocalizations&) { rebuild(); }

// One's own profile gets the edit button and no menu, because menuOptions() is empty there. Others
// get the menu button if it has entries, so a staff member's profile shows neither.
QList<QWidget*> PublicUserProfileScreen::buildActions(const AppLocalizations& texts) {
  QList<QWidget*> actions;
  if (isOwnProfile()) {
    auto* edit = new AppIconButton(kProfileEditIcon);
    edit->setObjectName("public_user_profile_edit");
    edit->setToolTip(texts.global_edit());
    connect(edit, &QAbstractButton::clicked, this,
            [this] { runDetached(openEditPublicProfileScreen(), "edit profile"); });
    actions << edit;
  }
  if (!menuOptions().isEmpty()) {
    auto* menu = new AppIconButton(kProfileMenuIcon);
    menu->setObjectName("public_user_profile_menu_button");
    // The button can be captured as it is, since the connection ends when the button is destroyed.
    connect(menu, &QAbstractButton::clicked, this, [this, menu] { showMenu(menu); });
    actions << menu;
  }
  return actions;
}

QWidget* PublicUserProfileScreen::buildNotFound(const AppLocalizations& texts) {
  auto* box = new QWidget;
  box->setObjectName("public_user_profile_not_found");
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(0);
  column->addStretch(1);
  AppSvg::Options picture;
  picture.height = 146;
  column->addWidget(AppSvg::asset("packages/common/assets/chat/search.svg", picture));
  column->addSpacing(32);
  auto* title = profileText(texts.user_not_exist(), "public_user_profile_not_found_title",
                            emptyStateTitleStyle);
  title->setAlignment(Qt::AlignCenter);
  column->addWidget(title);
  column->addSpacing(16);
  QString nick = m_nick;
  // Line breaks are taken out of the copy shown here, so a nick passed in with them reads as one
  // piece; m_nick itself is left unchanged.
  nick.remove(u'\n').remove(u'\r');
  auto* shownNick = profileText(nick, "public_user_profile_not_found_nick", profileBodyStyle);
  shownNick->setAlignment(Qt::AlignCenter);
  column->addWidget(shownNick);
  column->addSpacing(32);
  const QPointer<QWidget> self(this);
  auto* close = new AppTextButton(texts.global_close(), [self] {
    if (self) AppNavigator(self).pop();
  });
  close->setObjectName("public_user_profile_close");
  column->addWidget(close, 0, Qt::AlignHCenter);
  column->addStretch(1);
  return box;
}

// Needs m_profile to be set; buildContent() calls it after that check. Without a picture the
// default circle is shown and does not react to taps.
QWidget* PublicUserProfileScreen::buildPicture() {
  const AvatarUrlGenerator urls;
  if (!m_profile->avatar) {
    auto* none = new AvatarCircle(100);
    none->setObjectName("public_user_profile_default_picture");
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(none, 0, Qt::AlignHCenter);
    return box;
  }
  // The opener's small picture while the large one loads; the record's if the large one fails.
  auto* stack = new QWidget;
  // The large circle of radius 110 fills the 220 pixel box. The small one of radius 100 is moved
  // by 10, so both share the centre at 110, and the large one, created later, lies on top.
  stack->setFixedSize(220, 220);
  auto* small = new AvatarCircle(100, std::nullopt, stack);
  small->setObjectName("public_user_profile_small_picture");
  small->move(10, 10);
  small->setNetworkPicture(urls.smallSizeUrl(m_arguments.avatar));
  auto* full = new AvatarCircle(110, std::nullopt, stack);
  full->setObjectName("public_user_profile_picture");
  // Until its picture arrives the large circle must draw nothing, or its default image would cover
  // the small picture beneath.
  full->setShowsDefault(false);
  full->setNetworkPicture(urls.fullSizeUrl(m_profile->avatar));
  const std::optional<QUrl> fallback = urls.smallSizeUrl(m_profile->avatar);
  // With the small circle as context the connection ends when that circle is destroyed, so a late
  // failure cannot reach a deleted widget.
  connect(full, &AvatarCircle::networkPictureFailedToLoad, small,
          [small, fallback] { small->setNetworkPicture(fallback); });
  QPointer<PublicUserProfileScreen> self(this);
  const auto open = [self] {
    if (self) self->onAvatarTap();
  };
  // Tap and pinch share one action. The hero's tag is the one the opener passed in, which ties
  // this picture to the one it was opened from.
  auto* tappable =
      new PinchToZoomDetector(new AppHero(QString::number(m_arguments.heroTag), stack), open, open);
  tappable->setObjectName("public_user_profile_picture_button");
  tappable->setCursor(Qt::PointingHandCursor);
  auto* box = new QWidget;
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->addWidget(tappable, 0, Qt::AlignHCenter);
  return box;
}

// Called once location and bio are both present, though they may be empty. An empty text appears
// as three question marks, so the row does not vanish.
QWidget* PublicUserProfileScreen::buildDetails() {
  auto* details = new QWidget;
  auto* column = new QVBoxLayout(details);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  auto* nick = profileText(m_profile->nick, "public_user_profile_nick", [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.titleLarge;
  });
  // The nick shares its row with the badge and the counts, so it stays on one line, unlike other
  // texts made by profileText().
  nick->setWordWrap(false);
  row->addWidget(nick, 0, Qt::AlignVCenter);
  if (m_profile->pro) {
    row->addSpacing(12);
    AppSvg::Options badge;
    badge.height = 10;
    badge.width = 10;
    row->addWidget(AppSvg::asset("packages/common/assets/home/pro.svg", badge), 0, Qt::AlignVCenter);
    row->addSpacing(4);
    auto* pro = new ThemedTextLabel(QStringLiteral("PRO"), [](const QWidget* w) {
      AppTextStyle style = AppThemeData::of(w).textTheme.labelMedium;
      style.color = kProBadgeColor;
      return style;
    });
    pro->setObjectName("public_user_profile_pro");
    row->addWidget(pro, 0, Qt::AlignVCenter);
    row->addSpacing(4);
  }
  row->addStretch(1);
  // Tests whether a count exists and not its value, so a member with 0 improvements still gets the
  // heart with a 0.
  if (m_healthCount) {
    row->addWidget(new HeadIcons(QString::number(*m_healthCount), QStringLiteral("heart"),
                                 [this] { openMembersList(ScreenNames::kHealthList); }));
  }
  if (m_achievementCount) {
    row->addWidget(new HeadIcons(QString::number(*m_achievementCount), QStringLiteral("cup"),
                                 [this] { openMembersList(ScreenNames::kAchievementsList); }));
  }
  column->addLayout(row);
  column->addSpacing(m_quitter ? 40 : 33);
  const QString location = m_profile->location.value_or(QString());
  column->addWidget(profileText(location.isEmpty() ? QStringLiteral("???") : location,
                                "public_user_profile_location", profileBodyStyle));
  column->addSpacing(4);
  const QString bio = m_profile->bio.value_or(QString());
  QWidget* shownBio = nullptr;
  if (bio.isEmpty()) {
    shownBio = profileText(QStringLiteral("???"), "public_user_profile_bio", profileBodyStyle);
  } else if (ServiceRegistry::instance().isRegistered<CommunityScreens>()) {
    // Created without a parent; adding it to the column below hands it over to the details widget.
    shownBio = getIt<CommunityScreens>()->createTextWithMentions(nullptr, bio);
    shownBio->setObjectName("public_user_profile_bio");
  } else {
    // Without the community its mentions are plain text.
    shownBio = profileText(bio, "public_user_profile_bio", profileBodyStyle);
  }
  column->addWidget(shownBio);
  return details;
}

// The order of the cases matters: a missing user wins even if the cache still had a record, and
// the code after the second check may rely on m_profile.
QWidget* PublicUserProfileScreen::buildContent(const AppLocalizations& texts) {
  if (m_notFound) return buildNotFound(texts);
  if (!m_profile) {
    auto* box = new QWidget;
    box->setObjectName("public_user_profile_loading");
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);
    return box;
  }
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(16, 16, 16, 0);
  layout->setSpacing(0);
  layout->addWidget(new SafeTopBox);
  layout->addSpacing(24);
  layout->addWidget(buildPicture());
  // An absent location or bio means the record is still partial, while an empty string is a field
  // left blank. A record with a location but no bio thus shows the picture under a progress
  // indicator, and one with two empty strings shows the full page.
  const bool complete = m_profile->location && m_profile->bio;
  if (complete) {
    if (m_quitter) {
      QWidget* figures =
          getIt<OverallProgressWidgetFactory>()->createOverallProgress(nullptr, *m_quitter);
      figures->setObjectName("public_user_profile_overall_progress");
      layout->addWidget(figures);
      layout->addSpacing(4);
    }
    layout->addWidget(buildDetails());
  }
  const std::optional<Credentials>& account = getIt<CredentialsDatabase>()->credentials();
  // The buddy card needs a signed-in viewer other than the member. An account without a nick
  // counts as different, so it gets the card too.
  if (account && account->nick() != m_profile->nick &&
      ServiceRegistry::instance().isRegistered<BuddyCardFactory>()) {
    layout->addSpacing(16);
    layout->addWidget(getIt<BuddyCardFactory>()->createBuddyCard(nullptr, m_nick));
  }
  layout->addWidget(new SafeBottomBox);
  layout->addStretch(1);
  auto* scroll = new AppScrollArea(new AppMaxWidthContainer(column));
  scroll->setObjectName("public_user_profile_scroll");
  if (complete) return scroll;
  // Still loading: what the cache held, under a progress indicator.
  auto* loading = new QWidget;
  auto* stacked = new QGridLayout(loading);
  stacked->setContentsMargins(0, 0, 0, 0);
  stacked->addWidget(scroll, 0, 0);
  auto* indicator = new CircularProgressIndicator;
  indicator->setObjectName("public_user_profile_progress");
  // Shares the grid cell with the scroll area, and being added later it is drawn above it.
  stacked->addWidget(indicator, 0, 0, Qt::AlignCenter);
  return loading;
}

// Replaces the page as a whole, so scroll position and other state held by the old widgets are not
// carried over. The caller updates the members first.
void PublicUserProfileScreen::rebuild() {
  const AppLocalizations& texts = appTexts(this);
  AppTransparentScaffold::Options options;
  options.body = buildContent(texts);
  options.actions = buildActions(texts);
  // The second argument is false on one's own profile, so the guard against screenshots applies to
  // other members' pages.
  QWidget* page = new BlockScreenshotsWidget(new AppTransparentScaffold(options), !isOwnProfile());
  layout()->addWidget(page);
  if (m_page) {
    // Deletion waits for the event loop, which lets a handler of the old page finish. Hiding it
    // now takes it out of the layout, so the two pages do not share the space until then.
    m_page->hide();
    m_page->deleteLater();
  }
  m_page = page;
}

#include "moc_public_user_profile_screen.cpp"
