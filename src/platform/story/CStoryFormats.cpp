#include "platform/story/CStoryFormats.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/story/CTextImport.h"

namespace Story {

namespace {

const wchar_t kFork[] = L"story";

bool InRange(const CStory& story, size_t from, size_t to)
{
    return from <= to && to <= story.GetLength();
}

CStory::Fragment Whole(const CStory& story)
{
    return story.Copy(0, story.GetLength());
}

} // namespace

bool CImportFormatIClassProperty::Import(const std::string& data, CStory::Fragment& piece) const
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->GetFork(kFork, true);
    Kernel::CPtr<CStory> story(new CStory);
    if (!node || !XMLReadProperties(node, data) || !story->SetProperties(node))
        return false;
    piece = Whole(*story);
    return true;
}

bool CExportFormatIClassProperty::Export(const CStory& story, size_t from, size_t to, std::string& data) const
{
    if (!InRange(story, from, to))
        return false;
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->GetFork(kFork, true);
    return node && CStory::FromFragment(story.Copy(from, to))->GetProperties(node) && WriteProperties(node, data);
}

bool CImportFormatNative::Import(const std::string& data, CStory::Fragment& piece) const
{
    Kernel::CPtr<CStory> story(new CStory);
    try {
        CMemFile file(data);
        CArchive ar(&file, CArchive::load);
        story->Serialize(ar);
    } catch (const CException&) {
        return false;
    }
    piece = Whole(*story);
    return true;
}

bool CExportFormatNative::Export(const CStory& story, size_t from, size_t to, std::string& data) const
{
    if (!InRange(story, from, to))
        return false;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    CStory::FromFragment(story.Copy(from, to))->Serialize(ar);
    ar.Close();
    data = file.Detach();
    return true;
}

bool CImportFormatPlain::Import(const std::string& data, CStory::Fragment& piece) const
{
    piece = CStory::Fragment();
    piece.text = TextImport::DecodePlain(data);
    // Line ends of any platform end paragraphs.
    std::wstring text;
    for (size_t i = 0; i < piece.text.size(); ++i) {
        const wchar_t c = piece.text[i];
        if (c == L'\r' && i + 1 < piece.text.size() && piece.text[i + 1] == L'\n')
            continue;
        text.push_back(c == L'\r' ? CStory::kParagraphEnd : c);
    }
    piece.text = std::move(text);
    return true;
}

bool CExportFormatPlain::Export(const CStory& story, size_t from, size_t to, std::string& data) const
{
    if (!InRange(story, from, to))
        return false;
    data = OCToUtf8(std::wstring_view(story.GetText()).substr(from, to - from));
    return true;
}

} // namespace Story
