/*
 * Builds the row of another member's message, or of a mention, once from the view it is given, and
 * wires its taps to the rest of the chat. A mention differs in its object name, in a header link
 * that names its room, and in that a reply switches the room first. Room and tab changes go
 * through the room use case and the shared streams; profile and avatar go through the community
 * screens and do nothing when none are registered. The age label is computed at construction and
 * does not advance by itself.
 */
#include "quitter/usecase/community/ui/peer_message.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_icon_button.h"
#include "common/widget/button/app_text_button.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/infrastructure/super_users_database.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/language_database.h"
#include "quitter/usecase/community/change_room_use_case.h"
#include "quitter/usecase/community/community_assets.h"
#include "quitter/usecase/community/ui/chat_context.h"
#include "quitter/usecase/community/ui/god_debug_info.h"
#include "quitter/usecase/community/ui/locale_to_direction_mapper.h"
#include "quitter/usecase/community/ui/message_avatar_circle.h"
#include "quitter/usecase/community/ui/message_bubble.h"
#include "quitter/usecase/community/ui/message_options_bottom_sheet.h"
#include "quitter/usecase/community/ui/text_with_mentions.h"
#include "quitter/usecase/community/ui/time_ago_calculator.h"

namespace {

constexpr int kPeerAvatarSize = 36;
constexpr char32_t kPeerMoreVertIcon = 0xE404;  // more_vert

// A text that answers a tap, through a link over the whole (escaped) text.
QLabel* peerTappableText(const QString& text, const QColor& color, int weight,
                         std::function<void()> onTap) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::RichText);
  // The whole text is one link, so a click or the keyboard fires linkActivated; the handler
  // ignores the href. Escaping keeps a nick such as "<b>" literal. The text goes in last, because
  // a "%2" inside it would otherwise be replaced by the next arg().
  label->setText(QStringLiteral("<a href=\"tap\" style=\"color:%1; text-decoration:none; "
                                "font-weight:%2;\">%3</a>")
                     .arg(color.name())
                     .arg(weight)
                     .arg(text.toHtmlEscaped()));
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // The label is also the context object, so the connection and the captured callback go away with
  // it.
  QObject::connect(label, &QLabel::linkActivated, label, [onTap = std::move(onTap)] { onTap(); });
  return label;
}

}  // namespace

PeerMessage::PeerMessage(MessageView view, QWidget* parent) : QWidget(parent), m_view(std::move(view)) {
  setObjectName(m_view.type == MessageView::Type::mention ? "mention_row" : "peer_message");
  const AppThemeData& theme = AppThemeData::of(this);
  const AppLocalizations& texts = appTexts(this);

  auto* avatar = new MessageAvatarCircle(m_view.nick, kPeerAvatarSize);
  connect(avatar, &MessageAvatarCircle::tapped, this, &PeerMessage::openProfile);
  connect(avatar, &MessageAvatarCircle::longPressed, this, [this] {
    if (ServiceRegistry::instance().isRegistered<CommunityScreens>()) {
      getIt<CommunityScreens>()->showFullscreenAvatar(this, m_view.avatar.value_or(QString()));
    }
  });

  auto* bubble = new MessageBubble(MessageBubble::Owner::peer);
  auto* column = new QVBoxLayout(bubble);
  column->setContentsMargins(12, 6, 6, 8);
  column->setSpacing(2);
  column->addWidget(makeHeader());

  auto* text = new TextWithMentions(m_view.elements);
  // Only the text takes the room's direction; the header and the footer keep that of the
  // interface.
  text->setLayoutDirection(LocaleToDirectionMapper::map(m_view.locale));
  text->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  column->addWidget(text);

  auto* footer = new QHBoxLayout;
  footer->setSpacing(8);
  // Under a minute the label is empty, and the stretch after it still holds the reply button at
  // the end edge.
  auto* time = new QLabel(TimeAgoCalculator::calculate(texts, m_view.date, chatNow()));
  time->setObjectName("message_time_ago");
  time->setTextFormat(Qt::PlainText);
  // A copy of the theme's style, so the hint colour stays with this label.
  AppTextStyle small = theme.textTheme.bodySmall;
  small.color = theme.hintColor;
  small.applyTo(*time);
  footer->addWidget(time);
  footer->addStretch(1);
  auto* reply = new AppTextButton(texts.help_reply(), [this] { onReplyClicked(); });
  reply->setObjectName("message_reply");
  footer->addWidget(reply);
  column->addLayout(footer);
  if (isGodSignedIn()) column->addWidget(new GodDebugInfo(m_view.id, m_view.localId));

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 4, 48, 4);
  row->setSpacing(8);
  row->addWidget(avatar, 0, Qt::AlignTop);
  // Stretch 1 gives the bubble all the width that remains, unlike the user's own bubble, which
  // keeps to its content.
  row->addWidget(bubble, 1);
}

QWidget* PeerMessage::makeHeader() {
  const AppThemeData& theme = AppThemeData::of(this);
  auto* header = new QWidget;
  auto* line = new QHBoxLayout(header);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(4);
  QLabel* nick = peerTappableText(m_view.nick, theme.colorScheme.onSurface, 600,
                                  [this] { openProfile(); });
  nick->setObjectName("message_nick");
  line->addWidget(nick);
  if (chatSuperUsers().shouldShowStaffTick(m_view.nick)) {
    initCommunityAssets();
    AppSvg::Options options;
    options.height = 10;
    options.width = 10;
    auto* tick = AppSvg::asset("packages/common/assets/chat/staff.svg", options);
    tick->setObjectName("staff_tick");
    tick->setFixedSize(10, 10);
    line->addWidget(tick);
  }
  // Pushes the room link and the options button to the end edge, while the nick and its tick stay
  // together.
  line->addStretch(1);
  if (m_view.type == MessageView::Type::mention) {
    // A mention's locale is its room's code: it finds the name shown here and is also what a tap
    // switches to.
    const Language room = LanguageDatabase::findLanguage(m_view.locale);
    QLabel* language = peerTappableText(room.name, theme.hintColor, 400, [this] {
      // The room is asked for before the tab, so the chat is not brought forward for the old room.
      getIt<ChangeRoomUseCase>()->switchWithLocale(m_view.locale);
      getIt<CommunityStreams>()->publishGoToFirstTab();
    });
    language->setObjectName("mention_language");
    line->addWidget(language);
  }
  auto* options = new AppIconButton(kPeerMoreVertIcon, theme.hintColor);
  options->setObjectName("message_options");
  options->setFixedSize(36, 36);
  connect(options, &QAbstractButton::clicked, this, &PeerMessage::openOptions);
  line->addWidget(options);
  return header;
}

void PeerMessage::openProfile() {
  if (!ServiceRegistry::instance().isRegistered<CommunityScreens>()) return;
  getIt<CommunityScreens>()->openProfile(this, m_view.nick, PublicUserProfileSource::chat);
}

void PeerMessage::openOptions() {
  MessageOptionsBottomSheet::show(this, m_view.nick, m_view.id, m_view.text());
}

void PeerMessage::onReplyClicked() {
  // Only a mention can come from a room other than the one on screen, so an ordinary message needs
  // no switch.
  if (m_view.type == MessageView::Type::mention) {
    getIt<ChangeRoomUseCase>()->switchWithLocale(m_view.locale);
  }
  // The delayed callback holds the streams and a copy of the nick, not `this`: the room or tab
  // change may delete this row within the 500 ms, and the reply is still published.
  const std::shared_ptr<CommunityStreams> streams = getIt<CommunityStreams>();
  streams->publishGoToFirstTab();
  Scheduler::current()->schedule(std::chrono::milliseconds(500),
                                 [streams, nick = m_view.nick] { streams->publishReply(nick); });
}

#include "moc_peer_message.cpp"
