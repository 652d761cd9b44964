/*
 * Loads the account's online backup, shows it in read-only fields and, once the user confirms,
 * writes it to the device. A stack holds two pages, progress at index 0 and the form at index 1;
 * launchRequest() shows the first and showBackup() fills and shows the second. showBackup() also
 * keeps the backup in m_backup, from which restore() takes what it writes. Both coroutines run
 * detached and may outlast the screen, so each checks a QPointer to it after a wait before
 * touching any member.
 */
#include "quitter/usecase/settings/cloud_backup/cloud_backup_logged_in_screen.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <exception>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/utils/human_readable_time_formatter.h"
#include "common/utils/pretty_string.h"
#include "common/widget/app_snackbar.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/primary_button.h"
#include "common/widget/dialogs/offline_dialog.h"
#include "common/widget/dialogs/yes_no_dialog.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "quitter/data/quitter_fields_formatter.h"
#include "quitter/usecase/settings/centred_progress.h"
#include "quitter/usecase/settings/cloud_backup/load_cloud_backup_use_case.h"
#include "quitter/usecase/settings/quit_data/update_quit_data_use_case.h"
#include "quitter/usecase/settings/settings_error_dialogs.h"
#include "quitter/usecase/stats/api/quitter_currency_formatter.h"
#include "quitter/widgets/slow_future.h"

namespace {

// Looks like a form field but takes no input: besides being read-only it refuses focus and
// selection, and mouse events pass through to what lies beneath.
AppTextFormField* cloudBackupField(const QString& name, const QString& label) {
  AppTextFormField::Options options;
  options.labelText = PrettyString(label).removeBreakingLines();
  options.readOnly = true;
  options.canRequestFocus = false;
  options.enableInteractiveSelection = false;
  auto* field = new AppTextFormField(options);
  field->setObjectName(name);
  field->setAttribute(Qt::WA_TransparentForMouseEvents);
  return field;
}

}  // namespace

CloudBackupLoggedInScreen::CloudBackupLoggedInScreen(std::shared_ptr<LoadCloudBackupUseCase> load,
                                                     QWidget* parent)
    : QWidget(parent), m_load(std::move(load)), m_states(new QStackedWidget) {
  setObjectName("cloud_backup_logged_in");
  const AppLocalizations& texts = appTexts(this);
  // Must be added first: launchRequest() selects this page by index 0 and showBackup() the form by
  // index 1.
  m_states->addWidget(centredProgress("cloud_backup_progress"));

  auto* form = new QWidget;
  auto* column = new QVBoxLayout(form);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(16);
  m_date = cloudBackupField("cloud_backup_date", texts.preferences_date_last_smoked_cig());
  m_perDay = cloudBackupField("cloud_backup_per_day", texts.preferences_cigs_per_day());
  m_perPack = cloudBackupField("cloud_backup_per_pack", texts.preferences_cigs_per_pack());
  m_price = cloudBackupField("cloud_backup_price", texts.preferences_pack_price());
  for (QWidget* field : {m_date, m_perDay, m_perPack, m_price}) column->addWidget(field);
  column->addSpacing(48);
  m_restore = new PrimaryButton(texts.preferences_cloudbackup_remotedata_download(), [this] {
    runDetached(restore(), QStringLiteral("Restoring the online backup"));
  });
  m_restore->setObjectName("cloud_backup_restore");
  column->addWidget(m_restore);
  column->addWidget(new SafeBottomBox);
  column->addStretch(1);
  m_states->addWidget(new AppScrollArea(new AppMaxWidthContainer(form)));

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(m_states);
  // Comes last because the coroutine starts running at once, up to its first wait, and already
  // uses the stack built above.
  runDetached(launchRequest(), QStringLiteral("Loading the online backup"));
}

QCoro::Task<> CloudBackupLoggedInScreen::launchRequest() {
  QPointer<CloudBackupLoggedInScreen> self(this);
  // A local share keeps the use case alive until the load ends, even if the screen and its member
  // are destroyed meanwhile.
  const std::shared_ptr<LoadCloudBackupUseCase> load = m_load;
  m_states->setCurrentIndex(0);
  // C++ allows no co_await inside a catch block, so the failure is noted here and dealt with after
  // it.
  bool failed = false;
  std::optional<Quitter> backup;
  try {
    backup = co_await load->launch();
  } catch (const std::exception&) {
    failed = true;
  }
  if (!self) co_return;
  if (!failed) {
    // An empty backup is a success too: the form then appears with blank fields and no restore
    // button.
    showBackup(backup);
    co_return;
  }
  // The progress page stays up during this pause, so a failed load does not bring up the dialog at
  // once.
  co_await shortDelay();
  if (!self) co_return;
  // Trying again starts a fresh launchRequest(), while this one goes on to read how the dialog was
  // closed.
  const OfflineDialog dialog(this, [self] {
    if (self) runDetached(self->launchRequest(), QStringLiteral("Loading the online backup"));
  });
  const std::optional<NavigationResult> result = co_await dialog.show();
  if (!self) co_return;
  // A dialog closed without a done result means the user gave up, so the screen closes too, as it
  // has nothing to show.
  if (!result || !result->isDone()) AppNavigator(this).pop();
}

void CloudBackupLoggedInScreen::showBackup(const std::optional<Quitter>& backup) {
  m_backup = backup;
  m_restore->setVisible(backup.has_value());
  if (backup) {
    const QuitterFieldsFormatter formatter;
    // The quit date is turned to the device's time zone for display only; m_backup keeps it as
    // loaded.
    m_date->setText(
        HumanReadableTimeFormatter().format(appTexts(this), backup->quitDate().toLocalTime()));
    m_perDay->setText(formatter.formatNumber(double(backup->cigarettesPerDay())));
    m_perPack->setText(formatter.formatNumber(double(backup->cigarettesPerPack())));
    CurrencyFormatter::Options options;
    options.longFormat = true;
    // Formatted in the backup's own currency, which may differ from the one used on the device.
    m_price->setText(quitterCurrencyFormatter(backup->currency(), options)
                         .getFormattedAmount(backup->packPrice()));
  } else {
    for (AppTextFormField* field : {m_date, m_perDay, m_perPack, m_price}) field->setText({});
  }
  m_states->setCurrentIndex(1);
}

QCoro::Task<> CloudBackupLoggedInScreen::restore() {
  if (!m_backup) co_return;
  QPointer<CloudBackupLoggedInScreen> self(this);
  const AppLocalizations& texts = appTexts(this);
  bool confirmed = false;
  // The callback writes to a local of this coroutine, which stays alive while the dialog is
  // awaited. Closing the dialog in another way leaves it false.
  YesNoDialog question(this, texts.preferences_cloudbackup_remotedata_download(),
                       texts.preferences_cloudbackup_restore(), [&confirmed] { confirmed = true; });
  co_await question.show();
  if (!self || !confirmed || !m_backup) co_return;
  // Copied before the next wait, so the write does not depend on a member of a screen that may be
  // closed meanwhile.
  const Quitter backup = *m_backup;
  std::exception_ptr failure;
  try {
    co_await UpdateQuitDataUseCase().launch(backup);
  } catch (...) {
    // Kept as an exception_ptr, because the dialog that reports it has to be awaited outside the
    // catch block; the type of the failure is preserved for it.
    failure = std::current_exception();
  }
  // If the screen has gone, the write has still run to its end; only the message about it is
  // dropped.
  if (!self) co_return;
  if (failure) {
    co_await SettingsErrorDialogs::showFailure(this, failure);
    co_return;
  }
  AppSnackBar(this).show(appTexts(this).preferences_cloudbackup_restore_done());
}

#include "moc_cloud_backup_logged_in_screen.cpp"
