// KendrelDoc: the typefaces its text uses, for the missing-font check and
// the recent-font list.
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"

#include <algorithm>

std::vector<std::wstring> KendrelDoc::CollectTypefaces() const
{
    std::vector<std::wstring> faces;
    if (!m_storyRoot)
        return faces;
    for (size_t i = 0; i < m_storyRoot->GetStoryCount(); ++i) {
        const Story::CStory* story = m_storyRoot->GetStory(i);
        const Story::CStyleSheet* sheet = story ? story->GetStyleSheet() : nullptr;
        if (!sheet)
            continue;
        for (const Story::CStory::GlyphRun& run : story->GetGlyphRuns()) {
            Kernel::CPtr<const Story::CParaAttsDelta> para = story->GetParaAtts(run.start);
            if (!para || !run.atts)
                continue;
            Kernel::CPtr<const Story::CGlyphAtts> atts = sheet->Flatten(*para, *run.atts);
            if (atts && !atts->fontName.empty() &&
                std::find(faces.begin(), faces.end(), atts->fontName) == faces.end())
                faces.push_back(atts->fontName);
        }
    }
    return faces;
}

void KendrelDoc::AddDocumentFontsToMRU(const std::function<void(const std::wstring&, int)>& add) const
{
    if (!add || !GetAppSettingBool(L"FontList MRU From Doc", true))
        return;
    // The faces the text styles name come before those the text uses.
    if (const Story::CStyleSheet* sheet = m_storyRoot ? m_storyRoot->GetStyleSheet() : nullptr)
        for (const std::wstring& name : sheet->GetNames())
            if (const Story::CGlyphAttsDelta* glyph = sheet->GetGlyphAtts(name))
                if (const CVariant* face = glyph->Get(Story::GlyphAttNo::kFontName))
                    if (const std::wstring* text = face->GetStringPtr(); text && !text->empty())
                        add(*text, 30);
    const std::vector<std::wstring> faces = CollectTypefaces();
    const std::vector<std::wstring> missing = FindMissingFonts(faces);
    // Last found first: the list puts each added face at its top.
    for (auto it = faces.rbegin(); it != faces.rend(); ++it)
        if (std::find(missing.begin(), missing.end(), *it) == missing.end())
            add(*it, 20);
}

namespace {
KendrelDoc::RecentFontSink& RecentFontSinkStore()
{
    static KendrelDoc::RecentFontSink sink;
    return sink;
}
} // namespace

void KendrelDoc::SetRecentFontSink(RecentFontSink sink)
{
    RecentFontSinkStore() = std::move(sink);
}

void KendrelDoc::AddDocumentFontsToMRU() const
{
    AddDocumentFontsToMRU(RecentFontSinkStore());
}
