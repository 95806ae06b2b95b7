#include "app/startup/HintObservers.h"

#include "document/core/DocumentHintObserver.h"
#include "document/records/HintManager.h"
#include "view/ViewActivationObserver.h"

void InstallHintObservers()
{
    SetDocumentHintObserver([](int hint, CObject* object) {
        if (HintManager* manager = HintManager::GetInUse())
            manager->Broadcast(hint, object);
    });
    SetViewActivationObserver([](KendrelView& view, bool active) {
        HintManager* manager = HintManager::GetInUse();
        if (!manager)
            return;
        if (active)
            manager->NotifyViewActivated(&view);
        else
            manager->NotifyViewDeactivated(&view);
    });
}
