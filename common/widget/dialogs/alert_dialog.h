#pragma once

#include <QLabel>
#include <QList>
#include <QWidget>
#include <optional>

class QBoxLayout;

// The Material alert dialog surface: a title, a content and a row of actions at the end side,
// on the theme's dialog colour with round corners.
class AlertDialog : public QWidget {
  Q_OBJECT
 public:
  AlertDialog(const std::optional<QString>& title, QWidget* content, QList<QWidget*> actions,
              QWidget* parent = nullptr);

  // A plain text in the dialog's content style.
  static QLabel* contentText(const QString& text);

  QWidget* titleWidget() const { return m_title; }
  QWidget* contentWidget() const { return m_content; }
  QList<QWidget*> actions() const { return m_actions; }

  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;

  static constexpr double kCornerRadius = 28.0;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* m_title = nullptr;
  QWidget* m_content;
  QList<QWidget*> m_actions;
};
