#include "quitter/usecase/course/course_progress_channel.h"

#include "platform/event_channel.h"

CourseProgressChannel::CourseProgressChannel(QObject* parent)
    : QObject(parent), m_channel(new EventChannel(kChannel, this)) {
  connect(m_channel, &EventChannel::event, this,
          [this](const QVariant& value) { emit pillsReadInTheCar(value.toString()); });
}

#include "moc_course_progress_channel.cpp"
