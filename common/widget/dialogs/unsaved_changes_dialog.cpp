#include "common/widget/dialogs/unsaved_changes_dialog.h"

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/dialogs/yes_no_dialog.h"

QCoro::Task<std::optional<NavigationResult>> UnsavedChangesDialog::show() const {
  const AppLocalizations& texts = appTexts(m_context);
  QPointer<QWidget> screen = m_context;
  // A named dialog: GCC 12 destroys temporaries of a co_await expression twice.
  const YesNoDialog dialog(m_context, texts.global_unsaved_changes_title(),
                           texts.global_unsaved_changes_body(), [screen] {
                             if (screen) AppNavigator(screen).pop();
                           });
  co_return co_await dialog.show();
}
