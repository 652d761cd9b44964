/*
 * Shows a given public profile as a column of labels, with muted placeholder texts where the
 * location or bio is absent. The profile is read once, in the constructor, so a changed profile
 * needs a new widget. The quit date does not come from the profile but from the current quitter on
 * this device.
 */
#include "quitter/usecase/profile/ui/my_profile/my_profile_public_data.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/utils/human_readable_time_formatter.h"
#include "common/widget/button/app_text_button.h"
#include "quitter/data/current_quitter.h"

namespace {

ThemedTextLabel* publicDataText(const QString& text, const char* name,
                                ThemedTextLabel::StyleOf style) {
  auto* label = new ThemedTextLabel(text, std::move(style));
  label->setObjectName(name);
  // Nick, location and bio are typed by users. Plain text keeps QLabel from reading them as rich
  // text, so "<b>" appears as typed.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

AppTextStyle publicDataBody(const QWidget* widget) {
  return AppThemeData::of(widget).textTheme.bodyMedium;
}

// Absent, empty and whitespace-only texts all count as missing. Trimming serves only this test: "
// Utrecht " is later shown with its spaces.
bool publicDataMissing(const std::optional<QString>& text) {
  return !text || text->trimmed().isEmpty();
}

}  // namespace

MyProfilePublicData::MyProfilePublicData(const PublicUserProfile& profile,
                                         const AppLocalizations& texts,
                                         std::function<void()> onEdit, QWidget* parent)
    : QWidget(parent) {
  setObjectName("my_profile_public_data");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(publicDataText(profile.nick, "my_profile_nick", [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.titleMedium;
  }));
  column->addSpacing(8);
  const bool noLocation = publicDataMissing(profile.location);
  const bool noBio = publicDataMissing(profile.bio);
  // The object name is the same in both cases, so the label can be found whether it shows the
  // value or the placeholder. The value is dereferenced only in the branch where it is known to
  // exist.
  column->addWidget(noLocation ? publicDataText(texts.my_profile_no_location(), "my_profile_location",
                                                bodyMediumSecondaryTextStyle)
                               : publicDataText(*profile.location, "my_profile_location",
                                                publicDataBody));
  column->addSpacing(8);
  column->addWidget(noBio ? publicDataText(texts.my_profile_no_bio(), "my_profile_bio",
                                           bodyMediumSecondaryTextStyle)
                          : publicDataText(*profile.bio, "my_profile_bio", publicDataBody));
  // One button serves both fields, even when both are missing. It is the only user of the
  // callback, which is why that can be moved.
  if (noLocation || noBio) {
    auto* edit = new AppTextButton(texts.preferences_edit_profile(), std::move(onEdit), 0);
    edit->setObjectName("my_profile_public_edit");
    column->addWidget(edit, 0, Qt::AlignLeading);
  }
  column->addSpacing(16);
  // Without a quitter the line is left out and only the spacing remains.
  if (const std::optional<Quitter>& quitter = currentQuitter()) {
    // Converted to local time first, because the calendar day depends on the zone: 23:30 UTC on 31
    // May is already 1 June at UTC+2.
    const QString date =
        HumanReadableTimeFormatter().formatSkeleton(quitter->quitDate().toLocalTime(), u"yMMMMd");
    column->addWidget(publicDataText(texts.my_profile_quit_date(date), "my_profile_quit_date",
                                     publicDataBody));
  }
  column->addSpacing(16);
}

#include "moc_my_profile_public_data.cpp"
