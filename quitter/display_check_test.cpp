#include "quitter/display_check.h"

#include <gtest/gtest.h>

#include <QProcessEnvironment>

#include "quitter/velmora_program_test_support.h"

namespace {

TEST(DisplayCheckTest, OnlyAPlatformThatNeedsAMissingDisplayIsAProblem) {
  const struct {
    const char* name;
    QStringList variables;  // NAME=value
    QStringList arguments;
    bool problem;
  } cases[] = {
      {"nothing at all", {}, {}, true},
      {"an X display", {"DISPLAY=:0"}, {}, false},
      {"a Wayland display", {"WAYLAND_DISPLAY=wayland-0"}, {}, false},
      {"offscreen", {"QT_QPA_PLATFORM=offscreen"}, {}, false},
      {"offscreen first in a list", {"QT_QPA_PLATFORM=offscreen;xcb"}, {}, false},
      {"X asked for, none there", {"QT_QPA_PLATFORM=xcb"}, {}, true},
      {"X with options, none there", {"QT_QPA_PLATFORM=xcb:nograb", "WAYLAND_DISPLAY=w"}, {}, true},
      {"X asked for and there", {"QT_QPA_PLATFORM=xcb", "DISPLAY=:1"}, {}, false},
      {"a platform on the command line", {}, {"velmora", "-platform", "offscreen"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QProcessEnvironment environment;
    for (const QString& variable : c.variables) {
      environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    }
    const QString problem = DisplayCheck::problem(environment, c.arguments);
    EXPECT_EQ(!problem.isEmpty(), c.problem) << problem.toStdString();
    if (c.problem) {
      EXPECT_TRUE(problem.contains("--screenshot"));
    }
  }
}

using VelmoraWithoutADisplayTest = VelmoraProgramTest;

TEST_F(VelmoraWithoutADisplayTest, SaysSoAndExitsWithAnErrorInsteadOfAborting) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    m_environment.remove(variable);
  }
  start({});
  ASSERT_TRUE(m_process.waitForFinished(kProgramWaitMs));
  const QString output = QString::fromLocal8Bit(m_process.readAll());
  EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit) << output.toStdString();
  EXPECT_EQ(m_process.exitCode(), 1);
  EXPECT_TRUE(output.contains("no display")) << output.toStdString();
  EXPECT_TRUE(output.contains("--screenshot out.png"));
}

}  // namespace
