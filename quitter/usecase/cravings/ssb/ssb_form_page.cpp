/*
 * Holds the form view in a stacked layout and swaps in the confirmation after a successful
 * request. The submit button starts submit() as a detached task, which waits for the form's answer
 * and then calls showSent() and the questionnaire's callback. The later button and the back button
 * run the callbacks given by the questionnaire and send nothing. The confirmation gets the same
 * two callbacks, so moving on works alike in both views.
 */
#include "quitter/usecase/cravings/ssb/ssb_form_page.h"

#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/onboarding_theme.h"
#include "common/theme/onboarding_title.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "platform/detached_task.h"
#include "quitter/usecase/cravings/cravings_scroll_area.h"
#include "quitter/usecase/cravings/ssb/ssb_contacts.h"
#include "quitter/usecase/cravings/ssb/ssb_form.h"
#include "quitter/usecase/cravings/ssb/ssb_quitline_logo.h"
#include "quitter/usecase/cravings/ssb/ssb_success_page.h"
#include "quitter/usecase/onboarding/api/next_button.h"
#include "quitter/usecase/onboarding/api/overlay_back_button.h"

namespace {
constexpr int kSsbFormLogoHeight = 120;
}  // namespace

// The callbacks are moved into members first, and the later button then copies m_onForward, since
// the parameter is empty by that time. This rests on the header declaring the callbacks before the
// widgets. Title, intro and button texts start empty and are filled by retranslate().
SsbFormPage::SsbFormPage(std::function<void()> requestSent, std::function<void()> onForward,
                         std::function<void()> onBack, bool isLast, QWidget* parent)
    : OnboardingExtraPage(parent),
      m_requestSent(std::move(requestSent)),
      m_onForward(std::move(onForward)),
      m_onBack(std::move(onBack)),
      m_isLast(isLast),
      m_stack(new QStackedLayout(this)),
      m_title(new OnboardingTitle(QString())),
      m_intro(new ThemedTextLabel(
          QString(),
          [](const QWidget* widget) {
            return onboardingThemeData(AppThemeData::of(widget)).textTheme.bodyMedium;
          })),
      m_form(new SsbForm),
      m_submit(new NextButton(
          [this] { runDetached(submit(), QStringLiteral("Requesting a call-back failed")); })),
      m_later(new AppTextButton(QString(), m_onForward)) {
  setObjectName("ssb_form_page");
  m_title->setObjectName("ssb_form_title");
  m_title->setWordWrap(true);
  m_intro->setObjectName("ssb_form_intro");
  m_intro->setAlignment(Qt::AlignCenter);
  m_intro->setWordWrap(true);
  m_submit->setObjectName("ssb_form_submit");
  m_later->setObjectName("ssb_form_later");
  m_later->setFillsWidth(true);

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  // Clear of the floating back button.
  column->setContentsMargins(8, 48, 8, 16);
  column->setSpacing(0);
  column->addWidget(ssbQuitlineLogo(kSsbFormLogoHeight), 0, Qt::AlignHCenter);
  column->addSpacing(16);
  column->addWidget(m_title);
  column->addSpacing(8);
  column->addWidget(m_intro);
  column->addSpacing(24);
  column->addWidget(m_form);
  column->addStretch(1);

  auto* formView = new QWidget;
  formView->setObjectName("ssb_form_view");
  auto* view = new QVBoxLayout(formView);
  view->setContentsMargins(8, 0, 8, 8);
  view->setSpacing(0);
  view->addWidget(cravingsScrollArea(content), 1);
  view->addSpacing(8);
  view->addWidget(m_submit);
  view->addSpacing(4);
  view->addWidget(m_later);
  // Belongs to the form view but to none of its layouts, so it lies over the content and
  // disappears with the view when the confirmation takes over.
  new OverlayBackButton(formView, m_onBack);
  m_stack->addWidget(formView);
}

// The flag is stored even before a confirmation exists, so showSent() later builds it with the
// latest value; one already shown is updated directly.
void SsbFormPage::setIsLast(bool isLast) {
  m_isLast = isLast;
  if (m_success) m_success->setIsLast(isLast);
}

QCoro::Task<> SsbFormPage::submit() {
  QPointer<SsbFormPage> self(this);
  // Copied: the questionnaire learns of a sent request even when it dropped this page meanwhile,
  // so that it never offers the form again.
  const std::function<void()> requestSent = m_requestSent;
  const bool sent = co_await m_form->submit();
  if (!sent) co_return;
  // The page may be gone after the wait, so its members are reached only through the guarded
  // pointer, while the copied callback runs either way. The confirmation is put up before the
  // callback is told.
  if (self) self->showSent();
  if (requestSent) requestSent();
}

// Adding a widget to the stack does not bring it forward, so it is also made current; the form
// view stays in the stack, hidden.
void SsbFormPage::showSent() {
  m_success = new SsbSuccessPage(m_onForward, m_onBack, m_isLast, SsbContacts::foundationPhone());
  m_stack->addWidget(m_success);
  m_stack->setCurrentWidget(m_success);
}

void SsbFormPage::retranslate(const AppLocalizations& texts) {
  m_title->setText(texts.ssb_form_title());
  m_intro->setText(texts.ssb_form_intro());
  m_submit->setLabel(texts.ssb_form_submit());
  m_later->setText(texts.dialog_rate_button_later());
}

#include "moc_ssb_form_page.cpp"
