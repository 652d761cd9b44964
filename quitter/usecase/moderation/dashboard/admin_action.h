#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

#include "common/infrastructure/http/request_parameters.h"

class QWidget;
class VelmoraApiClient;

// One of the dashboard's one-shot actions on the back end: checks that it has its data, asks,
// sends, then runs its completion and shows the success dialog, or says that it failed. Texts
// are the moderators' own, in English. Nothing is kept between runs.
class AdminAction {
 public:
  struct Definition {
    QString path = {};
    // Sent as typed, without trimming.
    RequestParameters parameters = {};
    // Each value that must not be empty, and the toast that says it is missing; in order.
    QList<QPair<QString, QString>> required = {};
    QString confirmationTitle = {};
    QString confirmationText = {};
    QString failureToast = {};
    // The reply is a text of its own that must not be blank; the success dialog shows
    // `successMessage` of it. Otherwise any reply but a blank one is a success.
    bool textReply = false;
    std::function<QString(const QString& reply)> successMessage = {};
  };

  static Definition approveUser(const QString& email);
  static Definition disableUser(const QString& nick);
  static Definition deletePushNotificationsTokens(const QString& nick);
  static Definition forgetThirdPartyLogins(const QString& nick);
  static Definition generateNewPassword(const QString& nick);
  static Definition clearCache();
  static Definition sendMentionPush(const QString& author, const QString& target);
  static Definition sendDebugPush();

  AdminAction(std::shared_ptr<VelmoraApiClient> client, Definition definition);

  // `onDone` runs after a success, before the success dialog; the dialog shows only while
  // `context` does, a failure's toast in any case.
  QCoro::Task<> launch(QWidget* context, std::function<void()> onDone = {}) const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
  Definition m_definition;
};
