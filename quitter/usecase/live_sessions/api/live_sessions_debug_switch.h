#pragma once

// The developer tools' switch that makes a fixed "debug" session stream, to try the banner and
// the live form without a real broadcast. Off at start; one instance in the registry.
class LiveSessionsDebugSwitch {
 public:
  bool isOn() const { return m_on; }
  void setOn(bool on) { m_on = on; }

 private:
  bool m_on = false;
};
