#pragma once

#include <QString>

// The digest some requests carry to show that they come from the app: the MD5 of the text
// followed by a salt shared with the back end.
class Md5Util {
 public:
  // With the salt this build was configured with.
  Md5Util();
  explicit Md5Util(QString salt);

  // 32 lower-case hexadecimal characters.
  QString digest(const QString& text) const;

 private:
  QString m_salt;
};
