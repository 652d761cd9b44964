#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <optional>

class QVBoxLayout;

// The smoking-cessation services of the user's country (from the network location), or of the
// country the user picks from the flag button.
class QuitLinesScreen : public QWidget {
  Q_OBJECT
 public:
  // Looks the country up from the network location; `country` skips that (samples, tests).
  explicit QuitLinesScreen(std::optional<QString> country = std::nullopt,
                           QWidget* parent = nullptr);

  // None while the country is being looked up; "" when the look-up failed.
  const std::optional<QString>& selectedCode() const { return m_selectedCode; }
  void setSelectedCode(const QString& code);

  // Opens the country list; a different country picked there becomes the selection.
  QCoro::Task<> selectCountry();

 private:
  QCoro::Task<> loadCountry();
  void rebuild();

  std::optional<QString> m_selectedCode;
  QVBoxLayout* m_page;
  QWidget* m_scaffold = nullptr;
};
