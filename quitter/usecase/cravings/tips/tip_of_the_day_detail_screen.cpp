/*
 * Shows one tip as a scrollable page and turns a share request into a picture and a text. The
 * public handlers only choose a network and a flow; startShare detaches the coroutine, and
 * shareTip does the work. It first awaits generateSharedWidget for a function that can build the
 * picture's widget, then makes the text and hands both to WidgetSharer. The screen may be closed
 * during those waits, so what is needed afterwards is copied beforehand or reached through a
 * guarded pointer.
 */
#include "quitter/usecase/cravings/tips/tip_of_the_day_detail_screen.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/disk/disk_space_checker.h"
#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/detail_countdown/completed_countdown_widget.h"
#include "common/widget/dialogs/disk_space_check.h"
#include "common/widget/layout/landscape_only_padding.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_transparent_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/share/share_assets.h"
#include "quitter/share/velmora_logo_shared_image_widget_over_white.h"
#include "quitter/share/widget_sharer.h"
#include "quitter/usecase/cravings/cravings_scroll_area.h"
#include "quitter/usecase/cravings/cravings_tap_target.h"
#include "quitter/usecase/cravings/tips/shared_tip_of_the_day_widget.h"
#include "quitter/usecase/share_texts/social_media_share_text_generator.h"
#include "quitter/widgets/share_icon.h"

namespace {

// The callback takes the style from the theme of the widget passed in and changes only the size:
// 18 for the group title, 16 for the tip. It captures the size by value because it may run after
// this call has returned.
ThemedTextLabel* tipDetailText(const QString& text, double size, const QString& name) {
  auto* label = new ThemedTextLabel(text, [size](const QWidget* widget) {
    AppTextStyle style = AppThemeData::of(widget).textTheme.bodyLarge;
    style.size = size;
    return style;
  });
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  label->setContentsMargins(48, 0, 48, 0);
  return label;
}

}  // namespace

TipOfTheDayDetailScreen::TipOfTheDayDetailScreen(const TipOfTheDay& tip, QWidget* parent)
    : QWidget(parent), m_tip(tip) {
  const AppLocalizations& texts = appTexts(this);
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 56, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(new LandscapeOnlyPadding(16));
  AppSvg::Options picture;
  picture.width = 200;
  picture.height = 200;
  picture.semanticsLabel = tip.tip.text;
  auto* illustration = AppSvg::asset(tip.tip.illustrationPath(), picture);
  illustration->setObjectName("tip_of_the_day_illustration");
  illustration->setFixedSize(200, 200);
  layout->addWidget(illustration, 0, Qt::AlignHCenter);
  layout->addWidget(new LandscapeOnlyPadding(16));
  layout->addSpacing(32);
  layout->addWidget(tipDetailText(tip.tip.groupTitle, 18, "tip_of_the_day_group"));
  layout->addSpacing(8);
  layout->addWidget(tipDetailText(tip.tip.text, 16, "tip_of_the_day_text"));
  layout->addSpacing(24);
  // The callbacks hold a bare this, so they may run only while the screen exists. The long press
  // is the one that leads to the preview; the share button in the bar below calls the same onShare
  // as the first.
  ShareCallbacks share;
  share.onShare = [this] { onShare(); };
  share.onShareLongPress = [this] { onShareLongTap(); };
  share.onShareOnTikTok = [this] { onShareOnTikTok(); };
  share.onShareOnFacebook = [this] { onShareOnFacebook(); };
  share.onShareOnInstagram = [this] { onShareOnInstagram(); };
  share.onShareOnX = [this] { onShareOnX(); };
  layout->addWidget(new CompletedCountdownWidget(texts.share_tip_of_the_day_title(),
                                                 texts.share_goal_title_health(), share));
  layout->addWidget(new SafeBottomBox);
  layout->addStretch();

  auto* shareAction = new CravingsTapTarget(shareIcon(), [this] { onShare(); });
  shareAction->setObjectName("tip_of_the_day_share");
  shareAction->setToolTip(texts.global_share());
  shareAction->setAccessibleName(texts.global_share());
  AppTransparentScaffold::Options options;
  options.body = cravingsScrollArea(column);
  options.actions = {shareAction};
  // Without margins the scaffold fills the screen, and the layout makes it a child that is deleted
  // with the screen.
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppTransparentScaffold(options));
}

void TipOfTheDayDetailScreen::onShare() { startShare(SocialNetwork::generic, ShareFlow::sheet); }

void TipOfTheDayDetailScreen::onShareLongTap() {
  startShare(SocialNetwork::generic, ShareFlow::preview);
}

void TipOfTheDayDetailScreen::onShareOnTikTok() {
  startShare(SocialNetwork::tiktok, ShareFlow::network);
}

void TipOfTheDayDetailScreen::onShareOnFacebook() {
  startShare(SocialNetwork::facebook, ShareFlow::network);
}

void TipOfTheDayDetailScreen::onShareOnInstagram() {
  startShare(SocialNetwork::instagram, ShareFlow::network);
}

void TipOfTheDayDetailScreen::onShareOnX() { startShare(SocialNetwork::x, ShareFlow::network); }

// Ends with InsufficientDiskSpace when the check fails; the logo is not prepared then and no
// function comes back.
QCoro::Task<std::function<std::unique_ptr<QWidget>()>>
TipOfTheDayDetailScreen::generateSharedWidget() {
  // Read before waiting: the screen may be closed meanwhile.
  const Tip tip = m_tip.tip;
  const Qt::LayoutDirection direction = layoutDirection();
  co_await checkDiskSpaceOrShowError(this);
  initShareAssets();
  co_await VelmoraLogoSharedImageWidgetOverWhite::init();
  // The returned function owns copies of the tip and the direction and never touches the screen,
  // so it can still build the widget after the screen is gone. Each call makes a new widget that
  // belongs to the caller.
  co_return [tip, direction]() -> std::unique_ptr<QWidget> {
    return std::make_unique<SharedTipOfTheDayWidget>(tip.illustrationPath(), tip.groupTitle,
                                                     tip.text, direction);
  };
}

// Does not wait for the share to finish; an error that shareTip lets through goes to the detached
// task together with this message.
void TipOfTheDayDetailScreen::startShare(SocialNetwork network, ShareFlow flow) {
  runDetached(shareTip(network, flow), QStringLiteral("Sharing a tip failed"));
}

QCoro::Task<> TipOfTheDayDetailScreen::shareTip(SocialNetwork network, ShareFlow flow) {
  // A QPointer turns null when the screen is destroyed; a bare this would dangle after the first
  // wait.
  QPointer<TipOfTheDayDetailScreen> self(this);
  WidgetSharer::WidgetBuilder widget;
  try {
    widget = co_await generateSharedWidget();
  } catch (const InsufficientDiskSpace&) {
    co_return;  // the error dialog has told the user
  }
  // Checked before shareText, which reads the app texts through the screen. Closing the screen
  // during the preparation ends the share silently.
  if (!self) co_return;
  const QString text = self->shareText(network);
  const WidgetSharer sharer;
  switch (flow) {
    case ShareFlow::sheet:
      sharer.share(self, widget, text);
      break;
    case ShareFlow::preview:
      // Awaited, so sharer, widget and text stay alive in the coroutine frame until the preview
      // ends.
      co_await sharer.preview(self, widget, text);
      break;
    case ShareFlow::network:
      switch (network) {
        case SocialNetwork::tiktok: co_await sharer.shareOnTikTok(self, widget, text); break;
        case SocialNetwork::facebook: co_await sharer.shareOnFacebook(self, widget, text); break;
        case SocialNetwork::instagram: co_await sharer.shareOnInstagram(self, widget, text); break;
        case SocialNetwork::x: co_await sharer.shareOnX(self, widget, text); break;
        // No handler above combines generic with the network flow; here it would act like the
        // sheet flow.
        case SocialNetwork::generic: sharer.share(self, widget, text); break;
      }
      break;
  }
}

QString TipOfTheDayDetailScreen::shareText(SocialNetwork network) const {
  return SocialMediaShareTextGenerator::forAppUser(appTexts(this)).generateTextForTipOfTheDay(m_tip.tip.text, network);
}

#include "moc_tip_of_the_day_detail_screen.cpp"
