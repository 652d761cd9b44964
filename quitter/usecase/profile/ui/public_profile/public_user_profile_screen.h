#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <exception>
#include <memory>
#include <optional>

#include "common/widget/localized_widget.h"
#include "quitter/data/quitter.h"
#include "quitter/usecase/community/api/public_user_profile.h"
#include "quitter/usecase/community/api/public_user_profile_source.h"
#include "quitter/usecase/profile/ui/public_profile/public_user_profile_menu_options.h"
#include "quitter/usecase/stats/api/quit_stats.h"

class PublicUserProfileUseCase;
class QMenu;

// A community member's public profile: the picture, the nick with its badge, the member's quit
// figures and the counts of health improvements and achievements reached, location and bio, and
// for another member the buddy card and a menu to mute, report or unmute; for the user's own
// profile an edit button instead. Shows what the profile cache holds, then a fresh copy.
class PublicUserProfileScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  struct Arguments {
    // With or without a leading "@".
    QString nick;
    int heroTag = 0;
    // The picture the opener already shows, for the time the large one loads.
    std::optional<QString> avatar;
    PublicUserProfileSource source = PublicUserProfileSource::chat;
    // None: the registry's.
    std::shared_ptr<PublicUserProfileUseCase> useCase;
  };

  explicit PublicUserProfileScreen(Arguments arguments, QWidget* parent = nullptr);

  // The nick without its "@", which every action uses.
  const QString& nick() const { return m_nick; }
  const std::optional<PublicUserProfile>& profile() const { return m_profile; }
  const std::optional<QuitStats>& stats() const { return m_stats; }
  std::optional<int> healthCount() const { return m_healthCount; }
  std::optional<int> achievementCount() const { return m_achievementCount; }
  bool isMuted() const { return m_muted; }
  bool userDoesNotExist() const { return m_notFound; }
  bool isOwnProfile() const;
  // The menu's entries now; empty when there is no menu.
  QList<PublicUserProfileMenuOptions> menuOptions() const;

  void loadUser();
  void onSelectMenuOption(PublicUserProfileMenuOptions option);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  QCoro::Task<> fetchProfile();
  void updateExtendedQuitterData();
  QCoro::Task<> handleError(std::exception_ptr failure);
  QCoro::Task<> openEditPublicProfileScreen();
  void onAvatarTap();
  // The member's health or achievements list, for the member's quit data.
  void openMembersList(const QString& screen);
  QCoro::Task<> unmuteUser();
  void onMuteStateChanged(const QString& message, bool muted);
  void showMenu(QWidget* button);

  void rebuild();
  QWidget* buildContent(const AppLocalizations& texts);
  QWidget* buildNotFound(const AppLocalizations& texts);
  QWidget* buildPicture();
  QWidget* buildDetails();
  QList<QWidget*> buildActions(const AppLocalizations& texts);

  Arguments m_arguments;
  std::shared_ptr<PublicUserProfileUseCase> m_useCase;
  QString m_nick;
  std::optional<PublicUserProfile> m_profile;
  std::optional<Quitter> m_quitter;
  std::optional<QuitStats> m_stats;
  std::optional<int> m_healthCount;
  std::optional<int> m_achievementCount;
  bool m_muted = false;
  bool m_notFound = false;
  QWidget* m_page = nullptr;
};
