#pragma once

#include "common/widget/scaffold/scaffold_services.h"

// What the screen frame asks of the app shell: the signed-in nick (the credentials store's), the
// privileged roles from the build's nick lists, and the screens it opens.
class AppScaffoldServices : public ScaffoldServices {
  Q_OBJECT
 public:
  using ScaffoldServices::ScaffoldServices;

  std::optional<QString> signedInNick() const override;
  bool shouldShowDebugScreen(const QString& nick) const override;
  bool isChatAdmin(const QString& nick) const override;
  QWidget* createDebugDrawer() const override;
  QWidget* createLoginLandingScreen() const override;
};
