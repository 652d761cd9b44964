/*
 * Lays out the closing step of a sign-in: a picture, two texts and a forward button in one column.
 * The constructor creates the labels and the button without words, and retranslate() fills them
 * in. The button's wording depends on m_isLast, so a change of that flag goes through
 * retranslate() as well.
 */
#include "quitter/usecase/credentials/ui/login_done_content.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/onboarding_title.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/primary_button.h"

namespace {
constexpr int kLoginDoneRocketHeight = 200;
}  // namespace

LoginDoneContent::LoginDoneContent(std::function<void()> forwardAction, bool isLast,
                                   QWidget* parent)
    : LocalizedWidget(parent),
      m_isLast(isLast),
      m_title(new OnboardingTitle(QString())),
      m_welcome(new ThemedTextLabel(QString(),
                                    [](const QWidget* widget) {
                                      // The style is given as a function of the widget, so it
                                      // comes from the theme that applies to this label.
                                      return AppThemeData::of(widget).textTheme.bodyLarge;
                                    })),
      m_forward(new PrimaryButton(QString(), std::move(forwardAction))) {
  setObjectName("login_done_content");
  m_title->setObjectName("login_done_title");
  m_title->setWordWrap(true);
  m_welcome->setObjectName("login_done_welcome");
  m_welcome->setAlignment(Qt::AlignCenter);
  m_welcome->setWordWrap(true);
  m_forward->setObjectName("login_done_button");

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(0);
  // Equal stretches above the picture and below the welcome line centre them in the space over the
  // button, which stays at the bottom.
  column->addStretch(1);
  AppSvg::Options rocket;
  rocket.height = kLoginDoneRocketHeight;
  column->addWidget(AppSvg::asset("packages/common/assets/onboarding/rocket.svg", rocket), 0,
                    Qt::AlignHCenter);
  column->addSpacing(24);
  column->addWidget(m_title);
  column->addSpacing(8);
  column->addWidget(m_welcome);
  column->addStretch(1);
  column->addWidget(m_forward);
}

void LoginDoneContent::setIsLast(bool isLast) {
  // Stored first, because retranslate() reads it: after setIsLast(true) the button shows
  // global_finish().
  m_isLast = isLast;
  retranslate(appTexts(this));
}

void LoginDoneContent::retranslate(const AppLocalizations& texts) {
  m_title->setText(texts.wizard_that_was_it());
  m_welcome->setText(texts.wizard1_title());
  m_forward->setText(m_isLast ? texts.global_finish() : texts.global_next());
}

#include "moc_login_done_content.cpp"
