// Writes the large sample lab: the sample lab's devices, accounts and
// backups, the first backup grown to the size of a well-used phone (about
// 100,000 messages in thousands of conversations, tens of thousands of
// notes, contacts, calls and events), and thousands of further backups shaped
// like the sample's. The same seed always gives the same lab.
//
//   lab-generator TEMPLATE OUTPUT [--seed N] [--backups N]

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>
#include <random>

namespace {

const quint64 kDefaultSeed = 20251103;
// The total number of backups in the output, with the template's own counted in, not the number to
// add.
const int kDefaultBackups = 3000;

// Records of the grown backup by application type; the rest keep theirs.
// Conversations hold 3 to 32 messages (about 16 on average), so the three
// chat apps come to about 100,000 messages.
const struct { int type; int records; } kGrownApps[] = {
    {4, 3000},   // Messages: conversations
    {2, 2000},   // WeChat: conversations
    {3, 1500},   // WhatsApp: conversations
    {6, 20000},  // Notes
    {9, 30000},  // Contacts
    {10, 40000}, // Call History
    {11, 20000}, // Calendar
    {12, 5000},  // Bookmarks
    {13, 20000}, // Safari History
    {14, 5000},  // Reminders
};

const char* const kOwners[] = {"Anna", "Ben", "Chris", "Daniel", "Elena", "Farah", "Gustav", "Hana", "Ingrid",
                               "Jonas", "Kenji", "Lina", "Mateo", "Nora", "Omar", "Petra", "Quinn", "Rosa",
                               "Sven", "Tove", "Ugo", "Vera", "Wei", "Xenia", "Yusuf", "Zoe"};
const struct { const char* productType; const char* model; } kModels[] = {
    {"iPhone8,1", "iPhone"}, {"iPhone10,3", "iPhone"}, {"iPhone12,1", "iPhone"}, {"iPhone13,2", "iPhone"},
    {"iPhone14,2", "iPhone"}, {"iPhone15,4", "iPhone"}, {"iPhone16,1", "iPhone"}, {"iPhone17,3", "iPhone"},
    {"iPhone18,1", "iPhone"}, {"iPhone18,5", "iPhone"}, {"iPad8,1", "iPad"}, {"iPad13,18", "iPad"},
    {"iPad16,3", "iPad"}, {"iPad17,1", "iPad"}, {"iPod9,1", "iPod"}};
const char* const kVersions[] = {"12.5.7", "14.8.1", "15.7.9", "16.7.2", "17.1.2", "17.4.1", "18.1", "18.6.2"};

// Makes backups from a single random stream. Each draw advances the stream, so adding, removing or
// reordering calls to Below() changes what a given seed produces from that point on. Grown() draws
// nothing.
class Generator
{
public:
    explicit Generator(quint64 seed) : m_random(seed) {}

    // Gives 0 to n - 1; n must be positive, as 0 would divide by zero. The remainder is taken by
    // hand because the standard fixes the numbers of mt19937_64 but not those of its
    // distributions, which may differ between libraries.
    int Below(int n) { return int(m_random() % quint64(n)); }

    // Changes the record counts and nothing else. Qt's JSON objects are values, so app, apps and
    // scan are copies, and each has to be put back into the level above or the change is lost.
    QJsonObject Grown(QJsonObject backup)
    {
        QJsonObject scan = backup.value(QLatin1String("scan")).toObject();
        QJsonArray apps = scan.value(QLatin1String("apps")).toArray();
        for (int i = 0; i < apps.size(); ++i) {
            QJsonObject app = apps.at(i).toObject();
            const int type = app.value(QLatin1String("type")).toInt();
            for (const auto& grown : kGrownApps) {
                // Only the first account of an app grows; a second one keeps its size.
                if (grown.type == type && !Seen(apps, i, type)) {
                    app.insert(QLatin1String("records"), grown.records);
                    break;
                }
            }
            apps.replace(i, app);
        }
        scan.insert(QLatin1String("apps"), apps);
        backup.insert(QLatin1String("scan"), scan);
        return backup;
    }

    // A backup shaped like one of the sample's: its type, folder and
    // categories, with an owner, a model, a date, a size and counts of its own.
    QJsonObject Shaped(const QJsonObject& shape, int number)
    {
        // Starts empty, so a key of the template's backup that is not inserted below does not
        // reach the new one.
        QJsonObject backup;
        const auto& model = kModels[Below(int(sizeof kModels / sizeof *kModels))];
        const QString owner = QString::fromLatin1(kOwners[Below(int(sizeof kOwners / sizeof *kOwners))]);
        // A missing kind becomes 2, a missing type 0.
        backup.insert(QLatin1String("kind"), shape.value(QLatin1String("kind")).toInt(2));
        backup.insert(QLatin1String("type"), shape.value(QLatin1String("type")).toInt());
        backup.insert(QLatin1String("name"), QStringLiteral("%1's %2").arg(owner, QString::fromLatin1(model.model)));
        backup.insert(QLatin1String("productType"), QString::fromLatin1(model.productType));
        backup.insert(QLatin1String("version"),
                      QString::fromLatin1(kVersions[Below(int(sizeof kVersions / sizeof *kVersions))]));
        // The year runs from 2019 to 2025. Days stop at 28 so that the date exists in every month,
        // February included. Month 3 is padded to 03.
        backup.insert(QLatin1String("date"), QStringLiteral("20%1-%2-%3T%4:%5:%6Z")
                                                  .arg(19 + Below(7))
                                                  .arg(1 + Below(12), 2, 10, QLatin1Char('0'))
                                                  .arg(1 + Below(28), 2, 10, QLatin1Char('0'))
                                                  .arg(Below(24), 2, 10, QLatin1Char('0'))
                                                  .arg(Below(60), 2, 10, QLatin1Char('0'))
                                                  .arg(Below(60), 2, 10, QLatin1Char('0')));
        // The number is the backup's index in the output, so generated serials don't repeat: 42
        // gives LAB000000042.
        backup.insert(QLatin1String("serial"), QStringLiteral("LAB%1").arg(number, 9, 10, QLatin1Char('0')));
        backup.insert(QLatin1String("encrypted"), Below(20) == 0);
        // A multiple of 64 MiB, from 64 MiB up to 125 GiB. The product is formed in quint64, as it
        // would overflow an int, and stays small enough for a double to hold exactly.
        backup.insert(QLatin1String("size"), double(quint64(1 + Below(2000)) * 64 * 1024 * 1024));
        // The folder is shared with the shape, so many backups can point to the same one. If the
        // shape has none, the value is undefined and insert() adds no key.
        backup.insert(QLatin1String("folder"), shape.value(QLatin1String("folder")));

        QJsonObject scan;
        // Both lists are handled alike except for the name of their counter. Going through
        // QByteArray compares the text; comparing two char pointers would compare addresses.
        for (const char* key : {"apps", "media"}) {
            const char* count = QByteArray(key) == "apps" ? "records" : "files";
            QJsonArray items;
            for (const QJsonValue& value : shape.value(QLatin1String("scan")).toObject().value(QLatin1String(key)).toArray()) {
                QJsonObject item = value.toObject();
                // The rest of the item is kept as it is. The new count is at least 1, so no
                // category is empty, while calls may be 0 and appear only where the shape has
                // them.
                item.remove(QLatin1String("samples"));
                item.insert(QLatin1String(count), 1 + Below(400));
                if (item.contains(QLatin1String("calls")))
                    item.insert(QLatin1String("calls"), Below(100));
                items.append(item);
            }
            scan.insert(QLatin1String(key), items);
        }
        backup.insert(QLatin1String("scan"), scan);
        return backup;
    }

private:
    // Looks only at entries ahead of the given index. With types 4, 2, 4 the entry at index 2
    // counts as seen, the one at index 0 does not.
    static bool Seen(const QJsonArray& apps, int before, int type)
    {
        for (int i = 0; i < before; ++i) {
            if (apps.at(i).toObject().value(QLatin1String("type")).toInt() == type)
                return true;
        }
        return false;
    }

    std::mt19937_64 m_random;
};

// Returns the exit code, so that main() can report and leave in one statement.
int Fail(const QString& message)
{
    std::fprintf(stderr, "lab-generator: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    quint64 seed = kDefaultSeed;
    int backups = kDefaultBackups;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        bool ok = true;
        // An option needs a value after it. As the last argument it is taken for a file name, so
        // "T O --seed" counts three files and ends in the usage message.
        if (args.at(i) == QLatin1String("--seed") && i + 1 < args.size())
            seed = args.at(++i).toULongLong(&ok);
        else if (args.at(i) == QLatin1String("--backups") && i + 1 < args.size())
            backups = args.at(++i).toInt(&ok);
        else
            files << args.at(i);
        // The index has already moved on to the value, so the option's name is one place back.
        if (!ok)
            return Fail(QStringLiteral("%1 takes a number").arg(args.at(i - 1)));
    }
    if (files.size() != 2)
        return Fail(QStringLiteral("usage: lab-generator TEMPLATE OUTPUT [--seed N] [--backups N]"));

    QFile in(files.at(0));
    if (!in.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1").arg(files.at(0)));
    QJsonParseError error;
    // A failed parse gives an empty object, so the error can be checked afterwards. A root that is
    // not an object also ends up empty and is caught by the check for backups.
    QJsonObject lab = QJsonDocument::fromJson(in.readAll(), &error).object();
    if (error.error != QJsonParseError::NoError)
        return Fail(QStringLiteral("%1: %2").arg(files.at(0), error.errorString()));

    const QJsonArray shapes = lab.value(QLatin1String("backups")).toArray();
    // Below this point at(0) and Below(shapes.size()) both rely on at least one shape.
    if (shapes.isEmpty())
        return Fail(QStringLiteral("%1 has no backups to follow").arg(files.at(0)));
    Generator generator(seed);
    QJsonArray out;
    out.append(generator.Grown(shapes.at(0).toObject()));
    for (int i = 1; i < shapes.size(); ++i)
        out.append(shapes.at(i));
    // Fills up to the total: with 5 template backups and a total of 3000 it adds 2995, numbered 5
    // to 2999. A template that already has more is not cut. Shapes come from the template, not
    // from the grown copy.
    for (int i = out.size(); i < backups; ++i)
        out.append(generator.Shaped(shapes.at(generator.Below(shapes.size())).toObject(), i));
    lab.insert(QLatin1String("backups"), out);

    // The folders are named relative to the lab; the output may lie elsewhere.
    const QDir from = QFileInfo(files.at(0)).absoluteDir();
    const QDir to = QFileInfo(files.at(1)).absoluteDir();
    if (from != to) {
        QJsonArray moved;
        for (const QJsonValue& value : qAsConst(out)) {
            QJsonObject backup = value.toObject();
            const QString folder = backup.value(QLatin1String("folder")).toString();
            // From /lab/a to /lab/b, the folder "x" becomes "../a/x". An empty folder is left
            // alone, because it would otherwise turn into a path to the template's own directory.
            if (!folder.isEmpty())
                backup.insert(QLatin1String("folder"), to.relativeFilePath(from.absoluteFilePath(folder)));
            moved.append(backup);
        }
        lab.insert(QLatin1String("backups"), moved);
    }

    QDir().mkpath(to.absolutePath());
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failure leaves
    // an earlier output untouched. The directory must exist before open().
    QSaveFile file(files.at(1));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(lab).toJson(QJsonDocument::Compact)) < 0
        || !file.commit())
        return Fail(QStringLiteral("cannot write %1").arg(files.at(1)));
    return 0;
}
