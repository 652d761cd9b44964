/*
 * Switches the page body between the signed-in and the signed-out backup screen as the stored
 * credentials change. Scaffold and title are built once; showForSession() replaces only the widget
 * in m_body, and m_shown and m_signedIn record what is there now.
 */
#include "quitter/usecase/settings/cloud_backup/cloud_backup_screen.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "common/widget/app_texts.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/service_registry.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/api/load_private_profile_api_call.h"
#include "quitter/usecase/settings/cloud_backup/cloud_backup_logged_in_screen.h"
#include "quitter/usecase/settings/cloud_backup/cloud_backup_logged_out_screen.h"
#include "quitter/usecase/settings/cloud_backup/load_cloud_backup_use_case.h"

CloudBackupScreen::CloudBackupScreen(QWidget* parent) : QWidget(parent) {
  setObjectName("cloud_backup_screen");
  auto* body = new QWidget;
  m_body = new QVBoxLayout(body);
  m_body->setContentsMargins(0, 0, 0, 0);
  auto* scaffold =
      new AppScaffold({.title = appTexts(this).preferences_cloudbackup(), .body = body});
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
  connect(getIt<CredentialsDatabase>().get(), &CredentialsDatabase::changed, this,
          &CloudBackupScreen::showForSession);
  // The signal tells only of later changes, so the first body is chosen here.
  showForSession();
}

void CloudBackupScreen::showForSession() {
  const bool signedIn = getIt<CredentialsDatabase>()->credentials().has_value();
  // A change of credentials that keeps the user signed in leaves the body alone; a new one would
  // load the backup again. The check of m_shown lets the first call through, as m_signedIn starts
  // out false, just like a signed-out session.
  if (m_shown && signedIn == m_signedIn) return;
  m_signedIn = signedIn;
  // Deleted from the event loop rather than here, so that any of its code still running can return
  // first.
  if (m_shown) m_shown->deleteLater();
  if (signedIn) {
    m_shown = new CloudBackupLoggedInScreen(std::make_shared<LoadCloudBackupUseCase>(
        std::make_shared<LoadPrivateProfileApiCall>(getIt<VelmoraApiClient>())));
  } else {
    m_shown = new CloudBackupLoggedOutScreen;
  }
  m_body->addWidget(m_shown);
}

#include "moc_cloud_backup_screen.cpp"
