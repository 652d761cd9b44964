#pragma once

#include "platform/preference_store.h"

// The preference store that the companions (widgets, watch) read: a database in the app-group
// folder, with the same typed API as the app's own store.
class AppGroupStore : public PreferenceStore {
  Q_OBJECT
 public:
  explicit AppGroupStore(QObject* parent = nullptr);
  explicit AppGroupStore(const QString& groupFolder, QObject* parent = nullptr);

  static QString databasePathIn(const QString& groupFolder);
};
