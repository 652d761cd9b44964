/*
 * Shows the invitation to sign in at the centre of a scrolling page of limited width.
 */
#include "quitter/usecase/settings/cloud_backup/cloud_backup_logged_out_screen.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/login_needed_widget.h"

CloudBackupLoggedOutScreen::CloudBackupLoggedOutScreen(QWidget* parent) : QWidget(parent) {
  setObjectName("cloud_backup_logged_out");
  auto* centred = new QWidget;
  auto* column = new QVBoxLayout(centred);
  // This stretch and its equal below share the spare height, which keeps the invitation in the
  // middle; on a low window they shrink to nothing first.
  column->addStretch(1);
  column->addWidget(new LoginNeededWidget(appTexts(this).preferences_cloudbackup_login()));
  column->addStretch(1);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppScrollArea(new AppMaxWidthContainer(centred)));
}

#include "moc_cloud_backup_logged_out_screen.cpp"
