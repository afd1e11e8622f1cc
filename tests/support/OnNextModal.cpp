/*
 * The action is copied into each zero timer, which re-arms until a modal widget is active.
 */
#include "OnNextModal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

void OnNextModal(const std::function<void(QWidget*)>& action)
{
    QTimer::singleShot(0, [action] {
        if (QWidget* modal = QApplication::activeModalWidget())
            action(modal);
        else
            OnNextModal(action);
    });
}
