#include "common/widget/block_screenshots_widget.h"

#include <QVBoxLayout>

#include "common/widget/scaffold/scaffold_services.h"
#include "platform/detached_task.h"
#include "platform/no_screenshot.h"
#include "platform/service_registry.h"

namespace {
int g_activeBlockers = 0;

std::shared_ptr<NoScreenshot> screenshotService() {
  if (ServiceRegistry::instance().isRegistered<NoScreenshot>()) return getIt<NoScreenshot>();
  static const auto fallback = std::make_shared<NoScreenshot>();
  return fallback;
}
}  // namespace

int BlockScreenshotsWidget::activeBlockers() { return g_activeBlockers; }

bool BlockScreenshotsWidget::signedInIsChatAdmin() {
  const auto services = ScaffoldServices::registered();
  if (!services) return false;
  const auto nick = services->signedInNick();
  return nick && services->isChatAdmin(*nick);
}

BlockScreenshotsWidget::BlockScreenshotsWidget(QWidget* child, bool blockScreenshots,
                                               QWidget* parent)
    : QWidget(parent), m_service(screenshotService()) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
  if (signedInIsChatAdmin()) return;
  if (blockScreenshots) {
    m_counted = true;
    ++g_activeBlockers;
    runDetached(m_service->screenshotOff(), "Switching screenshots off");
  } else {
    runDetached(m_service->screenshotOn(), "Switching screenshots on");
  }
}

BlockScreenshotsWidget::~BlockScreenshotsWidget() {
  if (m_counted) --g_activeBlockers;
  if (signedInIsChatAdmin()) return;
  if (g_activeBlockers > 0) {
    runDetached(m_service->screenshotOff(), "Keeping screenshots off");
  } else {
    runDetached(m_service->screenshotOn(), "Switching screenshots on");
  }
}
