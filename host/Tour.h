#ifndef TOUR_H
#define TOUR_H

#include <QDir>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class HostWindow;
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
    // Clicks a button (or presses at the middle of any other widget).
    bool click(QWidget* widget);
    // Clicks the visible button whose text (without '&') is text.
    bool clickButton(const QString& text);

    // The next modal box or dialog that opens is saved as NN-name.png and
    // answered by clicking its button labelled buttonText.
    void answerNextModal(const QString& name, const QString& buttonText);
    // True once every answer given with answerNextModal has been used.
    bool modalsAnswered() const { return m_pendingAnswers == 0; }

    // Saves the active modal box, else the host window, as NN-name.png.
    QString snapshot(const QString& name);

private:
    QList<QWidget*> topLevels() const;

    HostWindow* m_pHost;
    QDir m_directory;
    int m_nShot = 0;
    int m_pendingAnswers = 0;
};

// An ordered list of named steps. After each step the tour saves a picture;
// a step that returns false ends the tour.
class Tour
{
public:
    using Step = std::function<bool(TourContext&)>;
    using Provider = void (*)(Tour&);

    void addStep(const QString& name, Step step);
    // Runs every step; answers 0 when all passed.
    int run(TourContext& context);

    // Each area registers its steps once, from its own TourSteps<Area>.cpp;
    // providers run in the order of their numbers.
    static bool registerProvider(int order, Provider provider);
    // A tour with the steps of every registered provider.
    static Tour fromProviders();

private:
    struct Entry
    {
        QString name;
        Step step;
    };
    QList<Entry> m_steps;
};

#endif // TOUR_H
