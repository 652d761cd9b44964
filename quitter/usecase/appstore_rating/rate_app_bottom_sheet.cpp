/*
 * Lays out the rating sheet and carries the user's answer from a button press to the tracker. A
 * button pops the sheet with its RatingEvent as an int; show() awaits that result, turns it back
 * into the enum, logs it, passes it to callEvent() and, for rating, opens the store. Between
 * awaits show() holds the caller's widget by a QPointer, since the widget may be deleted while the
 * coroutine is suspended.
 */
#include "quitter/usecase/appstore_rating/rate_app_bottom_sheet.h"

#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_bottom_sheet.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/button/primary_button.h"
#include "quitter/usecase/appstore_rating/appstore_rating_assets.h"
#include "quitter/usecase/appstore_rating/rate_app_bottom_sheet_tracker.h"
#include "quitter/usecase/appstore_rating/rating_condition_tracker.h"

namespace {

// A button that closes the sheet with its choice.
template <class Button>
Button* rateSheetChoice(QWidget* sheet, const QString& text, RatingEvent choice, const char* name) {
  // The press handler holds the sheet weakly, so a press that arrives once the sheet is deleted
  // does nothing.
  const QPointer<QWidget> inSheet(sheet);
  auto* button = new Button(text, [inSheet, choice] {
    if (inSheet) AppNavigator(inSheet).popDone(static_cast<int>(choice));
  });
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The style is a plain function pointer, so the lambdas passed in must capture nothing; they get
// the widget as an argument and look the theme up through it.
ThemedTextLabel* rateSheetText(const QString& text, AppTextStyle (*style)(const QWidget*)) {
  auto* label = new ThemedTextLabel(text, style);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

RateAppBottomSheet::RateAppBottomSheet(const AppLocalizations& texts, QWidget* parent)
    : QWidget(parent) {
  initAppstoreRatingAssets();
  setObjectName("rate_app_bottom_sheet");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 16, 24, 16);
  // No automatic spacing: the gaps come from addSpacing() alone, which leaves the later and
  // don't-ask-again buttons directly under each other.
  column->setSpacing(0);
  AppSvg::Options picture;
  picture.width = 120;
  picture.height = 120;
  column->addWidget(AppSvg::asset(kPicture, picture), 0, Qt::AlignHCenter);
  column->addSpacing(24);
  auto* title = rateSheetText(texts.dialog_rate_title(), [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.titleLarge;
  });
  title->setObjectName("rate_app_title");
  column->addWidget(title);
  column->addSpacing(16);
  auto* body = rateSheetText(texts.dialog_rate_text(), [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyMedium;
  });
  body->setObjectName("rate_app_text");
  column->addWidget(body);
  column->addSpacing(24);
  column->addWidget(rateSheetChoice<PrimaryButton>(this, texts.dialog_rate_button_rate_now(),
                                                   RatingEvent::rateButtonPressed,
                                                   "rate_app_rate_now"));
  column->addSpacing(8);
  column->addWidget(rateSheetChoice<AppTextButton>(this, texts.dialog_rate_button_later(),
                                                   RatingEvent::laterButtonPressed,
                                                   "rate_app_later"));
  column->addWidget(rateSheetChoice<AppTextButton>(this, texts.dialog_rate_button_dont_ask_again(),
                                                   RatingEvent::noButtonPressed,
                                                   "rate_app_dont_ask_again"));
}

QCoro::Task<> RateAppBottomSheet::show(QWidget* context,
                                       std::shared_ptr<RatingConditionTracker> tracker) {
  const QPointer<QWidget> over(context);
  // A tracker that was set up already returns at once here, so the launch isn't counted twice when
  // the rating manager did it first.
  co_await tracker->setUpIfNeeded();
  if (!over) co_return;
  const RateAppBottomSheetTracker analytics;
  co_await tracker->callEvent(RatingEvent::dialogOpen);
  analytics.trackShown();
  if (!over) co_return;
  const AppLocalizations& texts = appTexts(over);
  AppBottomSheetOptions options;
  options.isScrollControlled = true;
  const auto builder = [&texts]() -> QWidget* { return new RateAppBottomSheet(texts); };
  const auto result = co_await showAppBottomSheet(over, builder, options);
  // Stays empty when the sheet closes without a done result; that case must differ from the int 0,
  // which would be dialogOpen.
  std::optional<RatingEvent> choice;
  // Undoes the cast in rateSheetChoice(): the later choice travels as 2, the position of
  // laterButtonPressed in the enum.
  if (result && result->isDone()) choice = static_cast<RatingEvent>(result->data().toInt());
  if (choice == RatingEvent::rateButtonPressed) {
    analytics.trackRateClicked();
  } else if (choice == RatingEvent::laterButtonPressed) {
    analytics.trackLaterClicked();
  } else if (choice == RatingEvent::noButtonPressed) {
    analytics.trackDontAskAgainClicked();
  } else {
    analytics.trackDismissed();
  }
  // Closing without a choice is a wish to wait.
  co_await tracker->callEvent(choice.value_or(RatingEvent::laterButtonPressed));
  // The store comes last, after the prompt is stored as ended, so a page that can't be opened
  // still leaves the prompt ended; the returned bool is ignored.
  if (choice == RatingEvent::rateButtonPressed) co_await tracker->launchStore();
}

#include "moc_rate_app_bottom_sheet.cpp"
