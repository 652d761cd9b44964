#pragma once

#include <QString>
#include <Qt>

class ComplicationController;

// Writes what the data source answers for every family to a folder: "<family>.png" for its
// current entry and "<family>-sample.png" for its sample template (none for a family without a
// template), with "complications.json" listing each family's texts.
namespace ComplicationGallery {
// Empty when written, else what went wrong.
QString write(const ComplicationController& controller, const QString& folder, double scale,
              Qt::LayoutDirection direction);
}  // namespace ComplicationGallery
