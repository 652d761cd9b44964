#include "platform/single_instance_lock.h"

#include <QDateTime>
#include <QFileInfo>
#include <QThread>

SingleInstanceLock::SingleInstanceLock(const QString& home)
    : m_path(home + "/velmora.lock"), m_lock(m_path) {
  // Age says nothing here: a running app holds its home for days.
  m_lock.setStaleLockTime(0);
}

bool SingleInstanceLock::tryLock() {
  // A lock file that names no holder (cut short or damaged) is never stale to QLockFile, so it
  // would turn every start away. A start names itself right after making the file: one still
  // unnamed at kUnnamedLockAge goes, unless a process holds it locked.
  while (!m_lock.tryLock(0)) {
    if (m_lock.error() != QLockFile::LockFailedError || holderPid() != 0) return false;
    const QDateTime written = QFileInfo(m_path).lastModified();
    const std::chrono::milliseconds age(
        written.isValid() ? qAbs(written.msecsTo(QDateTime::currentDateTime())) : 0);
    if (age >= kUnnamedLockAge) return m_lock.removeStaleLockFile() && m_lock.tryLock(0);
    QThread::msleep(kUnnamedLockRecheck.count());
  }
  return true;
}

qint64 SingleInstanceLock::holderPid() const {
  qint64 pid = 0;
  QString hostname;
  QString application;
  return m_lock.getLockInfo(&pid, &hostname, &application) ? pid : 0;
}
