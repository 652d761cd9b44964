/*
 * Fills a single slot, m_content, with a spinner, a short message or a scrolling list of message
 * rows. The constructor starts load(), which puts up the spinner, waits for the request and hands
 * the outcome to updateLastMessages(); that swaps the widget in the slot and has buildRow() make
 * the rows. An empty optional stands for a failed request and an empty list for a member without
 * messages, so the two get different views. The button of the failed view runs load() again.
 */
#include "quitter/usecase/moderation/user/last_messages_content.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/layout/app_divider.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/material_icon.h"
#include "platform/detached_task.h"
#include "quitter/usecase/community/api/language_database.h"
#include "quitter/usecase/moderation/moderation_icons.h"
#include "quitter/usecase/moderation/moderation_log.h"
#include "quitter/usecase/moderation/moderation_texts.h"
#include "quitter/usecase/moderation/plain_text_label.h"
#include "quitter/usecase/moderation/side_line_box.h"
#include "quitter/usecase/moderation/user/admin_user_requests.h"
#include "quitter/usecase/moderation/user/format_time.h"
#include "quitter/usecase/moderation/user/tab_state_views.h"

namespace {
const QColor kLastMessagesWarningColor(0xFF, 0x6E, 0x40);
}  // namespace

LastMessagesContent::LastMessagesContent(QString nick, std::shared_ptr<AdminUserRequests> requests,
                                         QWidget* parent)
    : QWidget(parent), m_nick(std::move(nick)), m_requests(std::move(requests)) {
  setObjectName("last_messages_content");
  m_body = new QVBoxLayout(this);
  m_body->setContentsMargins(0, 0, 0, 0);
  // A QCoro task starts running when it is called, so load() adds the spinner to m_body before it
  // first waits; the layout has to exist by now.
  runDetached(load(), QStringLiteral("Loading a member's last messages"));
}

QCoro::Task<> LastMessagesContent::load() {
  // On a retry this is the view whose button started the load. Deleting it later lets the click
  // handler finish first.
  if (m_content) m_content->deleteLater();
  m_content = TabStateViews::spinner("last_messages_progress");
  m_body->addWidget(m_content);
  // This widget can be destroyed while the request is under way; the pointer is null then and the
  // result is dropped.
  QPointer<LastMessagesContent> self(this);
  // A copy of its own keeps the requests object alive over the wait, even if the widget and its
  // m_requests are gone.
  const std::shared_ptr<AdminUserRequests> requests = m_requests;
  std::optional<QList<AdminPanelMessage>> messages;
  try {
    messages = co_await requests->lastMessages(m_nick);
  } catch (const std::exception& e) {
    // The failure ends here: messages stays empty, which updateLastMessages() shows as the error
    // view.
    qCWarning(lcModeration) << "A member's last messages could not be had:" << e.what();
  }
  if (self) updateLastMessages(messages);
}

void LastMessagesContent::updateLastMessages(std::optional<QList<AdminPanelMessage>> messages) {
  // No null check is needed, as load() has put its spinner here before it waits.
  m_content->deleteLater();
  if (!messages) {
    m_content = TabStateViews::message("Could not load the messages", "last_messages_error",
                                       "Try again", [this] {
                                         runDetached(load(), QStringLiteral("Loading a member's last messages"));
                                       });
  } else if (messages->isEmpty()) {
    m_content = TabStateViews::message("No messages", "last_messages_empty");
  } else {
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (qsizetype i = 0; i < messages->size(); ++i) {
      // A divider goes above each row but the first, so three messages get two.
      if (i > 0) column->addWidget(new AppDivider(true));
      column->addWidget(buildRow(messages->at(i)));
    }
    // Takes the spare height, so that a few rows stay together at the top.
    column->addStretch(1);
    auto* scroll = new AppScrollArea(new AppMaxWidthContainer(list));
    scroll->setObjectName("last_messages_list");
    m_content = scroll;
  }
  m_body->addWidget(m_content);
}

QWidget* LastMessagesContent::buildRow(const AdminPanelMessage& message) {
  auto* row = new QWidget;
  row->setObjectName(QStringLiteral("last_message_%1").arg(message.id));
  auto* column = new QVBoxLayout(row);
  column->setContentsMargins(16, 4, 16, 4);
  column->setSpacing(0);
  const Language& room = LanguageDatabase::findLanguage(message.room);
  auto* meta = new QHBoxLayout;
  meta->setSpacing(8);
  meta->addStretch(1);
  meta->addWidget(plainTextLabel(room.name, bodySmallSecondaryTextStyle, "last_message_room"));
  meta->addWidget(plainTextLabel(formatTime(message.secondsAgo), bodySmallSecondaryTextStyle,
                                 "last_message_age"));
  column->addLayout(meta);
  column->addSpacing(4);
  auto* original = plainTextLabel(message.originalText, [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyMedium;
  }, "last_message_text");
  // The text runs in the direction found from the message's language and room, which can differ
  // from that of the app around it.
  original->setLayoutDirection(ModerationTexts::directionOf(message.detectedLanguage, message.room));
  original->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(original);
  // A translation equal to the original would show the same text twice, so it is left out.
  if (message.translatedText && *message.translatedText != message.originalText) {
    column->addSpacing(4);
    auto* inner = new QWidget;
    auto* lines = new QVBoxLayout(inner);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    lines->addWidget(new MaterialIcon(ModerationIcons::kTranslate, 16), 0, Qt::AlignLeading);
    lines->addWidget(plainTextLabel(*message.translatedText, [](const QWidget* w) {
      return AppThemeData::of(w).textTheme.bodyMedium;
    }, "last_message_translation"));
    // The colour is asked of this widget, since the new row has no parent yet.
    auto* box = new SideLineBox(inner, {.line = primaryTextAdaptive(this),
                                        .radius = 4,
                                        .padding = QMargins(16, 8, 16, 8),
                                        .bordered = true});
    column->addWidget(box);
  }
  if (!message.moderationCategories.isEmpty()) {
    column->addSpacing(8);
    auto* warning = new QHBoxLayout;
    warning->setSpacing(4);
    warning->addWidget(new MaterialIcon(ModerationIcons::kWarning, 18, kLastMessagesWarningColor));
    warning->addWidget(plainTextLabel(message.moderationCategories, bodyMediumSecondaryTextStyle,
                                      "last_message_categories"),
                       1);
    column->addLayout(warning);
  }
  return row;
}

#include "moc_last_messages_content.cpp"
