/*
 * Derives each two-hour call slot's texts from its position in the enum.
 */
#include "quitter/usecase/cravings/ssb/ssb_call_time.h"

namespace SsbCallTimes {

QList<SsbCallTime> all() {
  return {SsbCallTime::from9to11,  SsbCallTime::from11to13, SsbCallTime::from13to15,
          SsbCallTime::from15to17, SsbCallTime::from17to19, SsbCallTime::from19to21};
}

// Relies on consecutive values from 0: from15to17 is 3, so 9 + 6 = 15.
int startHour(SsbCallTime time) { return 9 + 2 * static_cast<int>(time); }

QString apiValue(SsbCallTime time) {
  const int start = startHour(time);
  // Pads hours to two digits, "09:00-11:00", where label shows "9:00 – 11:00".
  return QStringLiteral("%1:00-%2:00")
      .arg(start, 2, 10, QLatin1Char('0'))
      .arg(start + 2, 2, 10, QLatin1Char('0'));
}

QString label(SsbCallTime time) {
  const int start = startHour(time);
  return QStringLiteral("%1:00 – %2:00").arg(start).arg(start + 2);
}

}  // namespace SsbCallTimes
