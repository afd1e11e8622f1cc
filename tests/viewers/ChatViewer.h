#ifndef CHATVIEWER_H
#define CHATVIEWER_H

// The chat viewer at the size the module gives it, and what its message
// pane shows.

#include "CThirdAppWinFrame.h"
#include "ChatFakes.h"
#include "VLMessageControl.h"

#include <QLabel>
#include <QMap>
#include <QScrollArea>

struct ChatViewer
{
    explicit ChatViewer(chatfakes::ChatApplication& app, int account = 0, bool hideCheck = false)
        : window(&app, account, hideCheck, nullptr)
    {
        window.resize(710, 595);
    }

    QScrollArea* Pane() { return window.findChild<QScrollArea*>(QStringLiteral("TableMessageDetail")); }
    int Bubbles() { return window.findChildren<VLMessageControl*>().size(); }
    // The texts of the bubbles shown in the pane's view, with where each
    // stands in it.
    QMap<QString, int> ShownTexts()
    {
        QWidget* view = Pane()->viewport();
        QMap<QString, int> shown;
        for (VLMessageControl* bubble : window.findChildren<VLMessageControl*>()) {
            QLabel* content = bubble->findChild<QLabel*>(QStringLiteral("label_content"));
            const QRect box(content->mapTo(view, QPoint()), content->size());
            if (bubble->isVisibleTo(view) && box.intersects(view->rect()))
                shown.insert(content->text(), box.top());
        }
        return shown;
    }

    CThirdAppWinFrame window;
};

#endif // CHATVIEWER_H
