#include "view/gui/ViewSubsampler.h"

#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/system/RegisteredMessage.h"
#include "render/cache/CBitmapSubsampleThread.h"
#include "view/IViewTool.h"
#include "view/KendrelView.h"
#include "view/gui/KendrelViewWindow.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<KendrelViewWindow*>& OpenWindows()
{
    static std::vector<KendrelViewWindow*> windows;
    return windows;
}

bool IsHeldBackByDrag(KendrelView& view, CObject* picture)
{
    const IViewTool* tool = view.GetCurrentViewTool();
    if (!tool || !tool->IsDragging())
        return false;
    const Selection* selection = view.GetSelection();
    return !selection || selection->IndexOf(dynamic_cast<DrawObject*>(picture)) != 0;
}

} // namespace

ViewSubsampler::ViewSubsampler(KendrelDoc& document) : m_document(document) {}

ViewSubsampler::~ViewSubsampler()
{
    Release();
}

void ViewSubsampler::Install()
{
    KendrelDoc::SetSubsamplerFactory(
        [](KendrelDoc& document) -> std::unique_ptr<IDocSubsampler> { return std::make_unique<ViewSubsampler>(document); });
}

void ViewSubsampler::OnWindowOpened(KendrelViewWindow& window)
{
    OpenWindows().push_back(&window);
}

void ViewSubsampler::OnWindowClosing(KendrelViewWindow& window)
{
    std::erase(OpenWindows(), &window);
    KendrelDoc* document = window.GetView().GetDocument();
    auto* own = document ? dynamic_cast<ViewSubsampler*>(document->GetSubsampler()) : nullptr;
    if (own && own->m_window == &window)
        own->Release();
}

void ViewSubsampler::QueueSubsample(CObject* picture, int level)
{
    // While a drag repaints the view over and over, only the picture that
    // heads the selection may load a finer level.
    if (m_window && IsHeldBackByDrag(m_window->GetView(), picture))
        return;
    if (!m_thread) {
        const auto& windows = OpenWindows();
        const auto shown = std::find_if(windows.begin(), windows.end(), [this](KendrelViewWindow* w) {
            return w->GetView().GetDocument() == &m_document;
        });
        if (shown == windows.end())
            return;
        if (IsHeldBackByDrag((*shown)->GetView(), picture))
            return;
        m_window = *shown;
        m_thread = std::make_unique<CBitmapSubsampleThread>(&m_document, m_window);
        CBitmapSubsampleThread* thread = m_thread.get();
        m_window->GetView().SetWorkerMessageHandler(RegisteredMessages::BitmapSubsample_ResumeSaves,
                                                    [thread](intptr_t) { thread->OnResumeSaves(); });
    }
    m_thread->QueueSubsample(picture, level);
}

void ViewSubsampler::Cancel()
{
    if (m_thread)
        m_thread->Cancel();
}

bool ViewSubsampler::IsIdle() const
{
    return !m_thread || m_thread->IsIdle();
}

void ViewSubsampler::Release()
{
    if (!m_thread)
        return;
    m_document.GetLock().Lock();
    m_thread->Cancel();
    m_document.GetLock().Unlock();
    m_thread.reset();
    m_window->GetView().SetWorkerMessageHandler(RegisteredMessages::BitmapSubsample_ResumeSaves, nullptr);
    m_window = nullptr;
}
