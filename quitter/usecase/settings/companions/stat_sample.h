#pragma once

#include <QList>
#include <QString>

// One fixed figure of the widget previews: its icon ("calendar", "flame", "money", "time"), its
// value and its label.
struct StatSample {
  QString icon;
  QString value;
  QString label;
};

class AppLocalizations;

// The sample figures of the help pages: days quit, cigarettes avoided, money saved (142 in the
// quit data's currency) and time won back.
namespace StatSamples {
QString money();
QList<StatSample> four(const AppLocalizations& texts, const QString& cigarettes);
}  // namespace StatSamples
