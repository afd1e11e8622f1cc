#ifndef SECRETDIGEST_H
#define SECRETDIGEST_H

#include <QByteArray>
#include <QString>

// A salted digest of a lab password. The simulated core keeps only this and
// compares typed passwords against it; the password itself is not kept.
class SecretDigest
{
public:
    SecretDigest() = default;

    static SecretDigest Of(const QString& secret);

    bool IsSet() const;
    bool Matches(const QString& candidate) const;

private:
    static QByteArray Hash(const QByteArray& salt, const QString& secret);

    QByteArray m_salt;
    QByteArray m_hash;
};

#endif // SECRETDIGEST_H
