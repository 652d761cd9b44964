#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

class ThemedTextLabel;

// One tool of the cravings hub: a coloured band with the tool's picture, its title and a short
// description; a tap opens the tool.
class ResistYourCravingsRow : public QWidget {
  Q_OBJECT
 public:
  ResistYourCravingsRow(QColor color, const QString& illustration, std::function<void()> onPressed,
                        QWidget* parent = nullptr);

  void setTexts(const QString& title, const QString& body);

 private:
  ThemedTextLabel* m_title;
  ThemedTextLabel* m_body;
};
