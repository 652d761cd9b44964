#include "quitter/usecase/course/ui/course_pill_toggle.h"

#include "common/generated/app_localizations.h"
#include "common/widget/app_snackbar.h"
#include "common/widget/app_texts.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/course/course_progress_notifier.h"
#include "quitter/usecase/course/course_tracker.h"

void CoursePillToggle::toggle(QWidget* context, int moduleIndex, int pillIndex) {
  const std::shared_ptr<CourseProgressNotifier> notifier = getIt<CourseProgressNotifier>();
  const std::shared_ptr<CourseTracker> tracker = getIt<CourseTracker>();
  const AppLocalizations& texts = appTexts(context);
  if (notifier->isCompleted(moduleIndex, pillIndex)) {
    tracker->trackPillManuallyMarkedAsUnread(moduleIndex, pillIndex);
    runDetached(notifier->markUncompleted(moduleIndex, pillIndex), QStringLiteral("course unread"));
    AppSnackBar(context).show(texts.course_pill_marked_as_unread_toast());
  } else {
    tracker->trackPillManuallyMarkedAsRead(moduleIndex, pillIndex);
    runDetached(notifier->markCompleted(moduleIndex, pillIndex), QStringLiteral("course read"));
    AppSnackBar(context).show(texts.course_pill_marked_as_read_toast());
  }
}
