#include "objects/web/OldWebObjectSinks.h"

#include "objects/DrawObject.h"
#include "objects/web/AnimatedGIFSink.h"
#include "platform/classlib/CRuntimeClass.h"
#include "platform/common/OCResString.h"
#include "platform/common/props/IPropSession.h"

namespace {

struct OldKind {
    const char* className;
    unsigned descriptionId;
    const wchar_t* description;
};

// Sound and video objects have no description: their placeholders read
// "Replaced  1" as they always have.
constexpr OldKind kOldKinds[] = {
    {"AnimatedMarqueeObject", 1134, L"Animated Marquee"},
    {"JavaAppletObject", 3724, L"Java Applet"},
    {"LMRolloverObject", 2373, L"Limnera Rollover"},
    {"RolloverObject", 5256, L"Rollover"},
    {"SoundObject", 0, L""},
    {"VideoObject", 0, L""},
    {"AnimatedGIFObject", 0, L""},
};

} // namespace

OldWebObjectSinks::OldWebObjectSinks(IReplaceSinkHost& host) : m_host(host)
{
    for (const OldKind& kind : kOldKinds) {
        std::wstring description = kind.descriptionId ? OCResString::TextOr(kind.descriptionId, kind.description) : L"";
        // An animated GIF becomes a picture of its first frame rather than a placeholder.
        if (std::string_view(kind.className) == "AnimatedGIFObject")
            m_sinks.push_back(std::make_unique<AnimatedGIFSink>(*this, kind.className, std::move(description)));
        else
            m_sinks.push_back(std::make_unique<ReplaceWebObjectSink>(*this, kind.className, std::move(description)));
    }
}

OldWebObjectSinks::~OldWebObjectSinks() = default;

void OldWebObjectSinks::Register(IPropSession* session)
{
    if (!session)
        return;
    for (const auto& sink : m_sinks)
        // A kind this version makes is read as itself: replacing it would
        // lose it on every save and load.
        if (!CRuntimeClass::FromName(std::string_view(sink->GetClassName())))
            session->RegisterReplaceObjectSink(sink.get());
}

void OldWebObjectSinks::Unregister(IPropSession* session)
{
    if (!session)
        return;
    for (const auto& sink : m_sinks)
        session->UnregisterReplaceObjectSink(sink.get());
}

std::unique_ptr<DrawObject> OldWebObjectSinks::MakePlaceholder()
{
    if (!m_asked) {
        m_deleting = m_host.AskYesNo(OCResString::TextOr(7140, L"This document contains web publishing objects which are no longer "
                                                 L"supported. Would you like to delete them?"));
        m_asked = true;
    }
    std::unique_ptr<DrawObject> placeholder = m_host.ClonePlaceholder();
    if (placeholder && m_deleting)
        m_toDelete.push_back(placeholder.get());
    return placeholder;
}

int OldWebObjectSinks::NextNumber(const std::string& className)
{
    return ++m_counters[className];
}

int OldWebObjectSinks::Finish(bool* deleted)
{
    if (deleted)
        *deleted = m_deleting;
    // The placeholders stand in the document by now; the host takes them
    // out again.
    if (m_deleting && !m_toDelete.empty())
        m_host.DeleteObjects(m_toDelete);
    m_toDelete.clear();
    const int flags = m_flags;
    m_flags = 0;
    m_asked = false;
    m_deleting = false;
    return flags;
}

std::wstring OldWebObjectSinks::GetLoadMessage(int flags, bool deleted)
{
    if (flags == 0)
        return {};
    return deleted ? OCResString::TextOr(7142, L"Some unsupported web publishing objects have been removed. Others have been "
                                L"replaced with compatible substitutes.")
                   : OCResString::TextOr(7141, L"Some unsupported web publishing objects have been replaced with a placeholder "
                                L"object. Others have been replaced with compatible substitutes.");
}
