#include <gtest/gtest.h>

#include <QLabel>

#include "common/generated/app_localizations.h"
#include "common/widget/app_svg.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/button/app_flat_button.h"
#include "common/widget/button/app_outline_button.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/button/circular_inkwell.h"
#include "common/widget/button/counter_appbar_action.h"
#include "common/widget/button/primary_button.h"
#include "common/widget/button/round_corners_inkwell.h"
#include "common/widget/button/secondary_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/layout/app_hero.h"
#include "testing/common/screen_fixture.h"

namespace {

class ButtonsTest : public ::testing::Test {
 protected:
  template <class T>
  T* add(T* widget) {
    f.screen->layout()->addWidget(widget);
    f.settle();
    return widget;
  }
  ScreenFixture f;
};

// The catalogue's texts that label buttons: the dialogs' actions, sharing, signing in, and
// the action words the screens put on buttons.
using ButtonText = QString (AppLocalizations::*)() const;
const ButtonText kButtonTexts[] = {
    &AppLocalizations::global_retry,    &AppLocalizations::global_close,
    &AppLocalizations::global_share,    &AppLocalizations::global_yes,
    &AppLocalizations::global_no,       &AppLocalizations::global_confirm,
    &AppLocalizations::global_cancel,   &AppLocalizations::login,
    &AppLocalizations::global_accept,   &AppLocalizations::global_create,
    &AppLocalizations::global_delete,   &AppLocalizations::global_done,
    &AppLocalizations::global_download, &AppLocalizations::global_edit,
    &AppLocalizations::global_finish,   &AppLocalizations::global_got_it,
    &AppLocalizations::global_mute,     &AppLocalizations::global_new,
    &AppLocalizations::global_next,     &AppLocalizations::global_remove,
    &AppLocalizations::global_see_more, &AppLocalizations::global_start,
};

CircularProgressIndicator* indicatorOf(const QWidget* button) {
  return button->findChild<CircularProgressIndicator*>("button_progress_indicator");
}

}  // namespace

TEST_F(ButtonsTest, PrimaryButtonWhileLoadingKeepsItsSizeAndIgnoresPresses) {
  int presses = 0;
  auto* idle = add(new PrimaryButton("Continue", [&presses] { ++presses; }));
  auto* loading = add(new PrimaryButton(
      "Continue", [&presses] { ++presses; }, false, true));
  EXPECT_EQ(loading->size(), idle->size());
  EXPECT_EQ(idle->width(), f.screen->width());
  EXPECT_FALSE(loading->isEnabled());
  ASSERT_NE(indicatorOf(loading), nullptr);
  EXPECT_TRUE(indicatorOf(loading)->isVisible());
  EXPECT_EQ(indicatorOf(loading)->size(), QSize(18, 18));
  const QPointF offCentre =
      QRectF(indicatorOf(loading)->geometry()).center() - QRectF(loading->rect()).center();
  EXPECT_LE(offCentre.manhattanLength(), 1.0);
  f.click(loading);
  EXPECT_EQ(presses, 0);
  f.click(idle);
  EXPECT_EQ(presses, 1);

  auto* inactive = add(new PrimaryButton("Continue", {}));
  EXPECT_FALSE(inactive->isEnabled());
  EXPECT_EQ(inactive->text(), "Continue");
  EXPECT_EQ(indicatorOf(inactive), nullptr);
}

TEST_F(ButtonsTest, CallToActionTypeBySize) {
  for (const auto& [large, pixels] : {std::pair{false, 18}, std::pair{true, 22}}) {
    auto* primary = add(new PrimaryButton(
        "Go", [] {}, large));
    auto* secondary = add(new SecondaryButton(
        "Later", [] {}, large));
    for (QWidget* button : {static_cast<QWidget*>(primary), static_cast<QWidget*>(secondary)}) {
      // The label's size shows in the button's height: padding 12 above and below.
      AppTextStyle style;
      style.family = "Poppins";
      style.weight = 600;
      style.size = pixels;
      const QFont font = style.font(QApplication::font());
      EXPECT_EQ(button->height(), std::max(40, QFontMetrics(font).height() + 24)) << pixels;
    }
  }
}

TEST_F(ButtonsTest, ColoursFollowTheThemeAndTheState) {
  for (const bool dark : {false, true}) {
    f.window.setTheme(std::make_shared<AppThemeData>(dark ? appThemeDark() : appThemeLight()));
    const AppThemeData& theme = AppThemeData::of(f.screen);
    auto* enabled = add(new AppElevatedButton("On", [] {}));
    auto* disabled = add(new AppElevatedButton("Off", {}));
    auto* outline = add(new AppOutlineButton("Outline", [] {}));
    EXPECT_EQ(enabled->backgroundColor(), theme.elevatedButton.backgroundColor->enabled);
    EXPECT_EQ(disabled->backgroundColor(), theme.elevatedButton.backgroundColor->disabled);
    EXPECT_EQ(enabled->foregroundColor(), theme.elevatedButton.foregroundColor.enabled);
    EXPECT_EQ(outline->foregroundColor(), theme.outlinedButton.foregroundColor.enabled);
    EXPECT_EQ(outline->backgroundColor(), QColor(Qt::transparent));
  }
}

TEST_F(ButtonsTest, TextButtonWhileLoadingShowsTheIndicatorAfterItsLabel) {
  for (const char* language : {"en", "ar"}) {
    ScreenFixture fixture(language);
    int presses = 0;
    auto* button = new AppTextButton(
        "Send", [&presses] { ++presses; }, 8, true);
    fixture.screen->layout()->addWidget(button);
    fixture.settle();
    EXPECT_FALSE(button->isEnabled());
    fixture.click(button);
    EXPECT_EQ(presses, 0);
    const QRect indicator = indicatorOf(button)->geometry();
    EXPECT_EQ(indicator.size(), QSize(16, 16));
    const bool rtl = QString(language) == "ar";
    // After the label in reading order: right of the middle, or left of it in Arabic.
    if (rtl) {
      EXPECT_LT(indicator.center().x(), button->width() / 2);
    } else {
      EXPECT_GT(indicator.center().x(), button->width() / 2);
    }
  }
}

TEST_F(ButtonsTest, InkWellsTapWithTheirCornerShape) {
  int taps = 0;
  auto* round = add(new CircularInkWell(new QLabel("○"), [&taps] { ++taps; }));
  auto* square = add(new RoundCornersInkWell(new QLabel("□"), [&taps] { taps += 10; }));
  EXPECT_EQ(round->cornerRadius(), 1000);
  EXPECT_EQ(square->cornerRadius(), 16);
  f.click(round);
  f.click(square);
  EXPECT_EQ(taps, 11);
}

TEST_F(ButtonsTest, CounterShowsTheListIconAndTheCount) {
  for (const char* icon : {"heart", "cup"}) {
    auto* counter = add(new CounterAppbarAction(icon, "12", "23"));
    auto* hero = counter->findChild<AppHero*>("app_hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->tag(), QString(icon) + "-icon");
    auto* svg = hero->findChild<AppSvg*>();
    EXPECT_EQ(svg->assetPath(),
              AppSvg::vecAssetPath(QString("packages/common/assets/home/%1.svg").arg(icon)));
    EXPECT_TRUE(svg->isLoaded());
    EXPECT_EQ(counter->findChild<QLabel*>("counter_value")->text(), "12");
    EXPECT_EQ(counter->findChild<QLabel*>("counter_total")->text(), "23");
  }
}

TEST(CounterAppbarActionTest, TheNumberPairReadsLeftToRightBesideTheIconOnTheStartSide) {
  for (const char* language : {"en", "ar"}) {
    ScreenFixture f(language);
    auto* counter = new CounterAppbarAction("cup", "13", "4");
    f.screen->layout()->addWidget(counter);
    ScreenFixture::settle();
    const auto x = [counter](const char* name) {
      return counter->findChild<QWidget*>(name)->mapTo(counter, QPoint(0, 0)).x();
    };
    EXPECT_LT(x("counter_value"), x("counter_slash")) << language;
    EXPECT_LT(x("counter_slash"), x("counter_total")) << language;
    const int icon = x("app_hero");
    const bool rtl = f.window.isRightToLeft();
    EXPECT_EQ(icon > x("counter_total"), rtl) << language;
  }
}

// A button sized by its label shows the whole label, whatever the language and text size: the
// width it asks for is never rounded below the width its label is painted with.
TEST(ButtonLabels, AContentSizedButtonNeverCutsItsLabel) {
  for (const char* language : {"en", "de", "ar"}) {
    for (const double scale : {1.0, 1.3}) {
      ScreenFixture f(language);
      f.window.setTextScaleFactor(scale);
      auto* row = new QHBoxLayout;
      row->addStretch(1);
      static_cast<QVBoxLayout*>(f.screen->layout())->addLayout(row);
      for (const ButtonText text : kButtonTexts) {
        const QString label = (f.texts.get()->*text)();
        for (AppButton* button : {static_cast<AppButton*>(new AppTextButton(label, [] {}, 8)),
                                  static_cast<AppButton*>(new AppFlatButton([] {}, {}, label, 0)),
                                  static_cast<AppButton*>(new AppOutlineButton(label, [] {}, true)),
                                  static_cast<AppButton*>(new AppElevatedButton(label, [] {}))}) {
          row->insertWidget(0, button);
          f.settle();
          SCOPED_TRACE(QString("%1 %2 %3 %4")
                           .arg(language)
                           .arg(scale)
                           .arg(button->metaObject()->className(), label)
                           .toStdString());
          ASSERT_EQ(button->width(), button->sizeHint().width());
          EXPECT_EQ(button->shownLabel(), label);
          delete button;
        }
      }
    }
  }
}

// Two buttons sharing a phone-wide row, as a form's pair of actions: a label longer than its
// half first takes the padding's room, then breaks over lines and the button grows taller; only
// a word wider than the button is cut.
TEST(ButtonLabels, ANarrowButtonGivesUpItsPaddingThenBreaksItsLabelOverLines) {
  struct Case {
    QString label;
    int rowWidth;
    bool taller;
    bool whole;
  };
  const Case cases[] = {
      {"Pick date", 390, false, true},
      {"Dátum kiválasztása", 390, false, true},   // fits once the padding gives way
      {"Επιλογή ημερομηνίας τώρα αμέσως", 390, true, true},
      {"Ημερομηνίαημερομηνίαημερομηνία", 390, false, false},  // one word: cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label.toStdString());
    ScreenFixture f;
    f.window.resize(c.rowWidth, 844);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    auto* button = new AppOutlineButton(c.label, [] {});
    button->setFillsWidth(true);
    auto* other = new AppOutlineButton("Pick time", [] {});
    other->setFillsWidth(true);
    row->addWidget(button, 1);
    row->addWidget(other, 1);
    static_cast<QVBoxLayout*>(f.screen->layout())->addLayout(row);
    f.settle();
    f.settle();
    EXPECT_EQ(button->shownLabel() == c.label, c.whole) << button->shownLabel().toStdString();
    EXPECT_EQ(button->height() > other->height(), c.taller)
        << button->height() << " beside " << other->height();
  }
}

TEST(ButtonLabels, AnEnglishLabelReadsTheSameInARightToLeftLayout) {
  // "?Forgot" in Arabic would put the question mark first; the label must draw exactly as in
  // an English layout.
  QImage drawn[2];
  int i = 0;
  for (const char* language : {"en", "ar"}) {
    ScreenFixture fixture(language);
    auto* button = new AppTextButton("Forgot your password?", [] {});
    fixture.screen->layout()->addWidget(button);
    fixture.settle();
    drawn[i++] = button->grab().toImage();
  }
  ASSERT_EQ(drawn[0].size(), drawn[1].size());
  EXPECT_EQ(drawn[0], drawn[1]);
}
