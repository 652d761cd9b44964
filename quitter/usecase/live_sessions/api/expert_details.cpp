#include "quitter/usecase/live_sessions/api/expert_details.h"

#include "common/generated/app_localizations.h"

ExpertDetails ExpertDetails::builtIn(const AppLocalizations& texts) {
  return ExpertDetails{QStringLiteral("Tarvel"),
                       QStringLiteral("Ondramo"),
                       QStringLiteral("https://static.velmora.example/experts/tarvel-ondramo.jpg"),
                       texts.expert_detail_tarvel_job_title(),
                       texts.expert_detail_tarvel_bio(),
                       QUrl(QStringLiteral("https://registry.velmora.example/professionals/tarvel-ondramo"))};
}
