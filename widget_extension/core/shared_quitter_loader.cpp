/*
 * Reads the published record's text from the app group's database and hands it to the strict JSON
 * decoder, keeping nothing between calls.
 */
#include "widget_extension/core/shared_quitter_loader.h"

#include "platform/app_group_store.h"
#include "platform/app_paths.h"
#include "platform/preference_file_reader.h"
#include "widget_extension/core/quitter_json.h"

namespace QuitFigures {

SharedQuitterLoader::SharedQuitterLoader() : SharedQuitterLoader(AppPaths::appGroup()) {}

SharedQuitterLoader::SharedQuitterLoader(QString groupFolder)
    : m_groupFolder(std::move(groupFolder)) {}

std::optional<Quitter> SharedQuitterLoader::load() const {
  // The path is worked out on each call, so one loader can outlive a store being created or
  // changed.
  const std::optional<QString> text =
      PreferenceFileReader::readString(AppGroupStore::databasePathIn(m_groupFolder), kKey);
  if (!text || text->isEmpty()) return std::nullopt;
  return QuitterJson::decode(text->toUtf8());
}

std::optional<Quitter> loadSharedQuitter() { return SharedQuitterLoader().load(); }

}  // namespace QuitFigures
