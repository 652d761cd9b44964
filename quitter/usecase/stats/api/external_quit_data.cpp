#include "quitter/usecase/stats/api/external_quit_data.h"

namespace {
constexpr QLatin1StringView kExternalNickArgument("profileNick");
constexpr QLatin1StringView kExternalQuitterArgument("profileQuitter");
}  // namespace

QVariantMap ExternalQuitData::toArguments() const {
  // Held in an optional: a QVariant can only hand out what it can default-construct.
  return {{kExternalNickArgument, nick},
          {kExternalQuitterArgument, QVariant::fromValue(std::optional<Quitter>(quitter))}};
}

std::optional<ExternalQuitData> ExternalQuitData::fromArguments(const QVariantMap& arguments) {
  const QString nick = arguments.value(kExternalNickArgument).toString();
  const QVariant quitter = arguments.value(kExternalQuitterArgument);
  if (nick.isEmpty() || quitter.metaType() != QMetaType::fromType<std::optional<Quitter>>()) {
    return std::nullopt;
  }
  const auto held = quitter.value<std::optional<Quitter>>();
  if (!held) return std::nullopt;
  return ExternalQuitData{nick, *held};
}
