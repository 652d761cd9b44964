#pragma once

#include <QVariant>

// How a screen or dialog closed.
enum class Result { done, cancelled, error };

// The value a screen or dialog closes with: the outcome and, for `done`, optional data.
class NavigationResult {
 public:
  explicit NavigationResult(Result result, QVariant data = {})
      : m_result(result), m_data(std::move(data)) {}

  static NavigationResult cancelled() { return NavigationResult(Result::cancelled); }
  // What a push that failed yields.
  static NavigationResult error() { return NavigationResult(Result::error); }
  static NavigationResult done(QVariant data = {}) {
    return NavigationResult(Result::done, std::move(data));
  }

  Result result() const { return m_result; }
  const QVariant& data() const { return m_data; }
  bool isDone() const { return m_result == Result::done; }

  bool operator==(const NavigationResult&) const = default;

 private:
  Result m_result;
  QVariant m_data;
};
