#include "testing/offered_pipe.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OfferedPipe::OfferedPipe(const QString& path, QByteArray bytes)
    : m_keeper(QFile::encodeName(path) + ".keeper") {
  const QByteArray pipe = QFile::encodeName(path);
  if (::mkfifo(pipe.constData(), 0600) != 0) return;
  if (::link(pipe.constData(), m_keeper.constData()) != 0) return;
  m_writer = std::thread([keeper = m_keeper, bytes = std::move(bytes)] {
    QFile file(QFile::decodeName(keeper));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  });
}

OfferedPipe::~OfferedPipe() {
  if (!m_writer.joinable()) return;
  const int release = ::open(m_keeper.constData(), O_RDONLY | O_NONBLOCK);
  m_writer.join();
  if (release >= 0) ::close(release);
  ::unlink(m_keeper.constData());
}
