#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>

class AppTextFormField;
class CanChangeNickApiCall;
class ChangePasswordUseCase;
class QStackedWidget;
class QVBoxLayout;
class SaveNameUseCase;
class UpdateUserUseCase;

// The signed-in account: its username (with the way to choose it, or to change it while the back
// end allows), its e-mail address (hidden behind a provider's relay), the private first and last
// name (editable), and boxes to change the password, download one's personal data and delete the
// account.
class AccountDetailsScreen : public QWidget {
  Q_OBJECT
 public:
  // The relay domains whose addresses are not shown.
  static constexpr const char* kAppleRelayDomain = "privaterelay.appleid.com";
  static constexpr const char* kFacebookRelayDomain = "facebook.velmora.app";

  AccountDetailsScreen(std::shared_ptr<UpdateUserUseCase> updateUser,
                       std::shared_ptr<SaveNameUseCase> saveName,
                       std::shared_ptr<ChangePasswordUseCase> changePassword,
                       std::shared_ptr<CanChangeNickApiCall> canChangeNick,
                       QWidget* parent = nullptr);

  // What the e-mail field shows for an address.
  static QString shownEmail(const QString& email, const QString& hiddenByApple,
                            const QString& hiddenByFacebook);

 private:
  // The username and e-mail part, from the current credentials.
  void showAccount();
  QWidget* usernameBox();
  void setBusy(bool loading, bool saving);
  QCoro::Task<> loadAccount();
  QCoro::Task<> onSaveNameClick();
  // A failure leaves the answer "no".
  QCoro::Task<> loadCanChangeNick();
  QCoro::Task<> openChooseNick();
  QCoro::Task<> changeNick(QString nick);
  QCoro::Task<> openDeleteAccount();

  std::shared_ptr<UpdateUserUseCase> m_updateUser;
  std::shared_ptr<SaveNameUseCase> m_saveName;
  std::shared_ptr<ChangePasswordUseCase> m_changePassword;
  std::shared_ptr<CanChangeNickApiCall> m_canChangeNickApiCall;
  AppTextFormField* m_firstName;
  AppTextFormField* m_lastName;
  bool m_loading = false;
  bool m_saving = false;
  bool m_canChangeNick = false;
  QStackedWidget* m_states;
  QVBoxLayout* m_accountSlot;
  QWidget* m_account = nullptr;
};
