/*
 * Renders the share buttons, the preview dialogs, the preview page and the currency picker in two
 * languages and both themes, and hands each finished screen to checkGalleryShot. SetUp first
 * provides the clock, the current quitter and a picture file rendered from galleryCard(). Each
 * shot then gets a fresh fixture with the buttons screen as its base, and its own function opens a
 * dialog or page from there. When VELMORA_SCREENSHOTS names a folder, the shared picture is saved
 * there too.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QTemporaryDir>

#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/share/image_generator.h"
#include "quitter/share/network_share_preview.h"
#include "quitter/share/share_on_facebook_button.h"
#include "quitter/share/share_on_instagram_button.h"
#include "quitter/share/share_on_tik_tok_button.h"
#include "quitter/share/share_on_x_button.h"
#include "quitter/share/share_to_system_button.h"
#include "quitter/share/shared_widget_preview_screen.h"
#include "quitter/share/social_share_preview_dialog.h"
#include "quitter/share/velmora_logo_shared_image_widget_over_gray.h"
#include "quitter/share/velmora_slogan_the_app_to_quit_widget.h"
#include "quitter/widgets/app_currency_picker.h"
#include "quitter/widgets/currency_coin.h"
#include "quitter/widgets/share_icon.h"
#include "quitter/widgets/stat_icon.h"
#include "testing/common/gallery_shot.h"
#include "testing/common/screen_fixture.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

namespace {

// A shared picture as a sharing screen builds it: the logo and the slogan over grey.
std::unique_ptr<QWidget> galleryCard() {
  auto card = std::make_unique<QWidget>();
  card->setAutoFillBackground(true);
  QPalette palette = card->palette();
  // The automatic background fill uses the Window role, so the grey has to be set under that role
  // to appear in the picture.
  palette.setColor(QPalette::Window, QColor(0x3A, 0x3A, 0x3A));
  card->setPalette(palette);
  auto* column = new QVBoxLayout(card.get());
  // This stretch and the one at the end share the spare height equally, which centres the logo and
  // slogan vertically.
  column->addStretch(1);
  // The logo stays blank unless its init() has completed, so the caller has to wait for that
  // before rendering the card.
  column->addWidget(new VelmoraLogoSharedImageWidgetOverGray, 0, Qt::AlignHCenter);
  column->addSpacing(24);
  column->addWidget(new VelmoraSloganTheAppToQuitWidget);
  column->addStretch(1);
  return card;
}

// Serves as the base page of the shots: share buttons in one row, coins and icons in another. The
// trailing stretches keep both rows packed at their start instead of spread over the width.
QWidget* galleryButtonsScreen() {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(16, 16, 16, 16);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new ShareOnInstagramButton([] {}));
  buttons->addWidget(new ShareOnXButton([] {}));
  buttons->addWidget(new ShareOnFacebookButton([] {}));
  buttons->addWidget(new ShareOnTikTokButton([] {}));
  buttons->addWidget(new ShareToSystemButton([] {}));
  buttons->addStretch(1);
  column->addLayout(buttons);
  auto* icons = new QHBoxLayout;
  icons->addWidget(new CurrencyCoin(QuitterCurrency::fromCurrencyCode("EUR"), 44, QColor(255, 210, 0)));
  icons->addWidget(new CurrencyCoin(QuitterCurrency::fromCurrencyCode("USD"), 44, QColor(255, 210, 0)));
  icons->addWidget(new CurrencyCoin(QuitterCurrency::fromCurrencyCode("CHF"), 110, QColor(255, 210, 0)));
  icons->addWidget(new StatIcon("money", 32));
  icons->addWidget(shareIcon(24));
  icons->addStretch(1);
  column->addLayout(icons);
  column->addStretch(1);
  AppScaffold::Options options;
  options.title = "Share";
  options.body = body;
  return new AppScaffold(options);
}

// The parameter pair is the language code and whether the theme is dark.
class ShareGalleryTest : public ::testing::TestWithParam<std::tuple<std::string, bool>> {
 protected:
  void SetUp() override {
    // Code that asks the registry for a Scheduler gets the test's virtual clock from here on.
    ServiceRegistry::instance().registerSingleton<Scheduler>(m_clock);
    setCurrentQuitter(Quitter(QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC), 20, 20, 5.0,
                              QuitterCurrency::fromCurrencyCode("GBP")));
    // Has to finish before the card is rendered below, or the saved picture would lack its logo.
    waitForTask(VelmoraLogoSharedImageWidgetOverGray::init());
    // The card is a temporary that lives until the end of this whole statement, long enough to be
    // rendered. Its encoded bytes are then decoded into an image again.
    QImage picture = QImage::fromData(ImageGenerator::fromWidget(*galleryCard(), {1000, 1000},
                                                                 {1000, 1000}));
    m_picture = m_dir.filePath("velmora1.png");
    picture.save(m_picture);
  }
  // The current quitter is shared state that outlasts the fixture, so it is cleared to keep it
  // from reaching the next test.
  void TearDown() override { setCurrentQuitter(std::nullopt); }

  std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
  QTemporaryDir m_dir;
  QString m_picture;
};

}  // namespace

TEST_P(ShareGalleryTest, SharingLooksRenderInsideTheWindow) {
  const QString language = QString::fromStdString(std::get<0>(GetParam()));
  const bool dark = std::get<1>(GetParam());
  const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
  const QString text = "💡 Here's a tip to quit smoking from @velmora 🚭\n«Drink water.» "
                       "#Velmora #smokefree";
  // Builds the function that opens the dialog for one network. The inner lambda copies network,
  // because that parameter is gone by the time the shot runs; the text and the picture path are
  // captured by reference, as both live until the test ends.
  auto previewDialog = [&](SocialNetwork network) {
    return [&, network](QWidget* s) {
      // The task is detached, not awaited, because the shot has to be taken while the dialog is
      // still open.
      runDetached(SocialSharePreviewDialog::show(s, m_picture, text,
                                                 NetworkSharePreview::optionsFor(network, s)),
                  "shot");
    };
  };
  // The function receives the base screen and opens something from it. The first entry opens
  // nothing, so its shot is the base screen itself.
  const struct {
    const char* name;
    std::function<void(QWidget*)> show;
  } shots[] = {
      {"share_buttons_and_coins", [](QWidget*) {}},
      {"share_preview_dialog_x", previewDialog(SocialNetwork::x)},
      {"share_preview_dialog_tiktok", previewDialog(SocialNetwork::tiktok)},
      {"shared_widget_preview_screen",
       [&](QWidget* s) {
         // The preview replaces the base screen instead of covering it, so the loop must not use
         // its screen pointer after calling show.
         Navigator::of(s)->pushAndRemoveAll(std::make_unique<Route>(
             new SharedWidgetPreviewScreen(m_picture, [] {}), RouteSettings{}));
       }},
      {"currency_picker", [](QWidget* s) { runDetached(AppCurrencyPicker::show(s, {}), "shot"); }},
  };
  for (const auto& shot : shots) {
    ScreenFixture f(language, dark);
    QWidget* screen = galleryButtonsScreen();
    f.navigator->pushAndRemoveAll(std::make_unique<Route>(screen, RouteSettings{}));
    // Settling here lets the dialog open from a page that is already laid out; the second call
    // lets the dialog itself finish before the shot.
    f.settle();
    shot.show(screen);
    f.settle();
    // One list of names serves all the shots, although each shot shows only some of these widgets
    // or none.
    checkGalleryShot(f,
                     {"social_share_preview_dialog", "app_currency_picker",
                      "shared_widget_preview_image", "global_share"},
                     shot.name, language, dark);
  }
  // The image is read back from the saved file, so the copy shows what the dialogs were given.
  if (!folder.isEmpty()) QImage(m_picture).save(folder + "/shared_picture.png");
}

// Two languages times two themes make four runs of five shots, 20 in all; Arabic brings in the
// right-to-left layout.
INSTANTIATE_TEST_SUITE_P(LanguagesAndThemes, ShareGalleryTest,
                         ::testing::Combine(::testing::Values(std::string("en"), std::string("ar")),
                                            ::testing::Bool()));
