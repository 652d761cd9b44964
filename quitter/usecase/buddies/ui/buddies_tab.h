#pragma once

#include <QWidget>
#include <optional>

// The community screen's buddies tab: the signed-in form or the call to sign in, following the
// account.
class BuddiesTab : public QWidget {
  Q_OBJECT
 public:
  explicit BuddiesTab(QWidget* parent = nullptr);

  QWidget* current() const { return m_current; }

 private:
  void follow();

  QWidget* m_current = nullptr;
  std::optional<bool> m_signedIn;
};
