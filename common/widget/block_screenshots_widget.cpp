#include "common/widget/block_screenshots_widget.h"

#include <QVBoxLayout>

#include "common/widget/scaffold/scaffold_services.h"
#include "platform/detached_task.h"
#include "platform/no_screenshot.h"
#include "platform/service_registry.h"

struct BlockScreenshotsWidget::Blockers {
  int active = 0;
  std::shared_ptr<NoScreenshot> fallback = std::make_shared<NoScreenshot>();
};

std::shared_ptr<BlockScreenshotsWidget::Blockers> BlockScreenshotsWidget::blockers() {
  return ServiceRegistry::instance().getOrRegister<Blockers>();
}

int BlockScreenshotsWidget::activeBlockers() { return blockers()->active; }

bool BlockScreenshotsWidget::signedInIsChatAdmin() {
  const auto services = ScaffoldServices::registered();
  if (!services) return false;
  const auto nick = services->signedInNick();
  return nick && services->isChatAdmin(*nick);
}

BlockScreenshotsWidget::BlockScreenshotsWidget(QWidget* child, bool blockScreenshots,
                                               QWidget* parent)
    : QWidget(parent),
      m_blockers(blockers()),
      m_service(ServiceRegistry::instance().isRegistered<NoScreenshot>() ? getIt<NoScreenshot>()
                                                                        : m_blockers->fallback) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
  if (signedInIsChatAdmin()) return;
  if (blockScreenshots) {
    m_counted = true;
    ++m_blockers->active;
    runDetached(m_service->screenshotOff(), "Switching screenshots off");
  } else {
    runDetached(m_service->screenshotOn(), "Switching screenshots on");
  }
}

BlockScreenshotsWidget::~BlockScreenshotsWidget() {
  if (m_counted) --m_blockers->active;
  if (signedInIsChatAdmin()) return;
  if (m_blockers->active > 0) {
    runDetached(m_service->screenshotOff(), "Keeping screenshots off");
  } else {
    runDetached(m_service->screenshotOn(), "Switching screenshots on");
  }
}

#include "moc_block_screenshots_widget.cpp"
