#include "watch_extension/app/watch_options.h"

std::optional<WatchOptions> WatchOptions::parse(const QStringList& arguments, QString* error) {
  WatchOptions options;
  for (qsizetype index = 1; index < arguments.size(); ++index) {
    const QString& argument = arguments.at(index);
    QString* target = nullptr;
    if (argument == "--screenshot") target = &options.screenshot;
    if (argument == "--complications") target = &options.complications;
    if (!target) {
      *error = QStringLiteral("unknown argument %1 (--screenshot FILE, --complications DIR)")
                   .arg(argument);
      return std::nullopt;
    }
    if (index + 1 >= arguments.size() || arguments.at(index + 1).isEmpty()) {
      *error = QStringLiteral("%1 needs a value").arg(argument);
      return std::nullopt;
    }
    *target = arguments.at(++index);
  }
  return options;
}
