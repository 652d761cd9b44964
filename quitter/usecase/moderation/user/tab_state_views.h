#pragma once

#include <QString>
#include <functional>

class QWidget;

// The states the moderator's user screen's tabs share.
namespace TabStateViews {
QWidget* spinner(const QString& name);
// A centred text, with a text button under it when there is an action.
QWidget* message(const QString& text, const QString& name, const QString& actionLabel = {},
                 std::function<void()> action = {});
}  // namespace TabStateViews
