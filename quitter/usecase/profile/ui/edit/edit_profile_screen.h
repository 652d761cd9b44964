/*
 * Declares a form screen that holds the loaded private profile beside the values being edited, so
 * the two can be compared before the user leaves. Loading and saving are coroutines, and both back
 * handlers serve the same question about unsaved changes. The profile stays empty until a load
 * succeeds.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "common/navigation/system_back_handler.h"
#include "common/widget/localized_widget.h"
#include "quitter/usecase/profile/data/private_user_profile.h"

class AppTextFormField;
class OverallProgressVisibilityRadioButton;
class PrivateUserProfileApiCall;
class SavePrivateProfileUseCase;

// The user edits the public side of the account: the picture (through the avatar picker), the
// location, the bio and who may see the overall progress. Loads the private profile first;
// leaving with unsaved changes asks first.
class EditProfileScreen : public LocalizedWidget, public SystemBackHandler {
  Q_OBJECT
 public:
  static constexpr int kLocationLimit = 500;
  static constexpr int kBioLimit = 2000;

  explicit EditProfileScreen(int heroTag, QWidget* parent = nullptr);

  bool isBusy() const { return m_busy; }
  const std::optional<PrivateUserProfile>& loaded() const { return m_profile; }
  ProfileVisibility selectedVisibility() const { return m_visibility; }
  // Changing only the visibility is enough to bring up the question on leaving. Typing a text and
  // then restoring the loaded one is not, and neither is going back before the profile has loaded.
  bool hasUnsavedChanges() const;

  void handleSystemBack() override;
  void handleBackPress();

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  QCoro::Task<> loadProfile();
  QCoro::Task<> uploadEditedProfile();
  void onSuccess();
  // Takes the failure together with the action to run again, so one handler can serve both loading
  // and saving.
  QCoro::Task<> handleError(std::exception_ptr failure, std::function<void()> retry);
  void onAvatarPressed();
  void selectVisibility(ProfileVisibility visibility);
  void setBusy(bool busy);
  void rebuild();
  QWidget* buildForm(const AppLocalizations& texts);

  int m_heroTag;
  std::optional<QString> m_nick;
  std::optional<PrivateUserProfile> m_profile;
  QString m_location;
  QString m_bio;
  ProfileVisibility m_visibility = ProfileVisibility::private_;
  bool m_busy = false;
  std::shared_ptr<PrivateUserProfileApiCall> m_load;
  std::shared_ptr<SavePrivateProfileUseCase> m_save;
  AppTextFormField* m_locationField = nullptr;
  AppTextFormField* m_bioField = nullptr;
  // Non-owning pointers to the rows of the current form.
  QList<OverallProgressVisibilityRadioButton*> m_visibilityRows;
  QWidget* m_page = nullptr;
};
