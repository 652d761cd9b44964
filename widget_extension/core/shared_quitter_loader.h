#pragma once

#include <QString>
#include <optional>

#include "widget_extension/core/quitter.h"

namespace QuitFigures {

// The quit data the phone publishes in the app group ("group.com.orviksoftware.Velmora", key
// "flutter.quitter"), read from the file at every call: a record published since the last
// call is seen, and a store that did not exist yet is found once it does.
class SharedQuitterLoader {
 public:
  static constexpr const char* kSuiteName = "group.com.orviksoftware.Velmora";
  static constexpr const char* kKey = "flutter.quitter";

  // The app group of this home (AppPaths::appGroup()).
  SharedQuitterLoader();
  explicit SharedQuitterLoader(QString groupFolder);

  // None when there is no store, no text or an empty one, or a text that is not a record;
  // nothing is reported.
  std::optional<Quitter> load() const;

 private:
  QString m_groupFolder;
};

// The record of this home's app group, as every timeline request reads it.
std::optional<Quitter> loadSharedQuitter();

}  // namespace QuitFigures
