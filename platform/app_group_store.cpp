#include "platform/app_group_store.h"

#include "platform/app_paths.h"

AppGroupStore::AppGroupStore(QObject* parent) : AppGroupStore(AppPaths::appGroup(), parent) {}

AppGroupStore::AppGroupStore(const QString& groupFolder, QObject* parent)
    : PreferenceStore(databasePathIn(groupFolder), parent) {}

QString AppGroupStore::databasePathIn(const QString& groupFolder) {
  return groupFolder + "/group.sqlite";
}

#include "moc_app_group_store.cpp"
