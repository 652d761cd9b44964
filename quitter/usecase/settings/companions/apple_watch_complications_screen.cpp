/*
 * Builds a page with a single card: a watch face with sample figures and a button that opens the
 * complications guide in a web view. The column with the card goes through helpPageBody into the
 * scaffold, which fills the screen.
 */
#include "quitter/usecase/settings/companions/apple_watch_complications_screen.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/webview/webview_screen.h"
#include "platform/detached_task.h"
#include "quitter/usecase/settings/companions/help_page_body.h"
#include "quitter/usecase/settings/companions/ios_feature_card.h"
#include "quitter/usecase/settings/companions/stat_sample.h"
#include "quitter/usecase/settings/companions/watch_face_preview.h"

AppleWatchComplicationsScreen::AppleWatchComplicationsScreen(QWidget* parent) : QWidget(parent) {
  const AppLocalizations& texts = appTexts(this);
  const QString buttonText = texts.settings_ios_how_to_add_complications();
  auto* column = new QWidget;
  auto* cards = new QVBoxLayout(column);
  cards->setContentsMargins(0, 0, 0, 0);
  cards->setSpacing(0);
  cards->addWidget(new IosFeatureCard(
      texts.settings_apple_watch_complications(),
      texts.settings_apple_watch_complications_description(),
      new WatchFacePreview(StatSamples::money(), texts.main_days_without_smoking_lowercase()),
      buttonText, [this, buttonText] {
        // The tap handler is a plain function and cannot await the navigation, so the task is
        // handed to runDetached.
        runDetached(
            AppNavigator(this).push(new WebViewScreen(kComplicationsHelpUrl, buttonText)),
            "Opening the complications guide");
      }));

  AppScaffold::Options options;
  options.title = texts.settings_apple_watch_complications();
  options.body = helpPageBody(column);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppScaffold(options));
}

#include "moc_apple_watch_complications_screen.cpp"
