/*
 * Offers one button that empties the cache of public user profiles and then confirms it with a
 * toast.
 */
#include "quitter/usecase/debug/debug_caches_screen.h"

#include <QPointer>
#include <QVBoxLayout>

#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/debug/debug_page.h"
#include "quitter/widgets/show_toast.h"

DebugCachesScreen::DebugCachesScreen(QWidget* parent) : QWidget(parent) {
  QVBoxLayout* column = nullptr;
  QWidget* body = debugScrollingColumn(column);
  column->setContentsMargins(0, 16, 0, 0);
  column->addWidget(debugButton("Clear public user profile cache", [this] {
    getIt<PublicUsersProfileCache>()->clear();
    // showToast() gives a task, which runs detached because a press handler can't wait for it; the
    // text names a failure.
    runDetached(showToast(this, "Public user profile cache cleared"), "The toast failed");
  }));
  placeDebugPage(this, "Caches", body);
}

#include "moc_debug_caches_screen.cpp"
