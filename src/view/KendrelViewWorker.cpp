// The messages workers post to the page view's window.
#include "view/KendrelView.h"

#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "platform/system/RegisteredMessage.h"

bool KendrelView::OnWorkerMessage(uint32_t message, intptr_t lParam)
{
    if (message == RegisteredMessages::BitmapSubsample_InvalidateBitmapRect) {
        auto* object = reinterpret_cast<DrawObject*>(lParam);
        // The picture may have left the document since the worker posted:
        // it is looked for by address before it is touched.
        Selection probe(m_document);
        probe.Add(object);
        probe.Validate();
        if (probe.IsEmpty() || !m_tileEngine)
            return true;
        const CRect bounds = object->GetTotalTransform().Applied(object->GetVisibleBBox()).Normalized();
        InvalidateObjectArea(object, bounds);
        return true;
    }
    const auto handler = m_workerHandlers.find(message);
    if (handler == m_workerHandlers.end())
        return false;
    handler->second(lParam);
    return true;
}

void KendrelView::SetWorkerMessageHandler(uint32_t message, WorkerMessageHandler handler)
{
    if (handler)
        m_workerHandlers[message] = std::move(handler);
    else
        m_workerHandlers.erase(message);
}
