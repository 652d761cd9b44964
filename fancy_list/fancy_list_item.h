#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QWidget;

// A row of a FancyList: its identity (rows with equal ids are the same row), the group it
// belongs to (the chat's author), and how its widget is made.
struct FancyListItem {
  QVariant id;
  std::optional<QString> groupId;
  std::function<QWidget*()> build;

  bool operator==(const FancyListItem& other) const { return id == other.id; }
};
