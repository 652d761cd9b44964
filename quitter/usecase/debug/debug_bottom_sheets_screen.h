#pragma once

#include <QWidget>

class QVBoxLayout;

// The app's bottom sheets side by side for developers: each opens as its feature shows it,
// with made-up data.
class DebugBottomSheetsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit DebugBottomSheetsScreen(QWidget* parent = nullptr);

  static constexpr const char* kBanSampleNick = "debug_user";

 private:
  void addSections(QVBoxLayout* column);
};
