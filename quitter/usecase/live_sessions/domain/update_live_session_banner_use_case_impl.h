#pragma once

#include <memory>

#include "quitter/usecase/live_sessions/api/update_live_session_banner_use_case.h"
#include "quitter/usecase/live_sessions/domain/live_session_calculator.h"

class LiveSessionBannerChangeNotifier;
class LiveSessionsChangeNotifier;
class TimeProvider;
class UserLanguageProvider;

// The banner: the session streaming now; else the upcoming question-and-answer session that
// takes questions now and starts first, with its minutes left; else hidden.
class UpdateLiveSessionBannerUseCaseImpl : public UpdateLiveSessionBannerUseCase {
 public:
  UpdateLiveSessionBannerUseCaseImpl(std::shared_ptr<LiveSessionsChangeNotifier> sessions,
                                     std::shared_ptr<LiveSessionBannerChangeNotifier> banner,
                                     std::shared_ptr<UserLanguageProvider> language,
                                     std::shared_ptr<TimeProvider> time,
                                     LiveSessionCalculator calculator = {});

  QCoro::Task<> launch() override;

 private:
  std::shared_ptr<LiveSessionsChangeNotifier> m_sessions;
  std::shared_ptr<LiveSessionBannerChangeNotifier> m_banner;
  std::shared_ptr<UserLanguageProvider> m_language;
  std::shared_ptr<TimeProvider> m_time;
  LiveSessionCalculator m_calculator;
};
