#pragma once

#include <QWidget>
#include <memory>

class NoScreenshot;

// Shows its child with screenshots off (or explicitly on) while it lives; chat administrators
// keep whatever the platform does. Screens stack, so blocking screens are counted: when one
// goes, screenshots come back only if no blocking screen is left, otherwise they stay off for
// the one beneath.
class BlockScreenshotsWidget : public QWidget {
  Q_OBJECT
 public:
  BlockScreenshotsWidget(QWidget* child, bool blockScreenshots, QWidget* parent = nullptr);
  ~BlockScreenshotsWidget() override;

  // Blocking widgets alive now (chat administrators' do not count).
  static int activeBlockers();

 private:
  // The count of blocking widgets and the service used when none is registered; kept in the
  // registry, and held by each widget so that it uncounts where it counted.
  struct Blockers;
  static std::shared_ptr<Blockers> blockers();
  static bool signedInIsChatAdmin();

  std::shared_ptr<Blockers> m_blockers;
  std::shared_ptr<NoScreenshot> m_service;
  bool m_counted = false;
};
