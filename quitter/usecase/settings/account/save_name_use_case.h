#pragma once

#include <QCoro/QCoroTask>
#include <memory>

#include "quitter/usecase/settings/account/person_name.h"

class SaveNameApiCall;

// Saves the private name without the spaces around its parts, and answers it as saved.
class SaveNameUseCase {
 public:
  explicit SaveNameUseCase(std::shared_ptr<SaveNameApiCall> apiCall);
  QCoro::Task<PersonName> launch(QString firstName, QString lastName) const;

 private:
  std::shared_ptr<SaveNameApiCall> m_apiCall;
};
