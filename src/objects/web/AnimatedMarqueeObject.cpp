#include "objects/web/AnimatedMarqueeObject.h"

#include "document/core/AppSettingsSource.h"
#include "document/core/PropertyBagHelpers.h"
#include "objects/pictures/PictureResourceIO.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CColourVisitor.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/kernel/diagnostics/Diagnostics.h"
#include "visitors/VisitorObject.h"
#include "web/export/resources/ResourceManager.h"
#include "web/objects/menus/OwnedColour.h"

#include <filesystem>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(AnimatedMarqueeObject, JavaAppletObject, VERSIONABLE_SCHEMA | 10)

namespace {

// 96 pixels to the inch, 72000 document units to the inch.
constexpr int32_t kUnitsPerPixel = 750;
// Damaged records cannot make a marquee of millions of messages.
constexpr uint64_t kMaxMessages = 10000;

} // namespace

AnimatedMarqueeObject::AnimatedMarqueeObject() : m_background(std::make_unique<CRGBColour>(0x000000)) {}

AnimatedMarqueeObject::AnimatedMarqueeObject(ResourceManager* resources) : AnimatedMarqueeObject()
{
    AttachMarqueeApplet(resources);
}

AnimatedMarqueeObject::AnimatedMarqueeObject(const AnimatedMarqueeObject& other)
    : JavaAppletObject(other), m_background(other.m_background->Clone())
{
    for (const auto& m : other.m_messages)
        m_messages.push_back(std::make_unique<AnimatedMarqueeParam>(*m));
}

AnimatedMarqueeObject::~AnimatedMarqueeObject() = default;

void AnimatedMarqueeObject::CopyFrom(const DrawObject& source)
{
    CopyByKind<JavaAppletObject>(*this, source, &AnimatedMarqueeObject::CopyMarqueeFrom);
}

void AnimatedMarqueeObject::CopyMarqueeFrom(const AnimatedMarqueeObject& other)
{
    if (&other == this)
        return;
    CopyAppletFrom(other);
    m_background = other.m_background->Clone();
    m_messages.clear();
    for (const auto& m : other.m_messages)
        m_messages.push_back(std::make_unique<AnimatedMarqueeParam>(*m));
}

bool AnimatedMarqueeObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!JavaAppletObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const AnimatedMarqueeObject&>(other); // same class, checked above
    if (!ColoursEqual(m_background.get(), o.m_background.get()) || m_messages.size() != o.m_messages.size())
        return false;
    for (size_t i = 0; i < m_messages.size(); ++i)
        if (*m_messages[i] != *o.m_messages[i])
            return false;
    return true;
}

int AnimatedMarqueeObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitAnimatedMarqueeObject(this) : WALK_STOP;
}

std::wstring AnimatedMarqueeObject::GetTypeName() const
{
    return OCResString::TextOr(2171, L"Animated Marquee");
}

std::wstring AnimatedMarqueeObject::GetKindDisplayName() const
{
    return OCResString::TextOr(4039, L"Animated Marquee");
}

std::wstring AnimatedMarqueeObject::GetNameBase() const
{
    return OCResString::TextOr(4039, L"Animated Marquee");
}

void AnimatedMarqueeObject::SetColour(std::unique_ptr<CColour> colour)
{
    if (colour)
        m_background = std::move(colour);
}

void AnimatedMarqueeObject::AddMessage(std::unique_ptr<AnimatedMarqueeParam> message)
{
    if (message)
        m_messages.push_back(std::move(message));
}

bool AnimatedMarqueeObject::AttachMarqueeApplet(ResourceManager* resources)
{
    if (!resources)
        return false;
    const std::wstring folder = GetAppSettingString(L"AnimatedMarqueeDir");
    if (folder.empty())
        return false;
    const std::filesystem::path file = std::filesystem::path(folder) / kAppletFile;
    if (IsZeroLengthFile(file, false))
        return false;
    Kernel::CPtr<DocResource> found = resources->FindOrCreateResource(file, true, RUNTIME_CLASS(FileResource));
    auto* applet = dynamic_cast<FileResource*>(found.get());
    if (!applet) {
        Diagnostics::Log(Diagnostics::Level::Warning, Diagnostics::Category::Files,
                         "Failed to load file " + file.string());
        return false;
    }
    SetClassResource(applet);
    SetArchive(true);
    SetClassName(kAppletClass);
    return true;
}

bool AnimatedMarqueeObject::WriteAppletParameters(const std::vector<std::wstring>& links, int codePage)
{
    std::vector<const AnimatedMarqueeParam*> messages;
    for (const auto& m : m_messages)
        messages.push_back(m.get());
    ClearParams();
    for (const auto& [name, value] : MakeMarqueeParameters(*m_background, messages, links, codePage))
        AddParam(name, value);
    return true;
}

Hyperlink* AnimatedMarqueeObject::GetHyperlinkAt(int index) const
{
    return index >= 0 && index < GetHyperlinkCount() ? m_messages[index]->GetHyperlink() : nullptr;
}

Hyperlink* AnimatedMarqueeObject::SetHyperlinkAt(int index, std::unique_ptr<Hyperlink> link)
{
    return index >= 0 && index < GetHyperlinkCount() ? m_messages[index]->SetHyperlink(std::move(link)) : nullptr;
}

void AnimatedMarqueeObject::AcceptColours(OrvelGDI::CColourVisitor& visitor)
{
    // Each through its setter, which keeps a colour however the visitor left it.
    std::unique_ptr<OrvelGDI::CColour> box = m_background->Clone();
    visitor.VisitColour(box);
    SetColour(std::move(box));
    for (const auto& message : m_messages) {
        std::unique_ptr<OrvelGDI::CColour> colour = message->GetColour().Clone();
        visitor.VisitColour(colour);
        message->SetColour(std::move(colour));
    }
}

int AnimatedMarqueeObject::Render(CRenderContext& rc)
{
    const CRect box = GetScaledBox();
    rc.PushBrush(CGDIBrush(CFillSolid(*m_background)));
    rc.Rectangle(box.left, box.top, box.right, box.bottom);
    rc.PopBrush();
    // Every message overlaid, centred across, at its own height in the box;
    // the scrolling happens only in the published applet.
    rc.PushClipRect(box.left, box.top, box.right, box.bottom);
    for (const auto& m : m_messages) {
        if (m->GetText().empty())
            continue;
        const CGDIFont font(m->GetFont(), double(m->GetSize()) * kUnitsPerPixel,
                            (m->GetStyle() & AnimatedMarqueeParam::kBold) != 0,
                            (m->GetStyle() & AnimatedMarqueeParam::kItalic) != 0);
        if (!rc.IsDrawableFontSize(font.GetSize()))
            continue;
        const CTextExtent extent = rc.MeasureString(font, m->GetText());
        double top = box.top;
        if (m->GetPosition() == AnimatedMarqueeParam::kMiddle)
            top = box.top + (box.Height() - extent.Height()) / 2;
        else if (m->GetPosition() == AnimatedMarqueeParam::kBottom)
            top = box.bottom - extent.Height();
        rc.PushBrush(CGDIBrush(CFillSolid(m->GetColour())));
        rc.DrawString(font, {box.left + (box.Width() - extent.width) / 2, top + extent.ascent}, m->GetText());
        rc.PopBrush();
    }
    rc.PopClipArea();
    const int aborted = DrawObject::Render(rc);
    DrawTabOrderBadge(rc);
    return aborted;
}

void AnimatedMarqueeObject::ConvertRelativeSize()
{
    if (m_messages.empty() || !m_messages[0]->IsSizeRelative())
        return;
    CRect box = GetBBox(true);
    GetTotalTransform().ApplyTo(box);
    box.NormalizeRect();
    const int64_t units = int64_t(m_messages[0]->GetSize()) * box.Height() / 100;
    m_messages[0]->SetSize(static_cast<int32_t>(units / kUnitsPerPixel));
    m_messages[0]->ClearSizeRelative();
}

void AnimatedMarqueeObject::Serialize(CArchive& ar)
{
    int schema = kMarqueeSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema != kMarqueeSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    JavaAppletObject::Serialize(ar);
    if (ar.IsStoring()) {
        // A marquee without messages is stored as it is: the user may not
        // have written one yet, and the document must still save.
        ar.WriteObject(m_background.get());
        ar.WriteCount(m_messages.size());
        for (const auto& m : m_messages)
            ar.WriteObject(m.get());
        return;
    }
    std::unique_ptr<CColour> background(static_cast<CColour*>(ar.ReadNewObject(RUNTIME_CLASS(CColour))));
    if (!background)
        ar.ThrowArchive(CArchiveException::badClass);
    const uint64_t count = ar.ReadCount();
    if (count > kMaxMessages)
        ar.ThrowArchive(CArchiveException::badIndex);
    std::vector<std::unique_ptr<AnimatedMarqueeParam>> messages;
    for (uint64_t i = 0; i < count; ++i) {
        std::unique_ptr<AnimatedMarqueeParam> m(
            static_cast<AnimatedMarqueeParam*>(ar.ReadNewObject(RUNTIME_CLASS(AnimatedMarqueeParam))));
        if (!m)
            ar.ThrowArchive(CArchiveException::badClass);
        messages.push_back(std::move(m));
    }
    m_background = std::move(background);
    m_messages = std::move(messages);
    ConvertRelativeSize();
    UpdateWrapOutline();
}

bool AnimatedMarqueeObject::GetProperties(IClassProperty* bag) const
{
    if (!JavaAppletObject::GetProperties(bag))
        return false;
    WriteColourProperty(bag, L"BackgroundColour", m_background.get());
    std::vector<AnimatedMarqueeParam*> messages;
    for (const auto& m : m_messages)
        messages.push_back(m.get());
    WritePropertyObjectList(bag, L"MarqueeParams", messages);
    return true;
}

bool AnimatedMarqueeObject::SetProperties(IClassProperty* bag)
{
    if (!JavaAppletObject::SetProperties(bag))
        return false;
    ReadColourProperty(bag, L"BackgroundColour", m_background);
    std::vector<AnimatedMarqueeParam*> read;
    ReadPropertyObjectList(bag, L"MarqueeParams", read);
    m_messages.clear();
    for (AnimatedMarqueeParam* m : read)
        if (m)
            m_messages.emplace_back(m);
    // A marquee read without the applet file keeps its messages: it is
    // attached again when the applet is installed.
    UpdateWrapOutline();
    return true;
}
