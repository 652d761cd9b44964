#pragma once

#include <QString>
#include <exception>

class AppLocalizations;
class QWidget;

// The title and body of the error dialog for a failure, from the screen's message catalogue.
// Chosen by the failure's exact type.
class ApiErrorMessageMapper {
 public:
  explicit ApiErrorMessageMapper(const AppLocalizations& localizations);
  // With the catalogue of the widget's scope (English when the scope has none).
  static ApiErrorMessageMapper of(const QWidget* widget);

  QString getTitleForException(const std::exception& failure) const;
  QString getBodyForException(const std::exception& failure) const;

 private:
  const AppLocalizations& m_localizations;
};
