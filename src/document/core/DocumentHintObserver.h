#pragma once
// Hears every hint a document hands its views, after them: the main frame's
// update-hint observers (status bars, studio tabs, dialogs) are reached this
// way. The application installs it at start-up; none by default.
#include <functional>

class CObject;

using DocumentHintObserver = std::function<void(int hint, CObject* object)>;
void SetDocumentHintObserver(DocumentHintObserver observer);
