#include "quitter/usecase/credentials/api/fill_quitter_params.h"

#include "common/utils/double_text.h"
#include "quitter/data/quitter.h"

void fillQuitterParams(RequestParameters& parameters, const Quitter& quitter) {
  parameters.set("lastPiti", QString::number(quitter.quitDate().toMSecsSinceEpoch()));
  parameters.set("pitisDay", QString::number(quitter.cigarettesPerDay()));
  parameters.set("pitisPacket", QString::number(quitter.cigarettesPerPack()));
  parameters.set("pricePacket", doubleToShortestText(quitter.packPrice()));
  parameters.set("currency",
                 quitter.currency() ? quitter.currency()->code() : QStringLiteral("USD"));
}
