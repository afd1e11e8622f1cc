#ifndef SIMULATEDRECORDFACTORY_H
#define SIMULATEDRECORDFACTORY_H

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class SimulatedRecordData;

// Makes the records of one simulated application entry: record n is a pure
// function of the entry's type, its seed and n, so every run and every order
// of reading gives the same records. A lab's "samples" give the first
// records explicit contents. Pictures are the files the backup folder holds
// under data/pictures and data/heads; without them picture paths are empty.
class SimulatedRecordFactory
{
public:
    // What kind of record an application type gives.
    enum Kind
    {
        KIND_CONVERSATION,
        KIND_NOTE,
        KIND_CALENDAR_EVENT,
        KIND_CONTACT,
        KIND_TABLE
    };

    SimulatedRecordFactory(int nType, quint64 nSeed, const QString& strBackupFolder, const QJsonArray& samples);

    static Kind KindOf(int nType);
    std::unique_ptr<SimulatedRecordData> Make(quint64 nIndex) const;

    // Checks a lab's samples for an entry of the type; on a fault names the
    // place below the list (such as "[2].messages[0].self") and the fault.
    static bool CheckSamples(int nType, const QJsonArray& samples, QString* pWhere, QString* pMessage);

private:
    std::unique_ptr<SimulatedRecordData> NewRecord() const;
    void MakeConversation(SimulatedRecordData& record, quint64 nIndex) const;
    void MakeNote(SimulatedRecordData& record, quint64 nIndex) const;
    void MakeCalendarEvent(SimulatedRecordData& record, quint64 nIndex) const;
    void MakeContact(SimulatedRecordData& record, quint64 nIndex) const;
    void MakeTableRow(SimulatedRecordData& record, quint64 nIndex) const;
    void FillFromSample(SimulatedRecordData& record, const QJsonObject& sample) const;

    quint64 Draw(quint64 nIndex, quint64 nSalt) const;
    QString Picture(quint64 nDraw) const;
    QString HeadImage(quint64 nDraw) const;
    QString Resolve(const QString& strPath) const;

    const int m_nType;
    const Kind m_eKind;
    const quint64 m_nSeed;
    const QString m_strFolder;
    const QJsonArray m_samples;
    QStringList m_pictures;
    QStringList m_heads;
};

#endif // SIMULATEDRECORDFACTORY_H
