#pragma once

#include <QWidget>
#include <functional>

// One home-screen widget the user can pin: its title and size over a preview; a tap anywhere on
// the card asks to pin it.
class WidgetItem : public QWidget {
  Q_OBJECT
 public:
  WidgetItem(const QString& title, const QString& sizeLabel, QString providerName,
             QWidget* preview, const QString& buttonText,
             std::function<void(const QString& providerName)> onTap, QWidget* parent = nullptr);

  const QString& providerName() const { return m_providerName; }

 private:
  QString m_providerName;
};
