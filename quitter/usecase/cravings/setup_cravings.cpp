/*
 * Prepares the cravings feature at start-up: it loads the picture resources and registers a
 * factory through which the onboarding code gets the Dutch call-back pages without naming their
 * classes.
 */
#include "quitter/usecase/cravings/setup_cravings.h"

#include <QtGlobal>

#include "platform/service_registry.h"
#include "quitter/usecase/cravings/ssb/ssb_contacts.h"
#include "quitter/usecase/cravings/ssb/ssb_form_page.h"
#include "quitter/usecase/cravings/ssb/ssb_success_page.h"
#include "quitter/usecase/onboarding/api/onboarding_quitline_page_factory.h"

// Outside any namespace, as the resource initialiser requires.
static void initCravingsAssetsResource() { Q_INIT_RESOURCE(cravings_assets); }

// Call this before anything loads a picture from cravings_assets or asks the registry for the page
// factory.
void setupCravings() {
  initCravingsAssetsResource();
  ServiceRegistry::instance().registerFactory<OnboardingQuitlinePageFactory>([] {
    // The first function builds the form, the second the success page. The foundation's phone
    // number is read when that page is built, not during setup.
    return std::make_shared<OnboardingQuitlinePageFactory>(
        [](std::function<void()> requestSent, std::function<void()> forward,
           std::function<void()> back, bool isLast) -> OnboardingExtraPage* {
          return new SsbFormPage(std::move(requestSent), std::move(forward), std::move(back),
                                 isLast);
        },
        [](std::function<void()> forward, std::function<void()> back,
           bool isLast) -> OnboardingExtraPage* {
          return new SsbSuccessPage(std::move(forward), std::move(back), isLast,
                                    SsbContacts::foundationPhone());
        });
  });
}
