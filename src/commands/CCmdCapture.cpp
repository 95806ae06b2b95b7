#include "commands/CCmdCapture.h"

#include "commands/DocumentCmd.h"
#include "commands/SelectionCmd.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<CCmdCapture*>& Captures()
{
    static std::vector<CCmdCapture*> list;
    return list;
}

// A capture may remove itself while told: walk a copy.
template <class Call>
void ForEach(Call call)
{
    const std::vector<CCmdCapture*> list = Captures();
    for (CCmdCapture* capture : list)
        call(*capture);
}

template <class Offer>
bool OfferUntilTaken(Offer offer)
{
    const std::vector<CCmdCapture*> list = Captures();
    for (CCmdCapture* capture : list)
        if (!offer(*capture))
            return false;
    return true;
}

} // namespace

void AddCommandCapture(CCmdCapture* capture)
{
    if (capture && !IsCommandCaptureRegistered(capture))
        Captures().push_back(capture);
}

void RemoveCommandCapture(CCmdCapture* capture)
{
    auto& list = Captures();
    list.erase(std::remove(list.begin(), list.end(), capture), list.end());
}

bool IsCommandCaptureRegistered(const CCmdCapture* capture)
{
    const auto& list = Captures();
    return std::find(list.begin(), list.end(), capture) != list.end();
}

bool HasCommandCaptures()
{
    return !Captures().empty();
}

void NotifyCmdCapturesBeginGroup()
{
    ForEach([](CCmdCapture& c) { c.BeginGroup(); });
}

void NotifyCmdCapturesEndGroup()
{
    ForEach([](CCmdCapture& c) { c.EndGroup(); });
}

void NotifyCmdCapturesSuspend()
{
    ForEach([](CCmdCapture& c) { c.Suspend(); });
}

void NotifyCmdCapturesResume()
{
    ForEach([](CCmdCapture& c) { c.Resume(); });
}

bool OfferDocumentCmdToCaptures(const Kernel::CPtr<DocumentCmd>& command)
{
    return OfferUntilTaken([&](CCmdCapture& c) { return c.OnDocumentCmd(command); });
}

bool OfferSelectionCmdToCaptures(const Kernel::CPtr<SelectionCmd>& command, Selection& selection)
{
    return OfferUntilTaken([&](CCmdCapture& c) { return c.OnSelectionCmd(command, selection); });
}

bool OfferAddDoToCaptures(const Kernel::CPtr<OCCmd>& command, CObject* target)
{
    return OfferUntilTaken([&](CCmdCapture& c) { return c.OnAddDo(command, target); });
}

void NotifyCmdCapturesOpen(const std::wstring& description, bool useStack)
{
    ForEach([&](CCmdCapture& c) { c.OnOpen(description, useStack); });
}

void NotifyCmdCapturesClose()
{
    ForEach([](CCmdCapture& c) { c.OnClose(); });
}
