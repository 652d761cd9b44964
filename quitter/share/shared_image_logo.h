#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>

// A product logo inside a shared picture, 400 × 36: painted from a picture loaded ahead with
// `load` (rendering never waits); empty while it is not loaded.
class SharedImageLogo : public QWidget {
  Q_OBJECT
 public:
  SharedImageLogo(const QString& asset, QWidget* parent = nullptr);

  // Loads the asset's picture once for the rest of the run; later calls do nothing.
  static QCoro::Task<> load(const QString& asset);
  static bool isLoaded(const QString& asset);

  static constexpr int kWidth = 400;
  static constexpr int kHeight = 36;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
