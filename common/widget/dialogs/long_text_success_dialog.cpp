#include "common/widget/dialogs/long_text_success_dialog.h"

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/dialogs/alert_dialog.h"
#include "common/widget/dialogs/scrolling_dialog_content.h"
#include "common/widget/modal_route_page.h"
#include "common/widget/text/app_text_with_bold_spans.h"

QString LongTextSuccessDialog::privacyStatement() {
  return QString::fromUtf8(
      "*Privacyverklaring terugbelservice*\n"
      "Stichting Rookvrij Advies, Postbus 2480, 3500 GL Utrecht, is verantwoordelijk voor de "
      "verwerking van de gegevens die je in dit formulier invult.\n\n"
      "*Welke gegevens*\n"
      "Je naam, je telefoonnummer, het moment waarop je gebeld wilt worden en de onderwerpen "
      "die je aankruist.\n\n"
      "*Waarvoor*\n"
      "Wij gebruiken deze gegevens alleen om je terug te bellen en je gesprek met een coach "
      "voor te bereiden. We delen ze met niemand en gebruiken ze niet voor reclame.\n\n"
      "*Hoe lang*\n"
      "We bewaren je gegevens tot drie maanden na het laatste gesprek en verwijderen ze "
      "daarna.\n\n"
      "*Jouw rechten*\n"
      "Je mag je gegevens inzien, laten verbeteren of laten verwijderen, en je toestemming "
      "op elk moment intrekken. Stuur daarvoor een brief naar het adres hierboven. Heb je een "
      "klacht, dan kun je die indienen bij de Autoriteit Persoonsgegevens.");
}

QCoro::Task<std::optional<NavigationResult>> LongTextSuccessDialog::show() const {
  auto* text = new AppTextWithBoldSpans(privacyStatement(), Qt::AlignLeading | Qt::AlignTop);
  text->setObjectName("long_text");
  auto* scroll = new ScrollingDialogContent(text);
  scroll->setObjectName("long_text_scroll");

  auto* close = new AppTextButton(appTexts(m_context).global_close(), {}, 8);
  close->setObjectName("long_text_close");
  close->setOnPressed([close] { AppNavigator(close).pop(std::nullopt); });
  auto* dialog = new AlertDialog(m_title, scroll, {close});
  dialog->setObjectName("long_text_success_dialog");
  auto* page = new ModalRoutePage(dialog, ModalRoutePage::Placement::centre, true);
  co_return co_await ModalRoutePage::show(m_context, page);
}
