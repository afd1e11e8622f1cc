#ifndef ONNEXTMODAL_H
#define ONNEXTMODAL_H

#include <functional>

class QWidget;

// Runs action with the next modal widget once it is up (from the event
// loop of its modal run), by zero timers: no real-time wait.
void OnNextModal(const std::function<void(QWidget*)>& action);

#endif // ONNEXTMODAL_H
