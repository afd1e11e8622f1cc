#ifndef SIMULATEDATTACHMENT_H
#define SIMULATEDATTACHMENT_H

#include "contract/IDataAttachment.h"

#include <atomic>

// One attachment of a simulated message. Its contents are fixed when it is
// made; only the restore flag changes.
class SimulatedAttachment : public IDataAttachment
{
public:
    struct Fields
    {
        int nType = 0;              // SE_AttachmentType
        QString strTitle;
        int nStatus = 0;            // transfers: 1 sent, 3 accepted
        QString strDescription;
        QString strFilePath;
        QString strLocalPath;
    };

    explicit SimulatedAttachment(const Fields& fields);
    virtual ~SimulatedAttachment();

    int GetType() override;
    void Reserved1() override {}
    void SetChecked(bool bChecked) override;
    const QString& GetTitle() override;
    int GetStatus() override;
    const QString& GetDescription() override;
    void Reserved6() override {}
    void Reserved7() override {}
    void Reserved8() override {}
    void Reserved9() override {}
    const QString& GetFilePath() override;
    void Reserved11() override {}
    const QString& GetLocalPath() override;

    bool IsChecked() const;

private:
    const Fields m_fields;
    std::atomic<bool> m_bChecked{true};
};

#endif // SIMULATEDATTACHMENT_H
