#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <typeinfo>

#include "common/infrastructure/http/admin_api_response_checker.h"
#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/api_exceptions_mapper.h"
#include "common/infrastructure/http/api_response_checker.h"
#include "common/infrastructure/http/http_status_checker.h"
#include "common/infrastructure/http/http_status_exception.h"
#include "testing/log_capture.h"

namespace {

// The exact type of what the call raised; none when it returned.
const std::type_info* raised(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    return &typeid(e);
  }
  return nullptr;
}

std::string nameOf(const std::type_info* type) { return type ? type->name() : "nothing"; }

TEST(HttpStatusChecker, PassesOnly2xx) {
  for (int status : {200, 201, 299}) {
    EXPECT_NO_THROW(HttpStatusChecker().check(status)) << status;
  }
  for (int status : {0, 199, 300, 304, 401, 404, 500}) {
    try {
      HttpStatusChecker().check(status);
      ADD_FAILURE() << status << " passed";
    } catch (const HttpStatusException& e) {
      EXPECT_EQ(e.statusCode(), status);
    }
  }
}

TEST(ApiResponseChecker, BareNonZeroIntegersRaiseTheirFailure) {
  struct Case {
    QString body;
    const std::type_info* expected;
  };
  const QList<Case> cases{
      {"0", nullptr},
      {"-0", nullptr},
      {"", nullptr},
      {"  \n", nullptr},
      {"{\"code\": -5}", nullptr},
      {"\"-5\"", nullptr},
      {"1.5", nullptr},
      {"-5 6", nullptr},
      {"0x1F", nullptr},
      {"99999999999999999999999", nullptr},
      {"-5\n", &typeid(MissingParamException)},
      {" -10 ", &typeid(WrongCredentialsException)},
      {"\t-14\r\n", &typeid(UserNotActivatedException)},
      {"-6", &typeid(UnknownApiException)},
      {"12", &typeid(UnknownApiException)},
      {"+7", &typeid(UnknownApiException)},
  };
  for (const Case& c : cases) {
    const auto* got = raised([&] { ApiResponseChecker().check(c.body); });
    EXPECT_EQ(nameOf(got), nameOf(c.expected)) << c.body.toStdString();
  }
}

TEST(ApiExceptionsMapper, EveryResultCodeHasItsType) {
  struct Case {
    qint64 code;
    const std::type_info* expected;
  };
  const QList<Case> cases{
      {-5, &typeid(MissingParamException)},
      {-10, &typeid(WrongCredentialsException)},
      {-12, &typeid(MissingUserException)},
      {-14, &typeid(UserNotActivatedException)},
      {-22, &typeid(UnknownUserException)},
      {-27, &typeid(NickExistingException)},
      {-28, &typeid(EmailExistingException)},
      {-40, &typeid(UserBannedException)},
      {-42, &typeid(EmailDomainNotWhitelistedException)},
      {-43, &typeid(NickCannotBeChangedException)},
      {-44, &typeid(UserHasNoNickException)},
      {-1, &typeid(UnknownApiException)},
      {-45, &typeid(UnknownApiException)},
      {3, &typeid(UnknownApiException)},
  };
  for (const Case& c : cases) {
    const auto failure = ApiExceptionsMapper().getExceptionByApiCode(c.code);
    const auto* got = raised([&] { std::rethrow_exception(failure); });
    EXPECT_EQ(nameOf(got), nameOf(c.expected)) << c.code;
  }
}

TEST(ApiExceptionsMapper, PrintsTheCodeAndWhenUnknownSaysSo) {
  {
    LogCapture log;
    EXPECT_THROW(ApiResponseChecker().check("-6"), UnknownApiException);
    EXPECT_EQ(log.lines(),
              (QStringList{"Getting exception by code: -6", "Unknown api code: -6"}));
  }
  {
    LogCapture log;
    EXPECT_THROW(ApiResponseChecker().check("-5"), MissingParamException);
    EXPECT_EQ(log.lines(), (QStringList{"Getting exception by code: -5"}));
  }
}

TEST(AdminApiResponseChecker, BlankRepliesAreWrong) {
  for (const QString& reply : {QString(), QString("   "), QString("\n\t")}) {
    try {
      AdminApiResponseChecker(reply).isOk();
      ADD_FAILURE() << "blank reply passed";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Wrong api response");
    }
  }
  EXPECT_NO_THROW(AdminApiResponseChecker("0").isOk());
  EXPECT_NO_THROW(AdminApiResponseChecker(" ok ").isOk());
}

}  // namespace
