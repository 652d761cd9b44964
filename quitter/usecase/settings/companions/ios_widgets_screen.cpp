/*
 * Builds a page of two cards, one for home-screen widgets and one for lock-screen widgets, whose
 * buttons open the same help page. The home-screen preview shows one list of samples twice: as a
 * strip of small widgets that scrolls sideways and as one larger widget below. Both cards go into
 * a column that helpPageBody wraps and the scaffold shows.
 */
#include "quitter/usecase/settings/companions/ios_widgets_screen.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/phone_scrolling.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/webview/webview_screen.h"
#include "platform/detached_task.h"
#include "quitter/usecase/settings/companions/help_page_body.h"
#include "quitter/usecase/settings/companions/ios_feature_card.h"
#include "quitter/usecase/settings/companions/lock_screen_preview.h"
#include "quitter/usecase/settings/companions/regular_stats_preview_widget.h"
#include "quitter/usecase/settings/companions/small_stat_preview_widget.h"

namespace {

QWidget* homeScreenWidgetsPreview(const AppLocalizations& texts) {
  // One list feeds the small widgets and the large one, so both show the same figures.
  const QList<StatSample> samples = StatSamples::four(texts, QStringLiteral("536"));
  auto* smalls = new QWidget;
  auto* row = new QHBoxLayout(smalls);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  for (const StatSample& sample : samples) row->addWidget(new SmallStatPreviewWidget(sample));
  // The small widgets scroll sideways when the page is narrower than the four of them.
  auto* strip = new QScrollArea;
  strip->setFrameShape(QFrame::NoFrame);
  // The row must be filled by now: the scroll area takes ownership and gives it the size its
  // layout asks for. As the area is not set to resize its widget, the row keeps that width and
  // scrolls when the strip is narrower.
  strip->setWidget(smalls);
  strip->viewport()->setAutoFillBackground(false);
  // Has to follow setWidget, which turns this property on; set earlier, it would be undone and the
  // row would paint a background over the card.
  smalls->setAutoFillBackground(false);
  // Read once from the finished row, so widgets added later would not make the strip taller.
  strip->setFixedHeight(smalls->sizeHint().height());
  strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PhoneScrolling::install(strip);

  auto* preview = new QWidget;
  auto* column = new QVBoxLayout(preview);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  column->addWidget(strip);
  // Centred at its own width, while the strip above takes the full width of the card.
  column->addWidget(new RegularStatsPreviewWidget(samples), 0, Qt::AlignHCenter);
  return preview;
}

}  // namespace

IosWidgetsScreen::IosWidgetsScreen(QWidget* parent) : QWidget(parent) {
  const AppLocalizations& texts = appTexts(this);
  const QString buttonText = texts.settings_ios_how_to_add_widgets();
  // Each card gets a copy of this handler. The text is captured by value since it must outlive the
  // constructor, and the navigator is created from this screen at each tap.
  auto openHelp = [this, buttonText] {
    runDetached(AppNavigator(this).push(new WebViewScreen(kWidgetsHelpUrl, buttonText)),
                "Opening the widgets help");
  };
  auto* column = new QWidget;
  auto* cards = new QVBoxLayout(column);
  cards->setContentsMargins(0, 0, 0, 0);
  cards->setSpacing(0);
  cards->addWidget(new IosFeatureCard(texts.settings_ios_home_screen_widgets(),
                                      texts.settings_ios_home_screen_widgets_description(),
                                      homeScreenWidgetsPreview(texts), buttonText, openHelp));
  cards->addWidget(new IosFeatureCard(texts.settings_ios_lock_screen_widgets(),
                                      texts.settings_ios_lock_screen_widgets_description(),
                                      new LockScreenPreview(StatSamples::money()), buttonText,
                                      openHelp));

  AppScaffold::Options options;
  options.title = texts.settings_widgets();
  options.body = helpPageBody(column);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppScaffold(options));
}

#include "moc_ios_widgets_screen.cpp"
