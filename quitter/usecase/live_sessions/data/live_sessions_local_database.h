#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>
#include <vector>

#include "quitter/usecase/live_sessions/api/live_session.h"

class LiveSessionApiMapper;
class PreferenceStore;

// The last list the back end sent, kept under "live_sessions" for a start without network.
class LiveSessionsLocalDatabase {
 public:
  static constexpr const char* kKey = "live_sessions";

  LiveSessionsLocalDatabase(std::shared_ptr<PreferenceStore> store,
                            std::shared_ptr<LiveSessionApiMapper> mapper);

  // None when nothing is stored or the stored text does not decode.
  std::optional<std::vector<LiveSession>> get() const;
  QCoro::Task<> set(std::vector<LiveSession> sessions);

 private:
  std::shared_ptr<PreferenceStore> m_store;
  std::shared_ptr<LiveSessionApiMapper> m_mapper;
};
