// The document's idle work: text composition and queued moves, then the
// layer effects of one spread per step.
#include "document/core/KendrelDoc.h"

#include "document/core/DocThreadManager.h"
#include "document/core/IHintHandler.h"
#include "document/core/ISpread.h"
#include "platform/kernel/MemoryManager.h"

#include <chrono>

namespace {

uint64_t NowMs()
{
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

ISpread* KendrelDoc::GetModeISpread()
{
    // Effects of a pasteboard nobody has made yet are no work.
    Spread* mode = GetModeSpread(false);
    return mode ? m_typedSpreads.GetAt(m_typedSpreads.IndexOf(mode)) : nullptr;
}

bool KendrelDoc::AreViewsIdle() const
{
    for (const IHintHandler* h : m_hintHandlers)
        if (!h->IsIdle())
            return false;
    return true;
}

void KendrelDoc::FlushPendingMoves()
{
    if (m_pendingMoveFlush)
        m_pendingMoveFlush();
}

void KendrelDoc::SetBackgroundWorkSuspended(bool suspended)
{
    const bool resumed = m_backgroundSuspended && !suspended;
    m_backgroundSuspended = suspended;
    if (resumed)
        FlushPendingMoves();
}

bool KendrelDoc::IdleStep(bool force)
{
    if (m_backgroundSuspended)
        return false;
    if (AreViewsIdle()) {
        const bool composing = m_threadManager->RunIdleStep();
        const bool fields = !composing && m_fieldRefresher && m_fieldRefresher();
        if (composing || fields)
            return true;
    }
    // Effects are the first work given up when memory runs short.
    if (!force && MemoryManager::GetMemoryUsage() > MemoryManager::GetMemoryCap() / 2)
        return false;
    if (m_effectsDone)
        return false;

    ISpread* target = nullptr;
    for (SpreadArray* list : {&m_spreads, &m_masterSpreads}) {
        for (int i = 0; !target && i < list->GetSize(); ++i) {
            ISpread* s = list->GetAt(i);
            if (s && !s->IsEffectsDone())
                target = s;
        }
    }
    if (!target) {
        ISpread* modeSpread = GetModeISpread();
        if (modeSpread && !modeSpread->IsEffectsDone())
            target = modeSpread;
    }
    if (!target) {
        m_effectsDone = true;
        return false;
    }
    if (CObject* rendered = target->RunDueEffects(GetEffectScreenDpi()))
        OnHint(HINT_EFFECTS_RENDERED, rendered);
    // A spread whose effects are not yet due keeps the idle loop asking.
    return true;
}

void KendrelDoc::ResetEffects(bool rearm)
{
    for (SpreadArray* list : {&m_spreads, &m_masterSpreads})
        for (int i = 0; i < list->GetSize(); ++i)
            if (ISpread* s = list->GetAt(i))
                s->ResetEffects(rearm);
    if (ISpread* s = GetModeISpread())
        s->ResetEffects(rearm);
    if (rearm) {
        m_effectsDone = false;
        m_effectsDue = NowMs();
    }
}
