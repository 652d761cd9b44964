#include "quitter/usecase/cravings/ssb/ssb_form_screen.h"

#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/locale/current_locale.h"
#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/long_text_success_dialog.h"
#include "common/widget/layout/app_card.h"
#include "common/widget/layout/app_gray_background.h"
#include "common/widget/safe_top_box.h"
#include "common/widget/scaffold/app_transparent_scaffold.h"
#include "common/widget/text/app_text_form_field.h"
#include "common/widget/text/app_text_with_bold_spans.h"
#include "common/widget/text/app_text_with_link.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/cravings/cravings_scroll_area.h"
#include "quitter/usecase/cravings/ssb/ssb_backend_sender.h"
#include "quitter/usecase/cravings/ssb/ssb_call_time_field.h"
#include "quitter/usecase/cravings/ssb/ssb_email_validator.h"
#include "quitter/usecase/cravings/ssb/ssb_form_issues.h"
#include "quitter/usecase/cravings/ssb/ssb_phone_validator.h"
#include "quitter/usecase/cravings/ssb/ssb_success_dialog.h"

namespace {

// The foundation's logo on its light plate.
class SsbLogoPlate : public QWidget {
 public:
  SsbLogoPlate() {
    setObjectName("ssb_logo");
    setFixedSize(240, 100);
    m_logo.load(QStringLiteral(":/packages/common/assets/stichting_stop_bewust/ssb.png"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool dark = AppThemeData::of(this).isDark();
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark ? QColor(Qt::white) : QColor(0xFFF7F4F4));
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
    const QRectF inner = QRectF(rect()).adjusted(12, 8, -12, -12);
    QSizeF size = m_logo.size();
    size.scale(inner.size(), Qt::KeepAspectRatio);
    const QRectF target(inner.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.drawImage(target, m_logo);
  }

 private:
  QImage m_logo;
};

ThemedTextLabel* ssbText(const QString& text, bool title = false) {
  auto* label = new ThemedTextLabel(text, [title](const QWidget* widget) {
    const AppTextTheme& theme = AppThemeData::of(widget).textTheme;
    return title ? theme.titleLarge : theme.bodyMedium;
  });
  label->setWordWrap(true);
  return label;
}

QLineEdit* ssbLineEdit(AppTextFormField* field) { return qobject_cast<QLineEdit*>(field->editor()); }

}  // namespace

SsbFormScreen::SsbFormScreen(QWidget* parent) : QWidget(parent) {
  const AppLocalizations& texts = appTexts(this);
  auto* card = new QWidget;
  auto* form = new QVBoxLayout(card);
  form->setContentsMargins(16, 16, 16, 16);
  form->setSpacing(0);
  form->addWidget(new SsbLogoPlate, 0, Qt::AlignHCenter);
  form->addSpacing(8);
  form->addWidget(ssbText(texts.ssb_form_title(), true));
  form->addSpacing(12);
  form->addWidget(ssbText(texts.ssb_form_intro()));
  form->addSpacing(8);
  form->addWidget(ssbText(texts.ssb_form_intro_call()));
  form->addSpacing(8);
  form->addWidget(new AppTextWithBoldSpans(texts.ssb_form_intro_topics(), Qt::AlignLeading));
  form->addSpacing(8);
  form->addWidget(ssbText(texts.ssb_form_intro_ready()));
  form->addSpacing(24);

  AppTextFormField::Options name;
  name.labelText = texts.ssb_form_name();
  name.autofillHints = {"name"};
  const QString nameMissing = texts.ssb_form_name_missing();
  name.validator = [nameMissing](const QString& text) -> std::optional<QString> {
    if (text.trimmed().isEmpty()) return nameMissing;
    return std::nullopt;
  };
  m_name = new AppTextFormField(name);
  m_name->setObjectName("ssb_form_name");
  form->addWidget(m_name);
  form->addSpacing(12);

  AppTextFormField::Options phone;
  phone.labelText = texts.ssb_form_phone();
  phone.keyboardType = Qt::ImhDialableCharactersOnly;
  phone.autofillHints = {"telephoneNumber"};
  phone.validator = [this](const QString& text) {
    return SsbPhoneValidator::validate(text, appTexts(this));
  };
  m_phone = new AppTextFormField(phone);
  m_phone->setObjectName("ssb_form_phone");
  form->addWidget(m_phone);
  form->addSpacing(12);

  m_callTime = new SsbCallTimeField(std::nullopt, [this](std::optional<SsbCallTime> time) {
    m_chosenTime = time;
  });
  form->addWidget(m_callTime);
  form->addSpacing(12);

  AppTextFormField::Options email;
  email.labelText = texts.ssb_form_email();
  email.keyboardType = Qt::ImhEmailCharactersOnly;
  email.autofillHints = {"email"};
  const QString emailWrong = texts.error_email_wrong_formation();
  email.validator = [emailWrong](const QString& text) -> std::optional<QString> {
    if (!SsbEmailValidator::isValid(text.trimmed())) return emailWrong;
    return std::nullopt;
  };
  m_email = new AppTextFormField(email);
  m_email->setObjectName("ssb_form_email");
  form->addWidget(m_email);
  form->addSpacing(16);

  auto* terms = new AppTextWithLink(
      texts.ssb_form_tos(), [](const QWidget* widget) { return bodySmallSecondaryTextStyle(widget); },
      [this] {
        runDetached(showPrivacyStatementDialog(),
                    QStringLiteral("Showing the privacy statement failed"));
      });
  terms->setObjectName("ssb_form_tos");
  terms->setAlignment(Qt::AlignCenter);
  form->addWidget(terms);
  form->addSpacing(16);
  auto* submitButton = new AppElevatedButton(texts.ssb_form_submit(), {});
  submitButton->setObjectName("ssb_form_submit");
  submitButton->setOnPressed(
      [this] { runDetached(submit(), QStringLiteral("Requesting a call-back failed")); });
  form->addWidget(submitButton);

  auto* column = new QWidget;
  auto* list = new QVBoxLayout(column);
  list->setContentsMargins(16, 0, 16, 24);
  list->setSpacing(0);
  list->addWidget(new SafeTopBox);
  list->addSpacing(16 + 40);  // clear of the floating back button
  list->addWidget(new AppCard(card));
  list->addStretch();

  AppTransparentScaffold::Options options;
  options.body = new AppGrayBackground(cravingsScrollArea(column));
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppTransparentScaffold(options));
}

QCoro::Task<> SsbFormScreen::submit() {
  QPointer<SsbFormScreen> self(this);
  // Every field shows its own message.
  const bool nameOk = m_name->validate();
  const bool phoneOk = m_phone->validate();
  const bool emailOk = m_email->validate();
  if (!(nameOk && phoneOk && emailOk)) {
    co_await showFormIssuesDialog();
    co_return;
  }
  SsbBackendSender sender(getIt<VelmoraApiClient>());
  const bool sent = co_await sender.sendSsbDataToBackend(
      this, ssbLineEdit(m_name), ssbLineEdit(m_phone), ssbLineEdit(m_email), m_chosenTime,
      CurrentLocale().getAppLocaleCode());
  if (!sent || !self) co_return;
  const SsbSuccessDialog dialog(self);
  co_await dialog.show();
}

QCoro::Task<> SsbFormScreen::showFormIssuesDialog() {
  const AppLocalizations& texts = appTexts(this);
  const std::optional<QString> issues =
      SsbFormIssues::describe(m_name->text(), m_phone->text(), m_email->text(), texts);
  if (!issues) co_return;
  const ErrorDialog dialog(this, texts.ssb_form_issues_title(), *issues);
  co_await dialog.show();
}

QCoro::Task<> SsbFormScreen::showPrivacyStatementDialog() {
  const LongTextSuccessDialog dialog(this, appTexts(this).create_user_tos().remove(QLatin1Char('\'')));
  co_await dialog.show();
}
