#pragma once

#include <QColor>
#include <QQueue>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/scheduler.h"

// Shows the window's snack bars at its bottom edge, one at a time: each stays for its time,
// then the next in line comes.
class SnackBarMessenger : public QWidget {
  Q_OBJECT
 public:
  // The messenger of `widget`'s window, made on first use.
  static SnackBarMessenger* of(QWidget* widget);
  ~SnackBarMessenger() override;

  void showSnackBar(const QString& message, std::optional<QColor> backgroundColor,
                    std::chrono::milliseconds duration);

  // The message on screen now, if any.
  std::optional<QString> currentMessage() const;
  int queuedCount() const { return static_cast<int>(m_queue.size()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QString message;
    std::optional<QColor> backgroundColor;
    std::chrono::milliseconds duration;
  };

  explicit SnackBarMessenger(QWidget* window);
  void showNext();
  void hideCurrent();
  void place();

  QQueue<Entry> m_queue;
  QWidget* m_current = nullptr;
  std::shared_ptr<Scheduler> m_scheduler;
  std::optional<Scheduler::Id> m_timer;
};
