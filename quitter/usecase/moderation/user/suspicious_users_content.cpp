/*
 * Asks for the accounts linked to a member and shows them as rows, or a view for waiting, for
 * failure, for an unknown member or for an empty answer. The constructor starts load(), which
 * turns the outcome of the request into a State and hands it with the users to
 * updateSuspiciousUsers(). That method replaces the one widget in m_body and has buildRow() make a
 * row for each account. A click on another account's row goes out through m_openProfileScreen; the
 * retry button of the failed view runs load() again.
 */
#include "quitter/usecase/moderation/user/suspicious_users_content.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/api_exceptions.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/round_corners_inkwell.h"
#include "common/widget/layout/app_divider.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "platform/detached_task.h"
#include "quitter/usecase/moderation/moderation_log.h"
#include "quitter/usecase/moderation/plain_text_label.h"
#include "quitter/usecase/moderation/side_line_box.h"
#include "quitter/usecase/moderation/user/admin_user_requests.h"
#include "quitter/usecase/moderation/user/tab_state_views.h"
#include "quitter/usecase/moderation/user_circle_avatar.h"

namespace {
// The nick is red for a banned account and green for one that is not.
const QColor kCloneBannedColor(0xC6, 0x28, 0x28);
const QColor kCloneActiveColor(0x2E, 0x7D, 0x32);
// The alpha of 26 out of 255 makes this a tint of about a tenth over the background.
const QColor kCloneOwnTint(0xF4, 0x43, 0x36, 26);
}  // namespace

SuspiciousUsersContent::SuspiciousUsersContent(QString nick,
                                               std::shared_ptr<AdminUserRequests> requests,
                                               std::function<void(const QString&)> openProfileScreen,
                                               QWidget* parent)
    : QWidget(parent),
      m_nick(std::move(nick)),
      m_requests(std::move(requests)),
      m_openProfileScreen(std::move(openProfileScreen)) {
  setObjectName("suspicious_users_content");
  m_body = new QVBoxLayout(this);
  m_body->setContentsMargins(0, 0, 0, 0);
  // Comes after the layout is set up, as load() adds its spinner to m_body before it first waits.
  runDetached(load(), QStringLiteral("Loading a member's clones"));
}

QCoro::Task<> SuspiciousUsersContent::load() {
  updateSuspiciousUsers(State::loading);
  QPointer<SuspiciousUsersContent> self(this);
  // Holds the requests object over the wait, during which this widget may be destroyed.
  const std::shared_ptr<AdminUserRequests> requests = m_requests;
  // Stands unless one of the handlers below changes it.
  State state = State::loaded;
  QList<AdminPanelUser> users;
  try {
    users = co_await requests->suspiciousUsers(m_nick);
  } catch (const UnknownUserException&) {
    // Handlers are tried in order, so this one has to stay above the general one. An unknown
    // member gets a view without a retry and no line in the log.
    state = State::unknownUser;
  } catch (const std::exception& e) {
    qCWarning(lcModeration) << "A member's clones could not be had:" << e.what();
    state = State::failed;
  }
  // After a failure the list is empty, and the state tells that apart from an empty answer.
  if (self) updateSuspiciousUsers(state, users);
}

// The states are tested before the list, since users is also empty while loading and after a
// failure. The list is taken by value, so the sorting below changes just this copy.
void SuspiciousUsersContent::updateSuspiciousUsers(State state, QList<AdminPanelUser> users) {
  // Null on the first call alone. Later it may be the view whose button is being clicked, hence
  // deleted later.
  if (m_content) m_content->deleteLater();
  if (state == State::loading) {
    m_content = TabStateViews::spinner("suspicious_users_progress");
  } else if (state == State::unknownUser) {
    m_content = TabStateViews::message("Unknown user", "suspicious_users_unknown");
  } else if (state == State::failed) {
    m_content = TabStateViews::message("Could not load the clones", "suspicious_users_error",
                                       "Try again", [this] {
                                         runDetached(load(), QStringLiteral("Loading a member's clones"));
                                       });
  } else if (users.isEmpty()) {
    m_content = TabStateViews::message("No suspicious users", "suspicious_users_empty");
  } else {
    // The member's own account first; the others as they came.
    std::stable_partition(users.begin(), users.end(),
                          [this](const AdminPanelUser& user) { return user.nick == m_nick; });
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (qsizetype i = 0; i < users.size(); ++i) {
      if (i > 0) column->addWidget(new AppMaxWidthContainer(new AppDivider));
      column->addWidget(buildRow(users[i]));
    }
    column->addStretch(1);
    auto* scroll = new AppScrollArea(list);
    scroll->setObjectName("suspicious_users_list");
    m_content = scroll;
  }
  m_body->addWidget(m_content);
}

QWidget* SuspiciousUsersContent::buildRow(const AdminPanelUser& user) {
  // An account without a nick gets an empty label and, further down, no click.
  const QString nick = user.nick.value_or(QString());
  // Compares an optional with a string: a missing nick is not equal to any, so such an account is
  // not taken for the member's own.
  const bool own = user.nick == m_nick;
  const bool banned = user.banned.value_or(false);
  auto* content = new QWidget;
  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(16);
  row->addWidget(new UserCircleAvatar(60, user.avatarS3), 0, Qt::AlignTop);
  auto* lines = new QVBoxLayout;
  lines->setSpacing(4);
  const QColor nickColor = banned ? kCloneBannedColor : kCloneActiveColor;
  // The colour is captured by copy, so that the style function does not depend on a local of this
  // method. It replaces the theme's colour and weight and keeps the rest of the style.
  lines->addWidget(plainTextLabel(nick, [nickColor](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.bodyMedium;
    style.weight = 700;
    style.color = nickColor;
    return style;
  }, "clone_nick"));
  const auto body = [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; };
  lines->addWidget(plainTextLabel(user.email.value_or(appTexts(this).admin_user_without_email()),
                                  body, "clone_email"));
  // Missing values read as the plain case: not validated, and 0 messages in the line below.
  lines->addWidget(plainTextLabel(user.activated.value_or(false) ? "Validated user" : "Not validated",
                                  body, "clone_validated"));
  lines->addWidget(plainTextLabel(QString::number(user.messagesCount.value_or(0)) + " messages",
                                  body, "clone_messages"));
  row->addLayout(lines, 1);
  auto* box = new SideLineBox(content, {.fill = own ? kCloneOwnTint : QColor(Qt::transparent),
                                        .line = Qt::transparent,
                                        .lineWidth = 0,
                                        .padding = QMargins(8, 8, 8, 8)});
  QWidget* tile = box;
  // The member's own row leads nowhere, as its screen is the one already open for that nick, and
  // without a nick there is nothing to open.
  if (!own && !nick.isEmpty()) {
    // The nick is copied, as the user it came from is gone by the time of a click. The tile ends
    // up inside this widget, so this outlives it.
    tile = new RoundCornersInkWell(box, [this, nick] {
      // The callback may be empty, and calling an empty std::function throws.
      if (m_openProfileScreen) m_openProfileScreen(nick);
    });
  }
  // Named last, so that the name goes to the outer widget: the clickable one if there is one, else
  // the box.
  tile->setObjectName("clone_" + nick);
  return new AppMaxWidthContainer(tile);
}

#include "moc_suspicious_users_content.cpp"
