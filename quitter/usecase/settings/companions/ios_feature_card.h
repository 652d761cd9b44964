#pragma once

#include <QWidget>
#include <functional>

// One card of the iOS help pages: a title, a description, a preview and, at the end edge, a
// button that opens the platform's own instructions.
class IosFeatureCard : public QWidget {
  Q_OBJECT
 public:
  IosFeatureCard(const QString& title, const QString& description, QWidget* preview,
                 const QString& buttonText, std::function<void()> onTap,
                 QWidget* parent = nullptr);
};
