/*
 * Shows the acceptance line and opens the matching legal document when one of its links is tapped.
 */
#include "quitter/usecase/credentials/ui/legal/accept_tos_widget.h"

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_texts.h"
#include "platform/detached_task.h"
#include "quitter/usecase/credentials/ui/legal/legal_document_screen.h"
#include "quitter/usecase/credentials/ui/legal/legal_documents.h"

namespace {

QString acceptTosText(AcceptTosWidgetFor what, QWidget* parent) {
  switch (what) {
    case AcceptTosWidgetFor::createUser:
      return appTexts(parent).create_user_i_accept_the_tos();
  }
  // Reached only by a value outside the enum; the switch has no default, so compilers can warn
  // about an unhandled enumerator.
  return {};
}

// The blocks are taken by value, so the coroutine owns them.
QCoro::Task<> pushLegalDocument(QWidget* over, QList<LegalBlock> blocks) {
  co_await AppNavigator(over).push(new LegalDocumentScreen(std::move(blocks)));
}

}  // namespace

// The callbacks follow the order of the links in the text: terms first, then privacy. The text is
// looked up through the parent because the base is not constructed yet.
AcceptTosWidget::AcceptTosWidget(AcceptTosWidgetFor what, QWidget* parent)
    : AppTextWithLinks(
          acceptTosText(what, parent),
          [](const QWidget* widget) { return AppThemeData::of(widget).textTheme.bodySmall; },
          {[this] {
             runDetached(pushLegalDocument(this, LegalDocuments::termsOfService()),
                         QStringLiteral("The terms of service did not open"));
           },
           [this] {
             runDetached(pushLegalDocument(this, LegalDocuments::privacyPolicy()),
                         QStringLiteral("The privacy policy did not open"));
           }},
          parent) {
  setObjectName("accept_tos");
  setWordWrap(true);
  setAlignment(Qt::AlignHCenter);
}

#include "moc_accept_tos_widget.cpp"
