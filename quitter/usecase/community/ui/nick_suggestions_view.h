#pragma once

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <functional>

class OpacityFader;
class QVBoxLayout;

// The "@nick" suggestions over the chat's input: one row per nick with its picture, at most 100
// high then scrolling, nothing when empty. Showing a row refreshes that member's public profile,
// at most once every 10 seconds per nick. The surface fades in.
class NickSuggestionsView : public QWidget {
  Q_OBJECT
 public:
  static constexpr qint64 kProfileRefreshSeconds = 10;

  explicit NickSuggestionsView(std::function<void(const QString& suggestion)> onChosen,
                               QWidget* parent = nullptr);

  void setSuggestions(const QStringList& suggestions);
  const QStringList& suggestions() const { return m_suggestions; }

 private:
  void refreshProfile(const QString& suggestion);

  std::function<void(const QString&)> m_onChosen;
  QStringList m_suggestions;
  QWidget* m_rows;
  QVBoxLayout* m_column;
  QHash<QString, QDateTime> m_refreshedAt;
  OpacityFader* m_fader;
};
