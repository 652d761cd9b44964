/*
 * Chooses the app-bar bottom for a nick: the registered factory's widget if there is one,
 * otherwise a centred label.
 */
#include "quitter/usecase/profile/api/external_sections_appbar_bottom_factory.h"

#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "platform/service_registry.h"

QWidget* ExternalSectionsAppbarBottomFactory::bottomFor(const QString& nick) {
  auto& registry = ServiceRegistry::instance();
  if (registry.isRegistered<ExternalSectionsAppbarBottomFactory>()) {
    if (QWidget* bottom =
            registry.get<ExternalSectionsAppbarBottomFactory>()->createExternalSectionsAppbarBottom(nick)) {
      return bottom;
    }
  }
  auto* label = new ThemedTextLabel(
      nick, [](const QWidget* w) { return AppThemeData::of(w).textTheme.titleSmall; });
  label->setObjectName("external_sections_nick");
  // A Qt label detects rich text by itself; with the plain format, a nick that holds markup is
  // shown literally.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  return label;
}
