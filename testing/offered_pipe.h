#pragma once

#include <QByteArray>
#include <QString>
#include <thread>

// A named pipe in place of a file, whose writer offers `bytes` to whoever opens it for reading:
// code that reads what is not a file would see them. Opening a pipe waits for its other end, so
// the destructor releases a writer nobody met, through a second name of the pipe, and waits for
// it.
class OfferedPipe {
 public:
  OfferedPipe(const QString& path, QByteArray bytes);
  ~OfferedPipe();
  OfferedPipe(const OfferedPipe&) = delete;
  OfferedPipe& operator=(const OfferedPipe&) = delete;

  // False when the pipe could not be made.
  bool isValid() const { return m_writer.joinable(); }

 private:
  QByteArray m_keeper;
  std::thread m_writer;
};
