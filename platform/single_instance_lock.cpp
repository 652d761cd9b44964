#include "platform/single_instance_lock.h"

SingleInstanceLock::SingleInstanceLock(const QString& home)
    : m_path(home + "/velmora.lock"), m_lock(m_path) {
  // Age says nothing here: a running app holds its home for days.
  m_lock.setStaleLockTime(0);
}

bool SingleInstanceLock::tryLock() {
  if (m_lock.tryLock(0)) return true;
  // A lock file that names no holder (cut short or damaged) is never stale to QLockFile, so it
  // would turn every start away. It goes unless a process still holds it open and locked.
  if (m_lock.error() != QLockFile::LockFailedError || holderPid() != 0) return false;
  return m_lock.removeStaleLockFile() && m_lock.tryLock(0);
}

qint64 SingleInstanceLock::holderPid() const {
  qint64 pid = 0;
  QString hostname;
  QString application;
  return m_lock.getLockInfo(&pid, &hostname, &application) ? pid : 0;
}
