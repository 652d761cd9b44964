/*
 * Builds a clickable block that shows the number of waiting requests over their avatars, with a
 * divider below. Its content is fixed in the constructor and it listens to no data, so a changed
 * list needs a new row. A left tap pushes a new BuddiesRequestsScreen, which reads the requests
 * for itself.
 */
#include "quitter/usecase/buddies/ui/buddies_requests_row.h"

#include <QMouseEvent>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/layout/app_divider.h"
#include "common/widget/stacked_avatars.h"
#include "platform/detached_task.h"
#include "quitter/usecase/buddies/ui/buddies_requests_screen.h"

BuddiesRequestsRow::BuddiesRequestsRow(const QList<BuddiesInvitation>& requests,
                                       const AppLocalizations& texts, QWidget* parent)
    : QWidget(parent) {
  setObjectName("buddies_requests_row");
  setCursor(Qt::PointingHandCursor);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(8);
  auto* count = new ThemedTextLabel(texts.buddies_requests(static_cast<int>(requests.size())),
                                    [](const QWidget* w) { return AppThemeData::of(w).textTheme.titleSmall; });
  count->setObjectName("buddies_requests_count");
  column->addWidget(count);
  // A request without a picture still adds an empty entry, so the stack gets one entry per
  // request.
  QList<std::optional<QString>> avatars;
  for (const BuddiesInvitation& request : requests) avatars << request.otherAvatar;
  column->addWidget(new StackedAvatars(avatars, 12), 0, Qt::AlignLeading);
  layout->addWidget(content);
  layout->addWidget(new AppDivider(true));
}

void BuddiesRequestsRow::mouseReleaseEvent(QMouseEvent* event) {
  // Qt sends the release to the widget that took the press, so the pointer may have left the row
  // by then. Sliding off before letting go cancels the tap.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  runDetached(AppNavigator(this).push(new BuddiesRequestsScreen), "buddies requests");
}

#include "moc_buddies_requests_row.cpp"
