/*
 * Builds the row of the user's own message once, in the constructor, from the view it is given. An
 * id above 0 decides whether the tick shows, and nothing here updates it later, so a message whose
 * state changed needs a new widget. Avatar gestures go to the community screens through the
 * service registry and do nothing when none are registered.
 */
#include "quitter/usecase/community/ui/my_message.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/widget/layout/opacity_fader.h"
#include "common/widget/material_icon.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/community/ui/chat_context.h"
#include "quitter/usecase/community/ui/god_debug_info.h"
#include "quitter/usecase/community/ui/locale_to_direction_mapper.h"
#include "quitter/usecase/community/ui/message_avatar_circle.h"
#include "quitter/usecase/community/ui/message_bubble.h"
#include "quitter/usecase/community/ui/text_with_mentions.h"

namespace {
constexpr char32_t kMyMessageTickIcon = 0xE1F6;  // done
constexpr int kMyAvatarSize = 36;
constexpr int kMyMessageTickFadeInMs = 100;
}  // namespace

MyMessage::MyMessage(MessageView view, QWidget* parent) : QWidget(parent), m_view(std::move(view)) {
  setObjectName("my_message");
  auto* bubble = new MessageBubble(MessageBubble::Owner::me);
  auto* column = new QVBoxLayout(bubble);
  column->setContentsMargins(12, 8, 10, 6);
  column->setSpacing(2);
  auto* text = new TextWithMentions(m_view.elements);
  // The direction is that of the message's room, not of the interface, so the leading edge of an
  // Arabic text is its right one.
  text->setLayoutDirection(LocaleToDirectionMapper::map(m_view.locale));
  text->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  column->addWidget(text);
  if (isGodSignedIn()) column->addWidget(new GodDebugInfo(m_view.id, m_view.localId));
  auto* tick = new MaterialIcon(kMyMessageTickIcon, 12, AppThemeData::of(this).hintColor);
  tick->setObjectName("message-received-tick");
  // Keeps its place while hidden, so the bubble does not grow when the echo arrives.
  QSizePolicy policy = tick->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  tick->setSizePolicy(policy);
  tick->setVisible(m_view.id > 0);
  // A row with a positive id but without tickFadesIn shows its tick at once.
  if (m_view.id > 0 && m_view.tickFadesIn) {
    OpacityFader::fadeInFromTransparent(tick, kMyMessageTickFadeInMs);
  }
  column->addWidget(tick, 0, Qt::AlignTrailing);

  auto* avatar = new MessageAvatarCircle(m_view.nick, kMyAvatarSize);
  connect(avatar, &MessageAvatarCircle::tapped, this, [this] {
    if (!ServiceRegistry::instance().isRegistered<CommunityScreens>()) return;
    getIt<CommunityScreens>()->openProfile(this, m_view.nick, PublicUserProfileSource::chat);
  });
  connect(avatar, &MessageAvatarCircle::longPressed, this, [this] {
    if (!ServiceRegistry::instance().isRegistered<CommunityScreens>()) return;
    getIt<CommunityScreens>()->showFullscreenAvatar(this, m_view.avatar.value_or(QString()));
  });

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(48, 4, 12, 4);
  row->setSpacing(8);
  // The stretch takes the spare width, so the bubble stays as wide as its content asks and sits at
  // the end edge; the 48 margin keeps a long one from filling the row.
  row->addStretch(1);
  row->addWidget(bubble, 0);
  row->addWidget(avatar, 0, Qt::AlignTop);
}

#include "moc_my_message.cpp"
