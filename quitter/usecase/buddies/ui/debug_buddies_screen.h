#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>

class BuddiesConfirmRequestUseCase;
class BuddiesDeleteRequestUseCase;
class BuddiesFetchInvitationsUseCase;
class BuddiesInvitationsDatabase;
class QVBoxLayout;
struct BuddiesInvitation;

// The buddy invitations for developers: fetch them, the stored ones with their status and an
// accept and a reject button each, and forget them. Asks to sign in first without an account.
// Every answer is the back end's to give: it decides by the account who may do what.
class DebugBuddiesScreen : public QWidget {
  Q_OBJECT
 public:
  struct Services {
    // Whether an account is signed in when the screen opens.
    bool signedIn = false;
    std::shared_ptr<BuddiesInvitationsDatabase> invitations;
    std::shared_ptr<BuddiesFetchInvitationsUseCase> fetch;
    std::shared_ptr<BuddiesConfirmRequestUseCase> confirm;
    std::shared_ptr<BuddiesDeleteRequestUseCase> remove;
  };

  explicit DebugBuddiesScreen(Services services, QWidget* parent = nullptr);

  // "AwaitingYourAnswer".
  static QString statusName(const BuddiesInvitation& invitation);

 private:
  QWidget* signedInBody();
  void showInvitations();
  QWidget* invitationRow(const BuddiesInvitation& invitation);
  void fetchInvitations();
  // Each answer is told as the back end gave it, then the list is fetched again.
  static QCoro::Task<> tellAndFetchAgain(QPointer<DebugBuddiesScreen> self,
                                         QCoro::Task<QString> request);

  Services m_services;
  QVBoxLayout* m_rows = nullptr;
};
