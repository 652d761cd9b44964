#pragma once

#include <QVariantMap>
#include <QWidget>

class QVBoxLayout;

// Opens the app's screens and dialogs directly, with made-up data where they need some, so that
// each can be looked at without its normal road; also the rating prompt's conditions and the
// community rules' acceptance.
class DebugScreenLauncherScreen : public QWidget {
  Q_OBJECT
 public:
  explicit DebugScreenLauncherScreen(QWidget* parent = nullptr);

  static constexpr const char* kFakeMessageText =
      "This is a fake message, just to see how the report flow looks.";
  static constexpr const char* kFakeMessageNick = "FakeQuitter";

 private:
  void addSections(QVBoxLayout* column);
  // A button that pushes the screen of that class.
  QWidget* pushButton(const QString& label, const QString& screenClass,
                      const QVariantMap& arguments = {});
  void showMustAcceptRules();
  void forgetAcceptedCommunityRules();
};
