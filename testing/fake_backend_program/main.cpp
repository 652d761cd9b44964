/*
 * Runs the back end as a program of its own, printing its address once all routes are in place.
 * The fakes share one backend and are built in the order they need each other: accounts,
 * community, then moderation and profiles. A bad port option exits with 2, a port that cannot be
 * bound with 1.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "testing/fake_accounts.h"
#include "testing/fake_backend.h"
#include "testing/fake_live_sessions.h"
#include "testing/community_chat/fake_community.h"
#include "testing/moderation/fake_moderation.h"
#include "testing/profiles/fake_profiles.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("velmora-fake-backend");
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "The Velmora back end's stand-in on 127.0.0.1: accounts, sessions, the community chat and "
      "its moderation, profiles, pictures and buddies, live sessions and the remote "
      "configuration, in memory.");
  parser.addHelpOption();
  const QCommandLineOption portOption("port", "The port to listen on (0: a free one).", "N", "0");
  parser.addOption(portOption);
  const QCommandLineOption moderatorOption(
      "moderator", "A nick whose account may moderate the community (repeatable).", "NICK");
  parser.addOption(moderatorOption);
  const QCommandLineOption liveSessionsOption(
      "live-sessions",
      "Switch the live sessions on in the remote configuration served at \"remote_config\".");
  parser.addOption(liveSessionsOption);
  parser.process(app);

  bool valid = false;
  const uint port = parser.value(portOption).toUInt(&valid);
  // Text and negative numbers fail in toUInt(); the upper bound keeps the cast below from
  // wrapping, as 70000 would become 4464.
  if (!valid || port > 65535) {
    std::fprintf(stderr, "velmora-fake-backend: --port takes a number from 0 to 65535\n");
    return 2;
  }
  FakeBackend backend(static_cast<quint16>(port));
  if (backend.port() == 0) {
    std::fprintf(stderr, "velmora-fake-backend: cannot listen on 127.0.0.1:%u\n", port);
    return 1;
  }
  // Without a salt, clients can sign in whatever digest they send.
  FakeAccounts accounts(backend, std::nullopt);
  FakeCommunity community(backend, accounts);
  FakeModeration moderation(backend, accounts, community);
  const QStringList moderators = parser.values(moderatorOption);
  // Asked anew for each moderation request, so an account that signs up later with a listed nick
  // qualifies too. Nicks must match exactly, including case.
  backend.isModerator = [&accounts, moderators](const FakeBackend::Session& session) {
    const FakeAccounts::Account* caller = accounts.accountOf(session);
    return caller && (caller->moderator || (caller->nick && moderators.contains(*caller->nick)));
  };
  FakeProfiles profiles(backend, accounts, community);
  const FakeLiveSessions liveSessions(backend, QDateTime::currentDateTimeUtc(),
                                      parser.isSet(liveSessionsOption));
  // A person's session can run for days: the requests are not kept for assertions here.
  QTimer forget;
  QObject::connect(&forget, &QTimer::timeout, &backend, [&backend] { backend.clearRequests(); });
  forget.start(60 * 1000);

  std::printf("listening on %s\n", qPrintable(backend.baseAddress()));
  // Output to a pipe is buffered, so without the flush a parent process waiting for this line,
  // which carries the port chosen for 0, might not see it.
  std::fflush(stdout);
  return app.exec();
}
