/*
 * Hashes a secret with a fresh random salt and later checks a candidate by hashing it with that
 * same salt. A default-made digest has no hash and matches nothing.
 */
#include "SecretDigest.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

SecretDigest SecretDigest::Of(const QString& secret)
{
    SecretDigest digest;
    digest.m_salt.resize(16);
    // Four 32-bit words fill exactly the 16 bytes above, so both numbers must change together.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(digest.m_salt.data()), 4);
    digest.m_hash = Hash(digest.m_salt, secret);
    return digest;
}

bool SecretDigest::IsSet() const
{
    return !m_hash.isEmpty();
}

bool SecretDigest::Matches(const QString& candidate) const
{
    if (!IsSet())
        return false;
    const QByteArray other = Hash(m_salt, candidate);
    // Constant-time comparison of two equally long hashes.
    unsigned char diff = 0;
    for (int i = 0; i < m_hash.size(); ++i)
        diff |= static_cast<unsigned char>(m_hash.at(i) ^ other.at(i));
    return diff == 0;
}

QByteArray SecretDigest::Hash(const QByteArray& salt, const QString& secret)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(secret.toUtf8());
    return hash.result();
}
