#pragma once

#include <QObject>
#include <QString>

// The count of received buddy requests newer than the last one the user has seen, for the badge
// of the community's buddies tab. The buddies feature registers the one.
class UnseenBuddiesInvitationsCounterDatabase : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  virtual int unseenCount() const = 0;
  // The badge's text: "99+" above 99, else the count ("0" included).
  QString unseenInvitations() const {
    const int count = unseenCount();
    return count > 99 ? QStringLiteral("99+") : QString::number(count);
  }

 signals:
  void changed();
};
