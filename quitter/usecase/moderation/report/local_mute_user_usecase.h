#pragma once

#include <memory>

#include "quitter/usecase/community/api/mute_user_usecase.h"

class CommunityStreams;
class MutedUsersDatabase;

// Muting stays on this device: the nick joins the muted list (not waited for) and is published
// to the community, whose chat and mentions drop that member's rows.
class LocalMuteUserUsecase : public MuteUserUsecase {
 public:
  LocalMuteUserUsecase(std::shared_ptr<MutedUsersDatabase> mutedUsers,
                       std::shared_ptr<CommunityStreams> streams);
  void mute(const QString& nick) override;

 private:
  std::shared_ptr<MutedUsersDatabase> m_mutedUsers;
  std::shared_ptr<CommunityStreams> m_streams;
};
