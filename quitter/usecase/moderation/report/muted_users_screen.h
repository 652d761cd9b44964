#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QWidget>
#include <memory>

class MutedUsersDatabase;
class QVBoxLayout;

// The members muted on this device, each with its way to the public profile and to unmute.
class MutedUsersScreen : public QWidget {
  Q_OBJECT
 public:
  explicit MutedUsersScreen(std::shared_ptr<MutedUsersDatabase> mutedUsers,
                            QWidget* parent = nullptr);

  const QStringList& shownNicks() const { return m_nicks; }

 private:
  void load();
  void rebuild();
  QWidget* buildEmptyCase();
  QWidget* buildList();
  QWidget* buildRow(const QString& nick);
  QCoro::Task<> openProfile(QString nick);
  QCoro::Task<> unmute(QString nick);

  std::shared_ptr<MutedUsersDatabase> m_mutedUsers;
  QStringList m_nicks;
  QVBoxLayout* m_body;
  QWidget* m_content = nullptr;
};
