/*
 * Lays out a member's small picture and nick as one centred row for use beneath an app bar. The
 * contents are read from the profile once, at construction, so a changed profile needs a new
 * widget.
 */
#include "quitter/usecase/profile/ui/public_profile/external_sections_appbar_bottom.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "quitter/usecase/profile/api/avatar_url_generator.h"
#include "quitter/widgets/avatar_circle.h"

ExternalSectionsAppbarBottom::ExternalSectionsAppbarBottom(const PublicUserProfile& profile,
                                                           QWidget* parent)
    : QWidget(parent) {
  setObjectName("external_sections_appbar_bottom");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* bar = new QWidget;
  bar->setFixedHeight(40);
  auto* row = new QHBoxLayout(bar);
  // The 70 pixels at either side stay clear, and the equal stretches centre picture and nick in
  // what is left between them.
  row->setContentsMargins(70, 0, 70, 0);
  row->setSpacing(0);
  row->addStretch(1);
  auto* avatar = new AvatarCircle(12);
  avatar->setObjectName("external_sections_avatar");
  // Without a picture no address is set, and the circle keeps its own default look.
  if (profile.avatar) avatar->setNetworkPicture(AvatarUrlGenerator().smallSizeUrl(profile.avatar));
  row->addWidget(avatar, 0, Qt::AlignVCenter);
  row->addSpacing(16);
  auto* nick = new ThemedTextLabel(profile.nick, [](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.bodyLarge;
    style.size = 16;
    style.weight = 500;
    return style;
  });
  nick->setObjectName("external_sections_nick");
  // The nick is a member's own text, so any markup in it is shown as typed.
  nick->setTextFormat(Qt::PlainText);
  row->addWidget(nick, 0, Qt::AlignVCenter);
  row->addStretch(1);
  column->addWidget(bar);
  column->addSpacing(16);
}

#include "moc_external_sections_appbar_bottom.cpp"
