/*
 * Shows the selected room's flag as a button of 48 by 48 and calls the given callback on a click.
 * The flag is a child widget, refreshed by follow() once at construction and again whenever
 * SelectedLanguageDatabase reports a change.
 */
#include "quitter/usecase/community/ui/community_language_flag_icon.h"

#include <QHBoxLayout>

#include "common/widget/layout/opacity_fader.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/language_database.h"
#include "quitter/usecase/community/api/selected_language_database.h"
#include "quitter/usecase/community/ui/flag.h"

namespace {
constexpr int kFlagFadeInMs = 200;
}  // namespace

// The English flag stands in until follow() finds a selected room; with none selected it stays.
CommunityLanguageFlagIcon::CommunityLanguageFlagIcon(std::function<void()> onTapped, QWidget* parent)
    : QAbstractButton(parent), m_flag(new Flag(LanguageDatabase::findLanguage("en"), 24)) {
  setObjectName("community_language_flag");
  setCursor(Qt::PointingHandCursor);
  setFixedSize(48, 48);
  // Clicks pass through the flag to the button beneath it.
  m_flag->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_flag, 0, Qt::AlignCenter);
  connect(this, &QAbstractButton::clicked, this, [onTapped = std::move(onTapped)] { onTapped(); });
  connect(getIt<SelectedLanguageDatabase>().get(), &SelectedLanguageDatabase::changed, this,
          &CommunityLanguageFlagIcon::follow);
  follow();
  OpacityFader::fadeInFromTransparent(m_flag, kFlagFadeInMs);
}

// The accessible name comes from the flag and not from the database, so it matches what is shown
// even with no room selected.
void CommunityLanguageFlagIcon::follow() {
  const std::shared_ptr<SelectedLanguageDatabase> rooms = getIt<SelectedLanguageDatabase>();
  if (rooms->hasSelectedLanguage()) m_flag->setLanguage(rooms->selectedLanguage());
  setAccessibleName(m_flag->language().name);
}

// QAbstractButton leaves paintEvent pure virtual, so it needs a body; the flag child does the
// drawing.
void CommunityLanguageFlagIcon::paintEvent(QPaintEvent*) {}

#include "moc_community_language_flag_icon.cpp"
