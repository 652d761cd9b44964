#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QSpacerItem;

// What an AppScaffold shows; every field may be left at its default but the body.
struct AppScaffoldOptions {
  bool showTitle = true;
  std::optional<QString> title;
  // Shown instead of `title` when that does not fit on one line.
  std::optional<QString> shortTitle;
  // The back button's action; none pops the screen.
  std::function<void()> onBackPressed;
  QWidget* body = nullptr;
  QList<QWidget*> actions;
  // Under the app bar (tab bars).
  QWidget* bottom = nullptr;
  QWidget* floatingActionButton = nullptr;
  QWidget* bottomNavigationBar = nullptr;
  bool showBackButton = true;
  // A shadow under the app bar (not on the Cupertino look).
  bool showElevation = false;
  // A tap on the page takes the keyboard focus away (iOS only).
  bool unfocusOnTap = false;
  bool extendBodyBehindAppBar = false;
};

// The standard page: an app bar with the back button, the title (or the product logo) and the
// actions, the body, and for privileged accounts the developer menu as an end drawer. It names
// the window after its title while it is shown.
class AppScaffold : public QWidget {
  Q_OBJECT
 public:
  using Options = AppScaffoldOptions;
  // The app bar's height below the status bar, on every page that has one.
  static constexpr int kToolbarHeight = 56;

  explicit AppScaffold(Options options, QWidget* parent = nullptr);
  ~AppScaffold() override;

  // "T | Velmora" for a title T, else "Velmora".
  static QString windowTitleFor(const std::optional<QString>& title);

  QWidget* appBar() const { return m_appBar; }
  QWidget* floatingActionButton() const { return m_options.floatingActionButton; }
  QColor appBarColor() const;
  double appBarElevation() const;

  // The developer menu is there (a privileged account is signed in).
  bool hasEndDrawer() const;
  void openEndDrawer();
  void closeEndDrawer();

  QSize sizeHint() const override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildAppBar();
  QWidget* makeTitle();
  void updateEndDrawer();
  void layoutChildren();
  void listenToScope();
  // Between the leading edge (or the back button) and the title.
  void updateTitleSpacing();

  Options m_options;
  QWidget* m_appBar = nullptr;
  QWidget* m_toolbar = nullptr;
  QWidget* m_titleSlot = nullptr;
  QWidget* m_backButton = nullptr;
  QSpacerItem* m_titleSpacing = nullptr;
  QWidget* m_shadow = nullptr;
  QWidget* m_endDrawerButton = nullptr;
  QWidget* m_endDrawerEdge = nullptr;
  QPointer<QWidget> m_endDrawer;
  QMetaObject::Connection m_scopeConnection;
  QMetaObject::Connection m_servicesConnection;
};
