#pragma once

#include <QWidget>
#include <functional>

#include "common/infrastructure/sessions/model/active_session.h"

// One signed-in device of the account: its badges (this device, new), name and platform icon,
// where it was used, when it was last used (other devices only), and a sign-out button.
class DeviceCard : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kMaxWidth = 800;

  DeviceCard(const ActiveSession& session, std::function<void()> onLogout,
             QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
