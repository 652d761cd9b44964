#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class AppLocalizations;
class QWidget;

// Asks satisfied users to rate the app in the platform's store: by itself once its conditions
// hold, as the store's quick review, and from the settings' rating row. `context` is a widget of
// the calling screen. The rating feature registers it.
class AppStoreRatingManager {
 public:
  virtual ~AppStoreRatingManager() = default;

  // The rating dialog over `context` when the user may be asked and the prompt is due.
  virtual QCoro::Task<> showDialogIfNeeded(QWidget* context) = 0;
  // The store's own review dialog where the platform has one, else the app's rating sheet.
  virtual QCoro::Task<> showRateDialog(QWidget* context) = 0;
  // The store's in-app review when the platform has one (then the automatic prompt is over);
  // nothing otherwise.
  virtual QCoro::Task<> launchQuickReview() = 0;
  // The app's page in the store; the automatic prompt is over. False when nothing could open
  // the page.
  virtual QCoro::Task<bool> openStoreListing() = 0;
  // The settings row's title, naming the platform's store.
  virtual QString label(const AppLocalizations& texts) const = 0;
};
