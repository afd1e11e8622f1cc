#ifndef SICLOUDACCOUNT_H
#define SICLOUDACCOUNT_H

#include <QString>

// Credentials from the iCloud sign-in page, kept only for the sign-in call.
struct SICloudAccount
{
    QString strAppleId;
    QString strPassword;

    // Overwrites the password where this record holds the only copy, then drops it.
    void ClearPassword()
    {
        if (strPassword.isDetached())
            strPassword.fill(QChar(0));
        strPassword.clear();
    }

    ~SICloudAccount() { ClearPassword(); }
    SICloudAccount() = default;
    SICloudAccount(const SICloudAccount&) = default;
    SICloudAccount& operator=(const SICloudAccount&) = default;
};

#endif // SICLOUDACCOUNT_H
