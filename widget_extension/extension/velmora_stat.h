#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "widget_extension/core/quitter_view_model.h"

// The four figures a single-stat widget can show, in their fixed order.
enum class VelmoraStat { cigsAvoided, timeWonBack, moneySaved, daysWithoutSmoking };

namespace VelmoraStats {
QList<VelmoraStat> all();
// "cigsAvoided", ...: also the kind of the stat's widget.
QString rawValue(VelmoraStat stat);
// Exactly one of the four raw values (case-sensitive); none for any other text.
std::optional<VelmoraStat> fromRawValue(const QString& raw);
// The figure of the view model the stat shows.
const QuitFigures::StatViewModel& figure(VelmoraStat stat,
                                         const QuitFigures::QuitterViewModel& model);
// The stat's named image ("flame", "time", "money", "calendar").
QString imageName(VelmoraStat stat);
}  // namespace VelmoraStats
