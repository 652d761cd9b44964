#pragma once

#include <QWidget>

// Thanks the member for a report, says what happens next and offers to mute the author.
class ReportSubmittedScreen : public QWidget {
  Q_OBJECT
 public:
  explicit ReportSubmittedScreen(QString nick, QWidget* parent = nullptr);

 private:
  void mute();

  QString m_nick;
};
