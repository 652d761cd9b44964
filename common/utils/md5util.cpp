#include "common/utils/md5util.h"

#include <QCryptographicHash>

Md5Util::Md5Util() : m_salt(QStringLiteral(VELMORA_MD5_SALT)) {}

Md5Util::Md5Util(QString salt) : m_salt(std::move(salt)) {}

QString Md5Util::digest(const QString& text) const {
  return QString::fromLatin1(
      QCryptographicHash::hash((text + m_salt).toUtf8(), QCryptographicHash::Md5).toHex());
}
