#pragma once

#include <QString>
#include <optional>

class QWidget;

// The account menu of the my-profile screen: see the photo (only with one), edit the profile,
// the account details, log out. Entries are told apart by their texts.
class MyProfileMenuManager {
 public:
  // The account's picture file, if it has one.
  explicit MyProfileMenuManager(std::optional<QString> avatar);

  // The menu's button.
  QWidget* buildAppBarActions() const;
  // The entries' texts, in order.
  QStringList entries(QWidget* context) const;
  void handleAppBarClick(QWidget* context, const QString& text) const;

 private:
  std::optional<QString> m_avatar;
};
