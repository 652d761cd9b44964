/*
 * Builds one expert's page from a function that returns the expert for a given set of texts. Both
 * constructors end in the one that stores this function, and retranslate() calls it on each run,
 * so texts taken from the catalogue follow the language. What is on show hangs from m_page, which
 * is thrown away and built anew, while the outer layout made in the constructor stays.
 */
#include "quitter/usecase/live_sessions/ui/expert/expert_detail_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/url_launcher/app_url_launcher.h"
#include "common/theme/app_feature_colors.h"
#include "common/widget/app_svg.h"
#include "common/widget/block_screenshots_widget.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/material_icon.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "quitter/usecase/live_sessions/live_sessions_assets.h"
#include "quitter/usecase/live_sessions/ui/expert/expert_avatar.h"

namespace {
constexpr char32_t kExpertRegistryIcon = 0xE380;
}  // namespace

// An expert with fixed texts becomes a function that ignores its argument, so retranslate() has a
// single path for both kinds. The lambda keeps its own copy of the expert.
ExpertDetailScreen::ExpertDetailScreen(ExpertDetails expert, QWidget* parent)
    : ExpertDetailScreen([expert](const AppLocalizations&) { return expert; }, parent) {}

ExpertDetailScreen::ExpertDetailScreen(std::function<ExpertDetails(const AppLocalizations&)> expertOf,
                                       QWidget* parent)
    : LocalizedWidget(parent), m_expertOf(std::move(expertOf)) {
  setObjectName("expert_detail_screen");
  initLiveSessionsAssets();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

// Deleting m_page takes the old labels, button and scroll area with it; on the first run it is
// null and the delete does nothing. The expert is a local here, so whatever outlives the call has
// to copy what it needs.
void ExpertDetailScreen::retranslate(const AppLocalizations& texts) {
  delete m_page;
  const ExpertDetails expert = m_expertOf(texts);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(8);
  column->addWidget(new ExpertAvatar(QUrl(expert.picture), 220), 0, Qt::AlignHCenter);
  auto* name = new QLabel(expert.name + " " + expert.surname);
  name->setObjectName("expert_detail_name");
  // QLabel guesses the format by default and would render a name that looks like HTML as rich
  // text; the job title and biography are set to plain text for the same reason.
  name->setTextFormat(Qt::PlainText);
  name->setWordWrap(true);
  QFont nameFont = name->font();
  nameFont.setPixelSize(22);
  nameFont.setWeight(QFont::Bold);
  name->setFont(nameFont);
  column->addWidget(name);
  auto* jobRow = new QHBoxLayout;
  jobRow->setSpacing(8);
  AppSvg::Options iconOptions;
  iconOptions.height = 18;
  iconOptions.width = 18;
  iconOptions.colorFilter = SvgColorFilter{primaryTextAdaptive(this)};
  jobRow->addWidget(AppSvg::asset("packages/common/assets/live_sessions/cognition.svg", iconOptions));
  auto* job = new QLabel(expert.jobTitle);
  job->setObjectName("expert_detail_job_title");
  job->setTextFormat(Qt::PlainText);
  job->setWordWrap(true);
  jobRow->addWidget(job, 1);
  column->addLayout(jobRow);
  if (expert.registryPage) {
    auto* registryRow = new QHBoxLayout;
    registryRow->setSpacing(4);
    registryRow->addWidget(new MaterialIcon(kExpertRegistryIcon, 20, primaryTextAdaptive(this)));
    const QString page = expert.registryPage->toString();
    // The tap comes long after this call has returned, so the lambda holds the address as its own
    // string rather than a reference to the local expert.
    auto* link = new AppTextButton(texts.expert_detail_professional_profile_link(), [page] {
      runDetached(AppUrlLauncher().openExternalApplication(page), "Opening the expert's registry page");
    });
    link->setObjectName("expert_detail_registry_link");
    registryRow->addWidget(link);
    registryRow->addStretch(1);
    column->addLayout(registryRow);
  }
  column->addSpacing(16);
  auto* bio = new QLabel(expert.biography);
  bio->setObjectName("expert_detail_bio");
  bio->setTextFormat(Qt::PlainText);
  bio->setWordWrap(true);
  column->addWidget(bio);
  column->addStretch(1);
  auto* scroll = new AppScrollArea;
  scroll->setContent(new AppMaxWidthContainer(content));
  AppScaffold::Options options;
  options.title = expert.name + " " + expert.surname;
  options.body = scroll;
  m_page = new BlockScreenshotsWidget(new AppScaffold(std::move(options)), true);
  layout()->addWidget(m_page);
}

#include "moc_expert_detail_screen.cpp"
