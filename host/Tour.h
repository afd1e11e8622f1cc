#ifndef TOUR_H
#define TOUR_H

#include <QDir>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class HostWindow;
class QTableWidget;
class SimulatedCore;

// What a tour step works with: the host, its core and the module's window,
// and the ways a person would wait, look and click.
class TourContext
{
public:
    TourContext(HostWindow* host, const QDir& directory);

    HostWindow* host() const { return m_pHost; }
    // Where the pictures go.
    QDir directory() const { return m_directory; }
    SimulatedCore* core() const;
    // The module's window inside the Restore tab.
    QWidget* module() const;

    // Processes events until condition holds; false after timeoutMs.
    bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
    // Lets queued events and the core's pending work settle.
    void settle(int timeoutMs = 2000);

    // The visible widget of that type and object name, in the host or any
    // other top-level window (dialogs, boxes); null when there is none.
    template <class T>
    T* find(const QString& objectName) const
    {
        for (QWidget* top : topLevels())
            for (T* widget : top->findChildren<T*>(objectName))
                if (widget->isVisible())
                    return widget;
        return nullptr;
    }
    // The visible widget of that object name, whatever its type.
    QWidget* page(const QString& objectName) const { return find<QWidget>(objectName); }
    // The text of the visible label of that name inside parent (pages share
    // their label names); empty when there is none.
    static QString labelText(QWidget* parent, const QString& labelName);
    // The child of that object name inside page; null when either is missing.
    static QWidget* child(QWidget* page, const char* name);

    // Clicks a button (or presses at the middle of any other widget).
    bool click(QWidget* widget);
    // Presses and releases the left button at point of widget.
    static void clickAt(QWidget* widget, const QPoint& point);
    // Clicks the visible button whose text (without '&') is text.
    bool clickButton(const QString& text);

    // The backup list on show, or null.
    QTableWidget* backupTable() const;
    // Clicks the first shown row of the backup list whose type and name
    // cells read typeName and owner; true once it is the current row.
    bool clickBackupRow(const QString& typeName, const QString& owner);
    // That row, then Next.
    bool openBackup(const QString& typeName, const QString& owner);
    // That row, Next, the choice page's tile of that name if one is given:
    // true once the restore-mode page shows a connected device.
    bool openRestoreMode(const QString& typeName, const QString& owner, const QString& tileName = QString());
    // The backup list is on show with its rows, the module idle.
    bool listShown() const;
    // Back from the restore-mode or choice page to the loaded backup list.
    bool backToList();

    // The title of the restore-mode page on show, or empty.
    QString modeTitle() const;
    // Waits until the restore-mode page shows a connected device.
    bool waitForModeConnected(int timeoutMs = 8000);
    // The title of the progress or result page on show, or empty.
    QString resultTitle() const;
    // The scan page on show, or null.
    QWidget* scanPage() const;
    // Waits until the scan page's scan has ended: Restore usable, host idle.
    bool waitForScanEnd(int timeoutMs);

    // Whether the lab's device of that serial is plugged in.
    bool isPlugged(const QString& serial) const;
    // Plugs the device in or out and waits until the core agrees.
    bool setPlugged(const QString& serial, bool plugged);

    // The next modal box or dialog that opens is saved as NN-name.png and
    // answered by clicking its button labelled buttonText.
    void answerNextModal(const QString& name, const QString& buttonText);
    // The next modal whose object name is objectName is saved as
    // NN-name.png (no picture when name is empty) and handed to action,
    // which ends it its own way.
    void handleNextModal(const QString& name, const QString& objectName, std::function<void(QWidget*)> action);
    // True once every modal expected with answerNextModal or
    // handleNextModal has been seen.
    bool modalsAnswered() const { return m_pendingAnswers == 0; }
    // Stops waiting for modals that never came (a failed step).
    void forgetModals();

    // Saves the active modal box, else the host window, as NN-name.png.
    QString snapshot(const QString& name);
    // Whether a picture of that name was saved since the last call.
    bool takeShotOf(const QString& name);
    // The number of the last picture saved (0 before the first).
    int lastPictureNumber() const { return m_nShot; }
    // Numbers the next picture after number, as when another tour wrote
    // pictures into the same folder.
    void continueNumberingAfter(int number);

    // Records a fault that ends the tour after the current step.
    void fail(const QString& problem);
    QStringList takeFailures();

private:
    QList<QWidget*> topLevels() const;

    HostWindow* m_pHost;
    QDir m_directory;
    int m_nShot = 0;
    int m_pendingAnswers = 0;
    QStringList m_shots;
    QStringList m_failures;
    QList<QObject*> m_watchers;
};

// An ordered list of named steps. After each step the tour saves a picture
// under the step's name, unless the step saved one of that name itself (a
// passing state it had to catch); a step that returns false, or that
// reported a fault through fail(), ends the tour with a non-zero answer.
class Tour
{
public:
    using Step = std::function<bool(TourContext&)>;
    using Provider = void (*)(Tour&);

    void addStep(const QString& name, Step step);
    // Runs every step; answers 0 when all passed.
    int run(TourContext& context);

    // Each area registers its steps once, from its own TourSteps<Area>.cpp;
    // providers run in the order of their numbers. A provider of a named
    // set only runs in a tour of that set (one that needs a lab of its own).
    static bool registerProvider(int order, Provider provider, const char* set = "");
    // A tour with the steps of every provider of that set ("" the main tour).
    static Tour fromProviders(const QString& set = QString());
    bool isEmpty() const { return m_steps.isEmpty(); }

private:
    struct Entry
    {
        QString name;
        Step step;
    };
    QList<Entry> m_steps;
};

#endif // TOUR_H
