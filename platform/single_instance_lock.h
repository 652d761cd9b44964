#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>

// One running app per home: the first start holds "velmora.lock" in the home until it exits. The
// lock of a process that is gone (killed, crashed) is taken over, and so is a lock file that names
// no holder once it is kUnnamedLockAge old (a start waits for that) and no process holds it; that
// of a running one never, however old.
class SingleInstanceLock {
 public:
  // Far longer than a start takes between making its lock file and writing its name into it.
  static constexpr std::chrono::milliseconds kUnnamedLockAge{2000};
  static constexpr std::chrono::milliseconds kUnnamedLockRecheck{100};

  explicit SingleInstanceLock(const QString& home);

  // False while another running process holds the home.
  bool tryLock();
  // The process holding the home, 0 when unknown.
  qint64 holderPid() const;
  // Why the last tryLock failed: QLockFile::LockFailedError when another app holds the home;
  // otherwise the lock file could not be made (a full disk, a home that cannot be written).
  QLockFile::LockError error() const { return m_lock.error(); }
  QString path() const { return m_path; }

 private:
  QString m_path;
  QLockFile m_lock;
};
