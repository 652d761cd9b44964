#pragma once

#include <QWidget>

// Empties the app's in-memory caches for developers: the other members' public profiles.
class DebugCachesScreen : public QWidget {
  Q_OBJECT
 public:
  explicit DebugCachesScreen(QWidget* parent = nullptr);
};
