#pragma once

#include <QDate>
#include <QPointer>
#include <optional>

#include "common/widget/localized_widget.h"
#include "quitter/data/quitter.h"
#include "quitter/usecase/heart_recovery/data/resting_heart_rate_data.h"

class HeartRecoveryLoader;
class QScrollArea;
class QVBoxLayout;

// The span the screen's chart shows.
struct HeartRecoverySpan {
  QDate start;
  QDate end;
  bool operator==(const HeartRecoverySpan& other) const = default;
};

// The resting heart rate before quitting against the last two weeks: the connection view while
// access is missing, else the chart with its ranges, the two averages and the notices.
class HeartRecoveryScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit HeartRecoveryScreen(Quitter quitter, QWidget* parent = nullptr);
  ~HeartRecoveryScreen() override;

  // The overview, or `rangeDays` ending `page` ranges before today.
  static HeartRecoverySpan spanFor(const RhrComparisonWindows& windows, bool overview,
                                   int rangeDays, int page);
  // The mean heart rate of `records`; none for no records.
  static std::optional<double> average(const QList<RestingHeartRateRecord>& records);

  void reload(bool authorize = false);
  HeartRecoveryLoader* loader() const { return m_loader; }
  bool overview() const { return m_overview; }
  int rangeDays() const { return m_rangeDays; }
  int page() const { return m_page; }
  // Paging back is possible while the quit day or an older record lies before the span.
  bool canGoBack() const;
  bool canGoForward() const { return m_page > 0; }

  void chooseOverview();
  void chooseRange(int days);
  void previous();
  void next();

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void rebuild();
  void logView(const RestingHeartRateData& data);
  QWidget* connectionView(const RestingHeartRateData& data);
  QWidget* analysisView(const RestingHeartRateData& data);
  QWidget* rangeHeader(const RestingHeartRateData& data, const HeartRecoverySpan& span);
  QWidget* averages(const RestingHeartRateData& data);
  QWidget* featureRow(const QString& title, const QString& subtitle);
  QWidget* privacyCard();
  QWidget* connectCard(const RestingHeartRateData& data);

  Quitter m_quitter;
  HeartRecoveryLoader* m_loader;
  int m_rangeDays = 30;
  bool m_overview = true;
  int m_page = 0;
  std::optional<bool> m_lastLoggedAuthorized;
  const AppLocalizations* m_texts = nullptr;
  QVBoxLayout* m_body = nullptr;
  QPointer<QScrollArea> m_scroll;
};
