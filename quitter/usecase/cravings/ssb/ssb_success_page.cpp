/*
 * Lays out the confirmation page once, in the constructor, and leaves the title and the button
 * labels empty for retranslate to fill in. The number given at construction decides for good
 * whether the body text and the contact button exist. Whether the page is the last one can change
 * later, and only the label of the forward button depends on it.
 */
#include "quitter/usecase/cravings/ssb/ssb_success_page.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/onboarding_title.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/text/app_text_with_bold_spans.h"
#include "platform/detached_task.h"
#include "quitter/usecase/cravings/cravings_scroll_area.h"
#include "quitter/usecase/cravings/ssb/ssb_contacts.h"
#include "quitter/usecase/cravings/ssb/ssb_quitline_logo.h"
#include "quitter/usecase/onboarding/api/next_button.h"
#include "quitter/usecase/onboarding/api/overlay_back_button.h"

namespace {
constexpr int kSsbSuccessLogoHeight = 160;
}  // namespace

SsbSuccessPage::SsbSuccessPage(std::function<void()> onForward, std::function<void()> onBack,
                               bool isLast, const QString& phone, QWidget* parent)
    : OnboardingExtraPage(parent),
      m_phone(phone),
      m_isLast(isLast),
      m_title(new OnboardingTitle(QString())),
      m_next(new NextButton(std::move(onForward))) {
  setObjectName("ssb_success_page");
  m_title->setObjectName("ssb_success_title");
  m_title->setWordWrap(true);

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 48, 0, 16);
  column->setSpacing(0);
  // This stretch and the equal one at the end share the spare height, which keeps the logo and
  // texts in the middle.
  column->addStretch(1);
  column->addWidget(ssbQuitlineLogo(kSsbSuccessLogoHeight), 0, Qt::AlignHCenter);
  column->addSpacing(24);
  column->addWidget(m_title);
  // Without the foundation's number there is nothing to tell or save.
  if (!m_phone.isEmpty()) {
    auto* body =
        new AppTextWithBoldSpans(appTexts(this).ssb_success_body(m_phone), Qt::AlignCenter);
    body->setObjectName("ssb_success_body");
    column->addSpacing(8);
    column->addWidget(body);
    // Pressing the button starts the save and leaves the page open; moving on is left to the
    // forward button.
    m_addToContacts = new AppTextButton(QString(), [this] {
      runDetached(SsbContacts::addSsbToContacts(m_phone),
                  QStringLiteral("Saving the contact failed"));
    });
    m_addToContacts->setObjectName("ssb_success_add_to_contacts");
    column->addSpacing(8);
    column->addWidget(m_addToContacts, 0, Qt::AlignHCenter);
  }
  column->addStretch(1);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(8, 0, 8, 8);
  page->setSpacing(0);
  // Only the content scrolls. It takes the spare height, so the forward button stays below it at
  // the bottom of the page.
  page->addWidget(cravingsScrollArea(content), 1);
  page->addWidget(m_next);
  // The back button is not put into the layout, so it takes no room from the content.
  new OverlayBackButton(this, std::move(onBack));
}

// The flag must be stored before retranslate runs, because the label is chosen from it there.
void SsbSuccessPage::setIsLast(bool isLast) {
  m_isLast = isLast;
  retranslate(appTexts(this));
}

void SsbSuccessPage::retranslate(const AppLocalizations& texts) {
  m_title->setText(texts.ssb_success_title());
  // The pointer stays null when the page was built without a number.
  if (m_addToContacts) m_addToContacts->setText(texts.ssb_success_add_to_contacts());
  m_next->setLabel(m_isLast ? texts.global_finish() : texts.global_next());
}

#include "moc_ssb_success_page.cpp"
