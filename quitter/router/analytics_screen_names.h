#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <utility>

class QWidget;

// The screens that analytics knows by name: screen class → (screen class, screen name). The
// screen name is the class name without "Screen", except "AchievementDetail" and
// "BuddyRequests". Screens are told apart by their Qt class name (every screen class declares
// Q_OBJECT), without any namespace.
class AnalyticsScreenNames {
 public:
  using Names = std::pair<QString, QString>;

  static const QHash<QString, Names>& table();
  // The names of a screen class, none for a class that is not in the table.
  static std::optional<Names> forClass(const QString& className);
  static std::optional<Names> forScreen(const QWidget* screen);
};
