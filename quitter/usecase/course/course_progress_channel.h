#pragma once

#include <QObject>
#include <QString>

class EventChannel;

// The native host's reports of pills read outside the app (event channel
// "com.dornick.velmora/course-progress"); the value of an event is not needed.
class CourseProgressChannel : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kChannel = "com.dornick.velmora/course-progress";

  explicit CourseProgressChannel(QObject* parent = nullptr);

 signals:
  void pillsReadInTheCar(const QString& event);

 private:
  EventChannel* m_channel;
};
