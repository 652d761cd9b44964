#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// How a quitline card's action looks: a filled button for calls and forms, a text button for
// messages and pages.
enum class ButtonType { elevated, text };

// One way to reach a quitline: a card of fixed width with a title, an optional body and an
// action button at its end.
class ServiceCard : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 300;

  ServiceCard(const QString& title, const std::optional<QString>& body, const QString& actionLabel,
              std::function<void()> action, ButtonType buttonType, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
