/*
 * Shows one of two pages by sign-in state, the signed-in one being a chat list with two panels
 * that fade in over it. followAccount compares the stored credentials with m_manager, which is set
 * just while a session runs, and starts or stops the session. A session replays the stored
 * mentions and then receives new ones through the manager, whose listeners add rows to m_chat and
 * call updatePanels. That method derives both panels from shared state: whether the list is empty,
 * whether the first load has finished and how many network errors were counted.
 */
#include "quitter/usecase/community/ui/mentions_tab.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/layout/opacity_fader.h"
#include "fancy_list/chat_controller.h"
#include "fancy_list/chat_view.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/notifications/notification_permission_banner.h"
#include "quitter/notifications/notification_permission_banner_host.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/chat_mentions_database.h"
#include "quitter/usecase/community/community_assets.h"
#include "quitter/usecase/community/mentions_manager.h"
#include "quitter/usecase/community/ui/chat_row_mapper.h"
#include "quitter/usecase/community/ui/offline_case_widget.h"
#include "quitter/usecase/community/ui/named_icon_button.h"
#include "quitter/usecase/credentials/api/credentials_database.h"

namespace {

// The count has to exceed this, so the offline panel is due at the fourth error: 3 > 3 is false, 4
// > 3 is true.
constexpr int kMentionsOfflineAfter = 3;

// The picture, the title "Mentions", a text and a button under it, centred.
QWidget* mentionsPanel(const QString& name, const QString& body, const QString& buttonLabel,
                       std::function<void()> onPressed) {
  initCommunityAssets();
  auto* panel = new QWidget;
  panel->setObjectName(name);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(32, 16, 32, 16);
  column->setSpacing(12);
  column->addStretch(1);
  AppSvg::Options options;
  options.height = 169;
  auto* picture = AppSvg::asset("packages/common/assets/chat/mention_empty_state.svg", options);
  picture->setFixedHeight(169);
  column->addWidget(picture);
  const AppThemeData& theme = AppThemeData::of(panel);
  const AppLocalizations& texts = appTexts(panel);
  auto* title = new QLabel(texts.mentions());
  auto* text = new QLabel(body);
  for (QLabel* label : {title, text}) {
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    column->addWidget(label);
  }
  theme.textTheme.titleLarge.applyTo(*title);
  theme.textTheme.bodyMedium.applyTo(*text);
  auto* button = new AppTextButton(buttonLabel, std::move(onPressed));
  button->setObjectName(name + "_button");
  // The button's name comes from the panel's, so "mentions_empty" yields "mentions_empty_button";
  // the tests find the buttons by these names.
  column->addWidget(button, 0, Qt::AlignHCenter);
  column->addStretch(1);
  return panel;
}

}  // namespace

MentionsTab::MentionsTab(QWidget* parent)
    : QWidget(parent), m_chat(std::make_unique<ChatController>()), m_pages(new QStackedLayout(this)) {
  setObjectName("mentions_tab");
  const AppLocalizations& texts = appTexts(this);
  m_signedOut = mentionsPanel("mentions_signed_out", texts.mentions_sign_in_body(), texts.login(), [this] {
    runDetached(AppNavigator(this).push(AppScreens::create({ScreenNames::kLoginLanding, {}},
                                                           ScreenNames::kLoginLanding)),
                "Opening the sign-in");
  });

  m_signedIn = new QWidget;
  auto* layers = new QGridLayout(m_signedIn);
  layers->setContentsMargins(0, 0, 0, 0);
  m_view = new ChatView({.controller = m_chat.get(),
                         .floatingButton = [this](ChatView*) -> QWidget* {
                           auto* button = new NamedIconButton(QStringLiteral("arrow_downward"));
                           button->setObjectName("mentions_scroll_to_bottom");
                           connect(button, &QAbstractButton::clicked, this,
                                   [this] { m_chat->scrollToBottom(); });
                           return button;
                         }});
  m_empty = mentionsPanel("mentions_empty", texts.mentions_zero_case_body(),
                          texts.mentions_zero_case_say_hello(), [this] {
                            const std::shared_ptr<CommunityStreams> streams =
                                getIt<CommunityStreams>();
                            // The switch to the first tab is published before the greeting for its
                            // message field, and listeners hear the two in that order.
                            streams->publishGoToFirstTab();
                            streams->publishChatMessageField(
                                appTexts(this).mentions_zero_case_autowritten_message());
                          });
  m_empty->hide();
  m_emptyFader = new OpacityFader(m_empty, 200, 0);
  m_offline = new OfflineCaseWidget;
  // An opaque background keeps the list beneath from showing through.
  m_offline->setAutoFillBackground(true);
  m_offlineFader = new OpacityFader(m_offline, 200, 0);
  // All three share one grid cell, so the panels cover the list instead of taking room from it;
  // the widgets added later lie above.
  layers->addWidget(m_view, 0, 0);
  layers->addWidget(m_empty, 0, 0);
  layers->addWidget(m_offline, 0, 0);
  // The host hands over a banner and gets back the page built around it: the banner on top, the
  // signed-in content stretching over the height that is left.
  auto* host = new NotificationPermissionBannerHost(
      NotificationPermissionBannerContext::mentions, [this](NotificationPermissionBanner* banner) {
        auto* screen = new QWidget;
        auto* column = new QVBoxLayout(screen);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(banner);
        column->addWidget(m_signedIn, 1);
        return screen;
      });
  // The order of these two matters, because startSignedIn selects the host by its index, 1.
  m_pages->addWidget(m_signedOut);
  m_pages->addWidget(host);

  const std::shared_ptr<CommunityStreams> streams = getIt<CommunityStreams>();
  connect(streams.get(), &CommunityStreams::networkError, this, [this] {
    ++m_offlineCount;
    updatePanels();
  });
  // Rows already in the list go as soon as their writer is muted.
  connect(streams.get(), &CommunityStreams::newUserMuted, this,
          [this](const QString& nick) { m_chat->removeMessageFromUser(nick); });
  connect(getIt<CredentialsDatabase>().get(), &CredentialsDatabase::changed, this,
          &MentionsTab::followAccount);
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          &MentionsTab::onApplicationStateChanged);
  // Chooses the starting page. m_manager is still null here, so existing credentials start a
  // session at once.
  followAccount();
}

// The view holds a raw pointer to the controller in m_chat. Members are destroyed before the
// QWidget base deletes its children, so without this delete the view would outlive its controller.
MentionsTab::~MentionsTab() {
  stopSignedIn();
  delete m_view;
}

bool MentionsTab::isEmptyStateShown() const { return m_emptyFader->isShown(); }
bool MentionsTab::isOfflinePanelShown() const { return m_offlineFader->isShown(); }
bool MentionsTab::isSignedOutStateShown() const { return m_pages->currentWidget() == m_signedOut; }

void MentionsTab::followAccount() {
  // A set m_manager stands for a running session, so equal sides mean that there is nothing to
  // start or stop.
  const bool signedIn = getIt<CredentialsDatabase>()->credentials().has_value();
  // A nick or token change of the same session changes nothing here.
  if (signedIn == (m_manager != nullptr)) return;
  stopSignedIn();
  if (signedIn) {
    startSignedIn();
  } else {
    m_pages->setCurrentWidget(m_signedOut);
  }
}

// Expects no session to be running; followAccount calls stopSignedIn first. The list, the load
// flag and the error count start afresh, so nothing of an earlier account stays visible.
void MentionsTab::startSignedIn() {
  m_pages->setCurrentIndex(1);
  m_chat->clear();
  m_firstLoadFinished = false;
  m_offlineCount = 0;
  // What this run fetched already, oldest first.
  const QList<ChatMention>& stored = getIt<ChatMentionsDatabase>()->mentions();
  // The stored list has the newest first and addNewMessage takes rows in order of arrival, hence
  // the walk from the back: stored C, B, A are added as A, B, C.
  for (auto mention = stored.crbegin(); mention != stored.crend(); ++mention) {
    m_chat->addNewMessage(ChatRowMapper::mapRow(*mention));
  }
  m_manager = getIt<MentionsManager>();
  // The listeners hold a QPointer instead of this, so a call that comes after the tab is destroyed
  // does nothing.
  const QPointer<MentionsTab> self(this);
  m_manager->setListeners(
      [self](const QList<ChatMention>& mentions) {
        if (!self) return;
        // A batch of mentions ends an offline spell: a count of 4 goes back to 0, and it takes
        // four more errors to bring the panel up again. A count of 3 or less is left as it is.
        if (self->m_offlineCount > kMentionsOfflineAfter) self->m_offlineCount = 0;
        for (auto mention = mentions.crbegin(); mention != mentions.crend(); ++mention) {
          self->m_chat->addNewMessage(ChatRowMapper::mapRow(*mention));
        }
        self->updatePanels();
      },
      [self] {
        if (!self) return;
        // Until this is set the empty panel stays hidden, so the greeting does not appear while
        // the first answer is still awaited.
        self->m_firstLoadFinished = true;
        self->updatePanels();
      });
  // The listeners are set before receiving starts, so no batch can arrive without them.
  m_manager->startReceivingNewMentions();
  updatePanels();
}

void MentionsTab::stopSignedIn() {
  // The field is emptied before cancel is called, so the tab already counts as signed out by then,
  // and a second call finds null and does nothing.
  if (const std::shared_ptr<MentionsManager> manager = std::exchange(m_manager, nullptr)) {
    manager->cancel();
  }
}

void MentionsTab::updatePanels() {
  const bool empty = m_chat->isEmpty();
  m_offlineFader->setShown(empty && m_offlineCount > kMentionsOfflineAfter);
  // Comes after the offline fader is set, because it reads that fader's new state: with an empty
  // list the offline panel wins and the two are not shown together.
  m_emptyFader->setShown(empty && m_firstLoadFinished && !m_offlineFader->isShown());
}

// Receiving pauses while the application is hidden or suspended and resumes when it is active. The
// manager is kept meanwhile, so the session and its rows stay. The inactive state changes nothing,
// and signed out there is nothing to pause.
void MentionsTab::onApplicationStateChanged(Qt::ApplicationState state) {
  if (!m_manager) return;
  if (state == Qt::ApplicationActive) {
    m_manager->startReceivingNewMentions();
  } else if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden) {
    m_manager->cancel();
  }
}

#include "moc_mentions_tab.cpp"
