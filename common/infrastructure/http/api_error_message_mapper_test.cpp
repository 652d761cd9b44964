#include "common/infrastructure/http/api_error_message_mapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/http_status_exception.h"
#include "common/infrastructure/http/offline_exception.h"

namespace {

using Message = QString (AppLocalizations::*)() const;

// A failure that derives from a mapped one is not that failure.
class SpecialOfflineException : public OfflineException {};

TEST(ApiErrorMessageMapper, ChoosesTitleAndBodyByTheExactFailureType) {
  const auto en = lookupAppLocalizations(Locale{"en", {}, {}});
  const ApiErrorMessageMapper mapper(*en);
  struct Case {
    std::shared_ptr<std::exception> failure;
    Message title;
    Message body;
  };
  const QList<Case> cases{
      {std::make_shared<WrongCredentialsException>(), &AppLocalizations::error_unknown,
       &AppLocalizations::error_wrong_password},
      {std::make_shared<OfflineException>(), &AppLocalizations::error_unknown,
       &AppLocalizations::error_no_connection},
      {std::make_shared<NickExistingException>(), &AppLocalizations::error_unknown,
       &AppLocalizations::error_nick_existing},
      {std::make_shared<EmailExistingException>(), &AppLocalizations::error_unknown,
       &AppLocalizations::error_email_existing},
      {std::make_shared<UserNotActivatedException>(), &AppLocalizations::validate,
       &AppLocalizations::error_user_not_validated},
      {std::make_shared<UnknownUserException>(), &AppLocalizations::error_unknown,
       &AppLocalizations::error_email_unknown},
      {std::make_shared<EmailDomainNotWhitelistedException>(), &AppLocalizations::error_unknown,
       &AppLocalizations::error_email_domain_not_whitelisted_body},
      {std::make_shared<NickCannotBeChangedException>(), &AppLocalizations::error_unknown,
       &AppLocalizations::choose_nick_cannot_be_changed},
      {std::make_shared<HttpStatusException>(500), &AppLocalizations::error_unknown,
       &AppLocalizations::error_unknown},
      {std::make_shared<MissingParamException>(), &AppLocalizations::error_unknown,
       &AppLocalizations::error_unknown},
      {std::make_shared<MissingUserException>(), &AppLocalizations::error_unknown,
       &AppLocalizations::error_unknown},
      {std::make_shared<UserBannedException>(), &AppLocalizations::error_unknown,
       &AppLocalizations::error_unknown},
      {std::make_shared<UserHasNoNickException>(), &AppLocalizations::error_unknown,
       &AppLocalizations::error_unknown},
      {std::make_shared<UnknownApiException>(), &AppLocalizations::error_unknown,
       &AppLocalizations::error_unknown},
      {std::make_shared<std::runtime_error>("disk full"), &AppLocalizations::error_unknown,
       &AppLocalizations::error_unknown},
      {std::make_shared<SpecialOfflineException>(), &AppLocalizations::error_unknown,
       &AppLocalizations::error_unknown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mapper.getTitleForException(*c.failure), (*en.*c.title)()) << c.failure->what();
    EXPECT_EQ(mapper.getBodyForException(*c.failure), (*en.*c.body)()) << c.failure->what();
  }
}

TEST(ApiErrorMessageMapper, TextsComeFromTheCatalogue) {
  const auto en = lookupAppLocalizations(Locale{"en", {}, {}});
  const ApiErrorMessageMapper mapper(*en);
  EXPECT_EQ(mapper.getTitleForException(UserNotActivatedException()), "Validate your email");
  EXPECT_EQ(mapper.getBodyForException(OfflineException()), "Are you online?");
  EXPECT_EQ(mapper.getBodyForException(HttpStatusException(404)), "Something bad happened");
}

TEST(ApiErrorMessageMapper, WithoutACatalogueInScopeSpeaksEnglish) {
  EXPECT_EQ(ApiErrorMessageMapper::of(nullptr).getBodyForException(OfflineException()),
            "Are you online?");
}

}  // namespace
