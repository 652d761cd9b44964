#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <optional>

// One row of the watch's table (row type "DataRow"): a figure above its label, beside an icon.
class DataRowController : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kRowType = "DataRow";
  // The icon's size in points.
  static constexpr double kIconSize = 28;

  // The icons of the app's assets, by name.
  enum class Image { time, money, flame, calendar };
  static QString rawValue(Image image);
  // None for any other name.
  static std::optional<Image> imageFromRawValue(const QString& rawValue);

  // What a row shows.
  struct Model {
    QString topText;
    QString bottomText;
    Image imageName = Image::calendar;
    // When present, the icon is the coin of this symbol.
    std::optional<QString> currencySymbol;

    bool operator==(const Model& other) const = default;
  };

  // `screenScale`: the watch screen's pixels per point, at which icons are drawn.
  explicit DataRowController(double screenScale, QWidget* parent = nullptr);

  void configure(const Model& model);

  QLabel* topLabel() const { return m_topLabel; }
  QLabel* bottomLabel() const { return m_bottomLabel; }
  QLabel* iconImage() const { return m_iconImage; }

 protected:
  // The row's rounded platter.
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Both texts start at the icon's side, whatever their own direction: a figure in Arabic
  // digits has none of its own.
  void alignTexts();

  double m_screenScale;
  QLabel* m_topLabel;
  QLabel* m_bottomLabel;
  QLabel* m_iconImage;
};
