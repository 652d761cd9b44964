/*
 * Shows the call-back form as a screen of its own: logo, explanation, form and submit button on
 * one card in a scrolling column. The button starts submit() as a detached task, which leaves
 * checking and sending to SsbForm and opens the success dialog when the request went through.
 * Unlike the questionnaire's page, the screen stays on the form afterwards, with the dialog above
 * it.
 */
#include "quitter/usecase/cravings/ssb/ssb_form_screen.h"

#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/layout/app_card.h"
#include "common/widget/layout/app_gray_background.h"
#include "common/widget/safe_top_box.h"
#include "common/widget/scaffold/app_transparent_scaffold.h"
#include "common/widget/text/app_text_with_bold_spans.h"
#include "platform/detached_task.h"
#include "quitter/usecase/cravings/cravings_scroll_area.h"
#include "quitter/usecase/cravings/ssb/ssb_form.h"
#include "quitter/usecase/cravings/ssb/ssb_success_dialog.h"

namespace {

// The foundation's logo on its light plate.
class SsbLogoPlate : public QWidget {
 public:
  // The image is loaded once here and only scaled when painting; the fixed size keeps the plate's
  // proportions whatever the card's width.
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
    // The plate stays light in the dark theme too, as pure white, so the logo keeps a light
    // ground.
    painter.setBrush(dark ? QColor(Qt::white) : QColor(0xFFF7F4F4));
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
    const QRectF inner = QRectF(rect()).adjusted(12, 8, -12, -12);
    QSizeF size = m_logo.size();
    // Fits the logo into the inner 216 by 80 area without distorting it, then centres it there. An
    // image of 400 by 200 becomes 160 by 80 and starts at x = 120 - 80 = 40, y = 48 - 40 = 8.
    size.scale(inner.size(), Qt::KeepAspectRatio);
    const QRectF target(inner.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.drawImage(target, m_logo);
  }

 private:
  QImage m_logo;
};

// The style is a function of the widget, so its colours and fonts come from the theme that applies
// to the label. The title flag is captured by value because the function outlives this call.
ThemedTextLabel* ssbText(const QString& text, bool title = false) {
  auto* label = new ThemedTextLabel(text, [title](const QWidget* widget) {
    const AppTextTheme& theme = AppThemeData::of(widget).textTheme;
    return title ? theme.titleLarge : theme.bodyMedium;
  });
  label->setWordWrap(true);
  return label;
}

}  // namespace

// The form is created without a parent and gets one when the layouts are put together: the card
// holds it, the column holds the card, and the scaffold takes the scroll area around them.
SsbFormScreen::SsbFormScreen(QWidget* parent) : QWidget(parent), m_form(new SsbForm) {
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
  form->addWidget(m_form);
  form->addSpacing(16);
  auto* submitButton = new AppElevatedButton(texts.ssb_form_submit(), {});
  submitButton->setObjectName("ssb_form_submit");
  // Set after construction with the coroutine wrapped in runDetached(), since a button press
  // cannot wait for it; the text names the action if it fails.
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
  const bool sent = co_await m_form->submit();
  // A false answer needs no message here, because the form has already shown its own dialogs. The
  // pointer is checked after the wait, as the screen may have been closed meanwhile and the dialog
  // needs it as parent.
  if (!sent || !self) co_return;
  const SsbSuccessDialog dialog(self);
  co_await dialog.show();
}

#include "moc_ssb_form_screen.cpp"
