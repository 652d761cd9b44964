#include "quitter/usecase/moderation/report/local_mute_user_usecase.h"

#include "platform/detached_task.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/muted_users_database.h"

LocalMuteUserUsecase::LocalMuteUserUsecase(std::shared_ptr<MutedUsersDatabase> mutedUsers,
                                           std::shared_ptr<CommunityStreams> streams)
    : m_mutedUsers(std::move(mutedUsers)), m_streams(std::move(streams)) {}

void LocalMuteUserUsecase::mute(const QString& nick) {
  runDetached(m_mutedUsers->add(nick), QStringLiteral("Muting a member"));
  // Published again for a nick already muted: an open list may still show its rows.
  m_streams->publishNewUserMuted(nick);
}
