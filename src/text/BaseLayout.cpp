#include "text/BaseLayout.h"

#include "platform/classlib/CArchive.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/IPropSession.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CRoot.h"
#include "platform/system/OCAppRegistry.h"
#include "text/TextStoryFactory.h"

using Story::CLayout;
VT_IMPLEMENT_DYNCREATE(BaseLayout, CLayout)

namespace {
const wchar_t kMissingWarning[] = L"Some text stories were missing.";
const wchar_t kMissingText[] = L"<<< Story not found during load! >>>";
constexpr uint32_t kRed = 255;
} // namespace

void BaseLayout::ApplyShowOptions()
{
    OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
    Set(kShowIndexOption, settings && settings->GetBool(L"Settings", L"Show Index Marks", false));
    Set(kShowVariableOption, settings && settings->GetBool(L"Settings", L"Show Variables", false));
}

void BaseLayout::Serialize(CArchive& ar)
{
    Story::CLayout::Serialize(ar);
    if (ar.IsLoading())
        ApplyShowOptions();
}

bool BaseLayout::GetProperties(IClassProperty* node) const
{
    Story::CLayout::GetProperties(node);
    return true;
}

bool BaseLayout::SetProperties(IClassProperty* node)
{
    Story::CLayout::SetProperties(node);
    if (!GetStory())
        RepairMissingStory(*this, node);
    ApplyShowOptions();
    return true;
}

void BaseLayout::RepairMissingStory(Story::CLayout& layout, IClassProperty* node)
{
    IPropSession* session = node ? node->GetSession() : nullptr;
    if (!session)
        return;
    session->AddWarning(kMissingWarning);
    // A session's story root, when set, is a Story::CRoot.
    auto* root = static_cast<Story::CRoot*>(session->GetStoryRoot());
    if (!root)
        return;
    Kernel::CPtr<Story::CStory> story = GetTextStoryFactory()->NewStory();
    root->Append(story.get());
    story->AppendLayout(&layout);
    story->SetText(kMissingText);
    Story::CGlyphAttsDelta red;
    red.AddAtt(Story::GlyphAttNo::kColour, GetTextStoryFactory()->NewColorAtt(kRed).get());
    story->ApplyDelta(0, story->GetLength(), red);
}
