#include "quitter/usecase/credentials/sign_in_session.h"

#include "common/infrastructure/http/api_exceptions.h"
#include "platform/detached_task.h"
#include "quitter/data/quitter_parser.h"
#include "quitter/usecase/credentials/after_login_calls.h"
#include "quitter/widgets/slow_future.h"

namespace {

// Owns what the detached steps use, so they may outlive the use case that started them.
QCoro::Task<> runAfterLoginCalls(std::shared_ptr<AfterLoginCalls> calls, Credentials credentials,
                                 PrivateProfile profile) {
  co_await calls->call(std::move(credentials), std::move(profile));
}

}  // namespace

SignInSession::SignInSession(std::shared_ptr<AfterLoginCalls> afterLoginCalls,
                             DeviceInfoWrapper deviceInfo, FlutterUdidWrapper udid)
    : m_afterLoginCalls(std::move(afterLoginCalls)),
      m_deviceInfo(std::move(deviceInfo)),
      m_udid(std::move(udid)) {}

QCoro::Task<AuthenticatedSessionResponse> SignInSession::request(Request send) const {
  const QString deviceName = co_await m_deviceInfo.deviceInfo();
  const QString deviceId = co_await m_udid.udid();
  co_return co_await send(deviceName, deviceId);
}

LoginUseCaseResult SignInSession::open(const AuthenticatedSessionResponse& response,
                                       bool isPasswordKnown) const {
  const PrivateProfile& profile = response.profile;
  Credentials credentials(profile.id(), profile.nick(), isPasswordKnown, profile.avatar(),
                          profile.email(), response.tokens.accessToken,
                          response.tokens.refreshToken);
  runDetached(runAfterLoginCalls(m_afterLoginCalls, std::move(credentials), profile),
              "The steps after a sign-in failed");
  return LoginUseCaseResult{QuitterParser::fromPrivateProfile(profile)};
}

QCoro::Task<LoginUseCaseResult> SignInSession::signUp(Request send, bool isPasswordKnown,
                                                      bool slow) const {
  QCoro::Task<AuthenticatedSessionResponse> requesting =
      slow ? slowFuture(request(std::move(send))) : request(std::move(send));
  const AuthenticatedSessionResponse response = co_await std::move(requesting);
  open(response, isPasswordKnown);
  co_return LoginUseCaseResult{};
}

QCoro::Task<LoginUseCaseResult> SignInSession::socialSignIn(Request send) const {
  QCoro::Task<> oneSecond = shortDelay();
  std::optional<LoginUseCaseResult> result;
  std::exception_ptr error;
  try {
    QCoro::Task<AuthenticatedSessionResponse> requesting = request(std::move(send));
    const AuthenticatedSessionResponse response = co_await std::move(requesting);
    result = open(response, false);
  } catch (...) {
    error = std::current_exception();
  }
  co_await std::move(oneSecond);
  if (!error) co_return std::move(*result);
  try {
    std::rethrow_exception(error);
  } catch (const MissingUserException&) {
    throw;
  } catch (const ApiException&) {
    throw WrongCredentialsException();
  }
}
