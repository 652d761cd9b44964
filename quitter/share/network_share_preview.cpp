#include "quitter/share/network_share_preview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include "common/generated/app_localizations.h"
#include "common/widget/app_texts.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/share/social_share_method_channel.h"
#include "quitter/share/social_share_preferences_database.h"
#include "quitter/share/social_share_preview_dialog.h"
#include "quitter/share/widget_sharer.h"

NetworkSharePreview::NetworkSharePreview(SocialNetwork network, QString filePath, QString text)
    : m_network(network), m_filePath(std::move(filePath)), m_text(std::move(text)) {}

NetworkSharePreviewOptions NetworkSharePreview::optionsFor(SocialNetwork network,
                                                           const QWidget* context) {
  const AppLocalizations& texts = appTexts(context);
  switch (network) {
    case SocialNetwork::tiktok:
      return {true, false, true, texts.social_share_preview_dialog_tiktok_clipboard_explanation(),
              texts.share_on_tiktok()};
    case SocialNetwork::facebook:
      return {true, false, true,
              texts.social_share_preview_dialog_facebook_clipboard_explanation(),
              texts.share_on_facebook()};
    case SocialNetwork::instagram:
      return {true, false, true,
              texts.social_share_preview_dialog_instagram_clipboard_explanation(),
              texts.share_on_instagram()};
    case SocialNetwork::x:
      return {false, true, false, texts.social_share_preview_dialog_x_clipboard_explanation(),
              texts.share_on_x()};
    case SocialNetwork::generic: break;
  }
  throw std::invalid_argument(
      ("Unimplemented social network: " + socialNetworkName(network)).toStdString());
}

QCoro::Task<> NetworkSharePreview::show(QWidget* context) const {
  QPointer<QWidget> place(context);
  SocialSharePreferencesDatabase preferences(getIt<PreferenceStore>());
  const NetworkSharePreviewOptions options = optionsFor(m_network, context);
  if (!preferences.shouldShowDialog(m_network)) {
    if (options.copyTextToClipboard) QGuiApplication::clipboard()->setText(m_text);
    co_await performShare(place);
    co_return;
  }
  if (!place) co_return;
  const std::optional<bool> dontShowAgain =
      co_await SocialSharePreviewDialog::show(place, m_filePath, m_text, options);
  if (!dontShowAgain) co_return;
  if (*dontShowAgain) co_await preferences.setSkipDialog(m_network);
  if (options.copyTextToClipboard) QGuiApplication::clipboard()->setText(m_text);
  co_await performShare(place);
}

QCoro::Task<> NetworkSharePreview::performShare(QWidget* context) const {
  QPointer<QWidget> place(context);
  const bool taken = co_await SocialShareMethodChannel().shareTo(m_network, m_filePath, m_text);
  if (taken || !place) co_return;
  co_await WidgetSharer::openShareSheet(place, m_filePath, m_text);
}
