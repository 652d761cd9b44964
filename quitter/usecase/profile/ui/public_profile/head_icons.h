#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// A count beside its picture ("heart", "cup"); with an action a flat rounded button.
class HeadIcons : public QWidget {
  Q_OBJECT
 public:
  HeadIcons(const QString& text, const QString& iconName, std::function<void()> onTap = {},
            QWidget* parent = nullptr);

  QString text() const { return m_text; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QString m_text;
  std::function<void()> m_onTap;
  bool m_hovered = false;
};
