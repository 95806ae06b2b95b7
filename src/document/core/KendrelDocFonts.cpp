// KendrelDoc: the fonts a document carries in its package.
#include "document/core/KendrelDoc.h"

#include "document/core/PropertyBagHelpers.h"
#include "document/core/EmbeddedFontRecord.h"
#include "platform/common/OCAppPaths.h"
#include "platform/common/OCAtomicFile.h"
#include "platform/common/OCFileName.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCBinaryProperty.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/PrivateFonts.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

const wchar_t* const kFont = L"font";
const wchar_t* const kLogFont = L"logfont";
const wchar_t* const kFullName = L"FullName";
const wchar_t* const kProtected = L"Protected";
const wchar_t* const kData = L"data";
const wchar_t* const kDataId = L"dataId";
const wchar_t* const kFontFile = L"fontFile";

// The file an extracted font gets: the face name with every character a file
// name cannot hold replaced, so no name reaches another folder.
std::wstring FontFileName(const std::wstring& face)
{
    std::wstring name = face;
    const std::wstring& invalid = OCFileName::GetInvalidCharacters();
    for (wchar_t& c : name)
        if (invalid.find(c) != std::wstring::npos)
            c = L'_';
    if (name.empty() || name.find_first_not_of(L'.') == std::wstring::npos)
        return {};
    return name + L".ttf";
}

struct MissingFontsHooks {
    KendrelDoc::MissingFontsDialog dialog;
    std::function<void()> openFontReview;
};

MissingFontsHooks& MissingFonts()
{
    static MissingFontsHooks hooks;
    return hooks;
}

// The font file of the fork's font child: its own bytes, those of the earlier
// child its "data" names, or (older documents) bytes under "data" itself.
bool ReadCarriedFontFile(const std::vector<IClassProperty*>& fonts, size_t index, std::string& bytes)
{
    IClassProperty* font = fonts[index];
    if (ReadBinaryProperty(font, kDataId, kFontFile, bytes) || ReadBinaryProperty(font, kDataId, kData, bytes))
        return true;
    std::wstring reference;
    PropReadStringOrEmpty(font, kData, reference);
    size_t used = 0;
    unsigned long earlier = 0;
    try {
        earlier = std::stoul(reference, &used);
    } catch (const std::exception&) {
        return false;
    }
    // Only an earlier child holds the file: no loops, nothing past the end.
    if (used != reference.size() || earlier >= index)
        return false;
    return ReadBinaryProperty(fonts[earlier], kDataId, kFontFile, bytes);
}

} // namespace

void KendrelDoc::SetMissingFontsDialog(MissingFontsDialog dialog, std::function<void()> openFontReview)
{
    MissingFonts() = {std::move(dialog), std::move(openFontReview)};
}

int KendrelDoc::CheckMissingFonts()
{
    const MissingFontsHooks& hooks = MissingFonts();
    if (!hooks.dialog || m_quiet || m_openKind == OPEN_PDF)
        return -1;
    const std::vector<std::wstring> missing = FindMissingFonts(CollectTypefaces());
    if (missing.empty())
        return -1;
    bool installed = false;
    const int choice = hooks.dialog(missing, installed);
    if (choice == FONTS_REVIEW && hooks.openFontReview)
        hooks.openFontReview();
    if (choice == FONTS_INSTALL && installed && m_storyRoot) {
        // The new faces measure differently: every layout composes again.
        for (size_t i = 0; i < m_storyRoot->GetStoryCount(); ++i)
            if (Story::CStory* story = m_storyRoot->GetStory(i))
                for (size_t l = 0; l < story->GetLayoutCount(); ++l)
                    story->GetLayout(l)->Invalidate();
    }
    return choice;
}

std::filesystem::path KendrelDoc::GetPrivateFontFolder()
{
    return OCAppPaths::GetCacheFolder() / "fonts";
}

void KendrelDoc::WriteFontsFork(IClassProperty* fork) const
{
    // A font file met twice (one face under two names) is stored once; the
    // later face names the "font" child that holds it.
    std::vector<std::unique_ptr<EmbeddedFontRecord>> records;
    for (auto it = m_fontMap->embedded_begin(); it != m_fontMap->embedded_end(); ++it) {
        if (it->restricted || it->data.empty())
            continue;
        auto record = std::make_unique<EmbeddedFontRecord>(OCToUtf8(it->fullFace),
                                                           std::make_shared<const std::string>(it->data), it->fullFace);
        for (const auto& earlier : records)
            record->MarkDuplicate(*earlier);
        records.push_back(std::move(record));
    }
    size_t index = 0;
    const EmbeddedFontRecord::SaveData save = [&index](IClassProperty* bag, const std::string& data) {
        WriteBinaryProperty(bag, kDataId, kFontFile, data);
        return std::to_wstring(index);
    };
    for (; index < records.size(); ++index)
        records[index]->Write(fork->AddProperty(kFont), false, save);
}

int KendrelDoc::LoadEmbeddedFonts(IClassProperty* fork, const fs::path& extractFolder)
{
    int taken = 0;
    const std::vector<IClassProperty*> fonts = fork->GetChildren(kFont);
    for (size_t index = 0; index < fonts.size(); ++index) {
        IClassProperty* font = fonts[index];
        std::wstring fullName;
        bool isProtected = false;
        PropReadStringOrEmpty(font, kFullName, fullName);
        PropReadBool(font, kProtected, isProtected, false);
        if (fullName.empty() || !font->GetChild(kLogFont))
            continue;
        const bool have = m_fontMap->IsEmbedded(fullName);
        if (have && extractFolder.empty())
            continue;
        OCEmbeddedFont embedded;
        embedded.fullFace = fullName;
        if (!ReadCarriedFontFile(fonts, index, embedded.data) || embedded.data.empty())
            continue;
        if (!extractFolder.empty() && !isProtected) {
            const std::wstring file = FontFileName(fullName);
            std::error_code ec;
            if (!file.empty() && !fs::exists(extractFolder / file, ec))
                OCAtomicFile::Write(extractFolder / file, embedded.data);
        }
        if (!have) {
            // Installed for this process only when the machine lacks the face.
            if (!Story::IsFontAvailable(fullName))
                Story::InstallPrivateFont(embedded.data, GetPrivateFontFolder());
            if (m_fontMap->Embed(std::move(embedded)))
                ++taken;
        }
    }
    return taken;
}

std::vector<std::wstring> KendrelDoc::FindMissingFonts(const std::vector<std::wstring>& faces) const
{
    std::vector<std::wstring> missing;
    for (const std::wstring& face : faces) {
        if (face.empty() || std::find(missing.begin(), missing.end(), face) != missing.end())
            continue;
        if (!m_fontMap->IsEmbedded(face) && !m_fontMap->GetMapFullFace(face) && !Story::IsFontAvailable(face))
            missing.push_back(face);
    }
    return missing;
}
