// Reads arbitrary bytes as one stored record of the attribute, fill,
// web-object, link, tiling and marquee-message classes. The first byte picks
// the record kind and how it is read (for the later kinds, with the next
// byte): its own Serialize on a fresh object,
// CArchive::ReadObject with the record's class required, or SetProperties
// from an XML fork (its top bit: in a session that loads defaults for
// missing values). A record that reads must write back, and what it writes
// must read again.
//
// With VT_RECORDS_SEEDS=<folder> in the environment the target writes a seed
// of every kind and mode (default records) there and exits.

#include "FuzzSeeds.h"
#include "attributes/AppObjectStyleSheet.h"
#include "attributes/Border.h"
#include "attributes/Hyperlink.h"
#include "attributes/HyperlinkTarget.h"
#include "attributes/ObStyle.h"
#include "attributes/ObStyleArchiver.h"
#include "attributes/ObStyleAtt.h"
#include "attributes/ObStyleAttBools.h"
#include "attributes/ObStyleAtt_Border.h"
#include "attributes/ObStyleAtt_Component.h"
#include "attributes/ObStyleAtt_Fill.h"
#include "attributes/ObStyleAtt_LineStyle.h"
#include "attributes/ObStyleAtt_Object.h"
#include "attributes/ObStyleAtt_PolyFillMode.h"
#include "attributes/ObStyleAtt_Text_GlyphAtts.h"
#include "attributes/ObStyleAtt_Text_ParaAtts.h"
#include "attributes/ObStyleAtt_Warp.h"
#include "attributes/ObStyleCategory.h"
#include "attributes/ObStyleSheet.h"
#include "attributes/WebExportInfo.h"
#include "attributes/WebLightBoxInfo.h"
#include "attributes/WebOutputFile.h"
#include "attributes/WebPopupInfo.h"
#include "attributes/WebSiteDirectoryConnection.h"
#include "attributes/styles/CInstantEffect.h"
#include "attributes/styles/ObStyleAtt_Decoration.h"
#include "attributes/styles/ObStyleAtt_FilterEffect.h"
#include "attributes/styles/ObStyleAtt_ThreeD.h"
#include "attributes/styles/RegisterStyleAttributeClasses.h"
#include "attributes/tables/CFillBitmapThumbnail.h"
#include "attributes/tables/FillBitmap.h"
#include "attributes/tables/RegisterFillTableClasses.h"
#include "attributes/tables/TransparencyBitmap.h"
#include "objects/CPageHint.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/merge/MergeAreaLayoutManager.h"
#include "objects/merge/RegisterMergeClasses.h"
#include "objects/web/AnimatedMarqueeParam.h"
#include "objects/web/RegisterWebObjectClasses.h"
#include "objects/Symbiote.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"
#include "platform/kernel/CRefCount.h"
#include "web/objects/menus/WebNavMenuProperties.h"
#include "web/objects/menus/WebPopupMenuOptions.h"
#include "web/objects/menus/WebPopupMenuTextOptions.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "web/objects/navtree/WebTreeConnection.h"
#include "web/objects/video/RegisterVideoClasses.h"
#include "web/objects/video/VideoObject.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace {

const CRuntimeClass* const kKinds[] = {
    RUNTIME_CLASS(Hyperlink),
    RUNTIME_CLASS(HyperlinkTarget),
    RUNTIME_CLASS(WebPopupInfo),
    RUNTIME_CLASS(WebLightBoxInfo),
    RUNTIME_CLASS(WebSiteDirectoryConnection),
    RUNTIME_CLASS(WebOutputFile),
    RUNTIME_CLASS(WebExportInfo),
    RUNTIME_CLASS(Border),
    RUNTIME_CLASS(ObStyle),
    RUNTIME_CLASS(ObStyleAtt),
    RUNTIME_CLASS(ObStyleAttBools),
    RUNTIME_CLASS(ObStyleAtt_Border),
    RUNTIME_CLASS(ObStyleAtt_PolyFillMode),
    RUNTIME_CLASS(ObStyleAtt_Fill),
    RUNTIME_CLASS(ObStyleAtt_BrushFill),
    RUNTIME_CLASS(ObStyleAtt_BrushTransparency),
    RUNTIME_CLASS(ObStyleAtt_LineFill),
    RUNTIME_CLASS(ObStyleAtt_LineTransparency),
    RUNTIME_CLASS(ObStyleAtt_Component),
    RUNTIME_CLASS(ObStyleAtt_LineStyle),
    RUNTIME_CLASS(ObStyleAtt_LineStyleComponent),
    RUNTIME_CLASS(ObStyleAtt_Object),
    RUNTIME_CLASS(ObStyleAtt_Warp),
    RUNTIME_CLASS(ObStyleCategory),
    RUNTIME_CLASS(ObStyleSheet),
    RUNTIME_CLASS(AppObjectStyleSheet),
    RUNTIME_CLASS(ObStyleArchiver),
    RUNTIME_CLASS(WebPopupMenuOptions),
    RUNTIME_CLASS(WebPopupMenuTextOptions),
    RUNTIME_CLASS(WebNavMenuProperties),
    RUNTIME_CLASS(NavTreeOptions),
    RUNTIME_CLASS(HyperlinkTree),
    RUNTIME_CLASS(WebTreeConnection),
    RUNTIME_CLASS(VideoObject),
    RUNTIME_CLASS(Symbiote),
    RUNTIME_CLASS(MergeAreaLayoutManager),
    RUNTIME_CLASS(AnimatedMarqueeParam),
    RUNTIME_CLASS(ObStyleAtt_Text_GlyphAtts),
    RUNTIME_CLASS(ObStyleAtt_Text_ParaAtts),
    RUNTIME_CLASS(ObStyleAtt_ThreeD),
    // Kinds from here on are chosen by the second byte.
    RUNTIME_CLASS(ObStyleAtt_Decoration),
    RUNTIME_CLASS(ObStyleAtt_FilterEffect),
    RUNTIME_CLASS(CInstantEffect),
    RUNTIME_CLASS(FillBitmap),
    RUNTIME_CLASS(TransparencyBitmap),
    RUNTIME_CLASS(CFillBitmapThumbnail),
    RUNTIME_CLASS(CPageHint),
};
constexpr size_t kKindCount = std::size(kKinds);

enum Mode { SERIALIZE = 0, READ_OBJECT = 1, PROPERTIES = 2, MODE_COUNT = 3 };

// The first byte's low seven bits name kind and mode of the first kinds
// directly; its two highest values say that the next byte does, for the
// kinds that follow. Seeds written before the list grew read as they did.
constexpr size_t kDirectKinds = 42;
constexpr uint8_t kExtended = kDirectKinds * MODE_COUNT;
static_assert(kExtended < 0x7F && kKindCount > kDirectKinds);

// The selector bytes of a kind and mode (the top bit: load defaults).
std::string Selector(size_t kind, Mode mode, bool defaults)
{
    const char top = defaults ? char(0x80) : 0;
    if (kind < kDirectKinds)
        return std::string(1, char(kind * MODE_COUNT + mode) | top);
    return std::string{char(kExtended | top), char((kind - kDirectKinds) * MODE_COUNT + mode)};
}

// Owns one record: counted records through their count, the others plainly.
class Held {
public:
    explicit Held(CObject* object = nullptr) { Reset(object); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { Reset(nullptr); }
    void Reset(CObject* object)
    {
        // A link does not own its objects: the pass after loading deletes
        // those that hang in no tree.
        if (auto* link = dynamic_cast<Symbiote*>(m_object))
            Symbiote::CleanUp({Kernel::CPtr<Symbiote>(link)});
        if (m_counted)
            m_counted.reset();
        else
            delete m_object;
        m_object = object;
        if (const auto* counted = dynamic_cast<const Kernel::CRefCount*>(object))
            m_counted = counted;
    }
    CObject* get() const { return m_object; }
    IPropHandler* handler() const { return dynamic_cast<IPropHandler*>(m_object); }

private:
    CObject* m_object = nullptr;
    Kernel::CPtr<const Kernel::CRefCount> m_counted;
};

// A fresh record of the class. A style archiver reads into the list its
// category gives it; one made by its class name alone (as an archive makes
// it) has none and refuses.
CObject* MakeRecord(const CRuntimeClass* cls)
{
    static ObStyleArchiver::StyleList styles;
    if (cls == RUNTIME_CLASS(ObStyleArchiver)) {
        styles.clear();
        return new ObStyleArchiver(OCCryptoID(), &styles);
    }
    return cls->CreateObject().release(); // Held owns it
}

// Whether `bytes` read as a record of `cls` in `mode`; `read` holds it.
bool ReadRecord(const CRuntimeClass* cls, Mode mode, bool loadDefaults, std::string_view bytes, Held& read)
{
    if (mode == PROPERTIES) {
        auto session = OCClassPropertySession::Create();
        session->SetLoadDefaults(loadDefaults);
        std::wstring error;
        if (!XMLLoadFork(*session, L"Main", bytes, error))
            return false;
        session->GenerateObjectMap();
        IClassProperty* root = session->GetFork(L"Main", false);
        if (!root)
            __builtin_trap(); // a fork that loaded must be there
        read.Reset(MakeRecord(cls));
        return read.handler()->SetProperties(root);
    }
    try {
        CMemFile file{std::string(bytes)};
        CArchive ar(&file, CArchive::load);
        if (mode == SERIALIZE) {
            read.Reset(MakeRecord(cls));
            // A record read by its owner gets the schema its owner stored.
            ar.SetObjectSchema(cls->m_wSchema);
            read.get()->Serialize(ar);
        } else {
            read.Reset(ar.ReadObject(cls));
        }
        return true;
    } catch (const CException&) {
        return false;
    }
}

std::string WriteRecord(const CObject* object, Mode mode, bool& ok, bool saveDefaults = false)
{
    ok = true;
    if (mode == PROPERTIES) {
        auto session = OCClassPropertySession::Create();
        session->SetSaveDefaults(saveDefaults);
        IClassProperty* root = session->GetFork(L"Main", true);
        auto* handler = dynamic_cast<const IPropHandler*>(object);
        if (!handler->GetProperties(root)) {
            ok = false;
            return {};
        }
        std::string xml;
        std::wstring error;
        ok = XMLSaveAllUsedForks(
                 *session,
                 [&xml](const std::wstring& fork, std::string& text) {
                     if (fork == L"Main")
                         xml = std::move(text);
                     return true;
                 },
                 error) >= 0;
        return xml;
    }
    // A record may refuse to store without the context its owner gives (an
    // archiver without its style sheet): that is a refusal, not a fault.
    try {
        CMemFile out;
        CArchive ar(&out, CArchive::store);
        if (mode == SERIALIZE)
            const_cast<CObject*>(object)->Serialize(ar);
        else
            ar.WriteObject(object);
        ar.Close();
        return out.Detach();
    } catch (const CException&) {
        ok = false;
        return {};
    }
}

// Gives a few records content beyond their defaults, so that the seeds reach
// their nested parts.
void FillSeed(CObject* record)
{
    if (auto* tree = dynamic_cast<HyperlinkTree*>(record)) {
        tree->SetURL(L"http://example.com/");
        for (const wchar_t* title : {L"One", L"Two"}) {
            auto child = std::make_unique<HyperlinkTree>();
            child->SetTitle(title);
            child->SetPage(2);
            tree->AppendChild(std::move(child));
        }
    } else if (auto* link = dynamic_cast<Hyperlink*>(record)) {
        link->SetURL(L"http://example.com/page.html");
        link->SetTitle(L"Page");
        WebPopupInfo popup;
        link->SetPopup(1, &popup);
        WebLightBoxInfo box;
        link->SetLightBox(&box);
    } else if (auto* style = dynamic_cast<ObStyle*>(record)) {
        style->SetLabel(L"Style");
        style->AddAtt(std::make_unique<ObStyleAtt_BrushFill>());
        style->AddAtt(std::make_unique<ObStyleAtt_LineStyle>());
        style->AddAtt(std::make_unique<ObStyleAtt_Warp>());
    } else if (auto* text = dynamic_cast<ObStyleAtt_Text*>(record)) {
        text->BuildComponents();
    } else if (auto* threeD = dynamic_cast<ObStyleAtt_ThreeD*>(record)) {
        ThreeDParameters settings;
        settings.extrusion = 36000;
        settings.lights[0].enabled = true;
        threeD->CopyFrom(ObStyleAtt_ThreeD(&settings));
        threeD->SetScalableSource(CRect(0, 0, 72000, 72000));
    }
}

void WriteSeeds(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    for (size_t kind = 0; kind < kKindCount; ++kind) {
        // Each form, and the property form once more with every default
        // written out and read back.
        for (int form = 0; form <= MODE_COUNT; ++form) {
            const auto mode = static_cast<Mode>(std::min(form, int(PROPERTIES)));
            const bool defaults = form == MODE_COUNT;
            Held record(MakeRecord(kKinds[kind]));
            FillSeed(record.get());
            bool ok = false;
            std::string bytes = WriteRecord(record.get(), mode, ok, defaults);
            // Only a record that reads back makes a seed: a class that only
            // its owner makes cannot be read through the archive on its own.
            Held back;
            if (!ok || !ReadRecord(kKinds[kind], mode, defaults, bytes, back))
                continue;
            std::ofstream file(folder / (std::string(kKinds[kind]->m_lpszClassName) + "_" + std::to_string(mode) +
                                         (defaults ? "_defaults" : "")),
                               std::ios::binary);
            file << Selector(kind, mode, defaults) << bytes;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterObjectClasses();
    RegisterMergeClasses();
    RegisterWebObjectClasses();
    RegisterVideoClasses();
    RegisterStyleAttributeClasses();
    RegisterFillTableClasses();
    if (const char* folder = std::getenv("VT_RECORDS_SEEDS")) {
        WriteSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool loadDefaults = (data[0] & 0x80) != 0;
    size_t selector = data[0] & 0x7F, kind = 0, used = 1;
    if (selector < kExtended) {
        kind = selector / MODE_COUNT;
    } else {
        if (size < 2)
            return 0;
        selector = data[1];
        kind = kDirectKinds + (selector / MODE_COUNT) % (kKindCount - kDirectKinds);
        used = 2;
    }
    const CRuntimeClass* cls = kKinds[kind];
    const auto mode = static_cast<Mode>(selector % MODE_COUNT);
    std::string_view bytes(reinterpret_cast<const char*>(data + used), size - used);

    Held record;
    const bool read = ReadRecord(cls, mode, loadDefaults, bytes, record);
    vt::fuzz::SeedRead(read);
    if (!read)
        return 0;
    if (!record.get() || !record.get()->IsKindOf(cls))
        return 0; // a stored null
    bool ok = false;
    std::string written = WriteRecord(record.get(), mode, ok, loadDefaults);
    if (!ok)
        return 0;
    // What a record wrote reads again.
    Held again;
    if (!ReadRecord(cls, mode, loadDefaults, written, again))
        __builtin_trap();
    return 0;
}
