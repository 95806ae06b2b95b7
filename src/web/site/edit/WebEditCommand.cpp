#include "web/site/edit/WebEditCommand.h"

#include "attributes/Hyperlink.h"
#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/walk/WebFileVisitor.h"

#include <array>
#include <string_view>

namespace {

// By class name along the object's class chain, so that kinds built later
// count without this file knowing them.
bool IsKindOfAny(const DrawObject* object, std::initializer_list<std::string_view> names)
{
    for (const CRuntimeClass* cls = object ? object->GetRuntimeClass() : nullptr; cls; cls = cls->m_pBaseClass)
        for (std::string_view name : names)
            if (name == cls->m_lpszClassName)
                return true;
    return false;
}

} // namespace

void WebEditCommandDrawObject::Show(IWebEditHost& host)
{
    if (m_object)
        host.ShowObject(m_object);
}

void WebEditCommandDrawObject::Edit(IWebEditHost& host)
{
    if (!m_object)
        return;
    Show(host);
    if (const unsigned id = host.GetEditCommandId(m_object))
        host.PostCommand(id);
}

bool WebEditCommandDrawObject::CanEditFromFiles() const
{
    return IsKindOfAny(m_object, {"LmRolloverObject", "AnimatedMarqueeObject", "JavaAppletObject", "WebFormObject",
                                  "RolloverObject", "PopupRolloverObject", "SoundObject", "VideoObject",
                                  "IFrameObject", "NavBarObject"});
}

void WebEditCommandDrawObject::EditFromFiles(IWebEditHost& host)
{
    if (!CanEditFromFiles())
        return;
    DrawObject* replacement = nullptr;
    host.EditObject(m_object, &replacement);
}

void WebEditCommandDrawObject::VisitFiles(WebFileVisitor& walk)
{
    if (m_object)
        m_object->Accept(&walk);
}

void WebEditCommandDrawObject::EditFromResources(IWebEditHost& host)
{
    if (!m_object)
        return;
    DrawObject* replacement = nullptr;
    host.EditObject(m_object, &replacement);
    // A row now stands for the object the editor left in the document.
    if (replacement)
        m_object = replacement;
}

void WebEditCommandExportOptions::Edit(IWebEditHost& host)
{
    if (!m_object)
        return;
    Show(host);
    host.EditWebObjectProperties(m_object, m_page);
}

void WebEditCommandHyperlink::Show(IWebEditHost& host)
{
    if (m_object)
        host.ShowObject(m_object);
}

void WebEditCommandHyperlink::Edit(IWebEditHost& host)
{
    if (!m_object)
        return;
    Show(host);
    host.EditObjectHyperlink(m_object);
}

bool WebEditCommandHyperlink::HasOwnLink() const
{
    return m_object && m_object->GetHyperlink() &&
           !IsKindOfAny(m_object, {"FlashSlideGalleryObject", "FlashPhotoGalleryObject"});
}

void WebEditCommandHyperlink::VisitFiles(WebFileVisitor& walk)
{
    if (HasOwnLink())
        walk.VisitObjectLink(m_object);
}

void WebEditCommandHtmlId::Show(IWebEditHost& host)
{
    if (m_object)
        host.ShowObject(m_object);
}

void WebEditCommandHtmlId::Edit(IWebEditHost& host)
{
    if (!m_object)
        return;
    Show(host);
    host.EditHtmlId(m_object);
}

void WebEditCommandHtmlId::VisitFiles(WebFileVisitor& walk)
{
    if (m_object)
        m_object->Accept(&walk);
}

void WebEditCommandActions::Show(IWebEditHost& host)
{
    if (m_object)
        host.ShowObject(m_object);
}

void WebEditCommandActions::Edit(IWebEditHost& host)
{
    if (!m_object)
        return;
    Show(host);
    host.EditActions(m_object);
}

void WebEditCommandSpread::Show(IWebEditHost& host)
{
    if (m_spread && m_spread->GetPageCount() > 0)
        host.ShowPage(m_spread->GetPage(0));
}

void WebEditCommandSpread::Edit(IWebEditHost& host)
{
    if (!m_spread)
        return;
    Show(host);
    host.EditPageProperties(m_spread, m_page);
}

void WebEditCommandSpread::VisitFiles(WebFileVisitor& walk)
{
    if (m_spread)
        walk.VisitSinglePage(m_spread);
}

void WebEditCommandRobotsFile::Edit(IWebEditHost& host)
{
    host.EditSiteProperties(kSearchEnginePage);
}

void WebEditCommandRobotsFile::VisitFiles(WebFileVisitor& walk)
{
    walk.VisitRobots();
    walk.VisitSitemap();
}

void WebEditCommandSitemapFile::VisitFiles(WebFileVisitor& walk)
{
    walk.VisitSitemap();
    walk.VisitRobots();
}

void WebEditCommandSiteProperties::Edit(IWebEditHost& host)
{
    host.EditSiteProperties(m_page);
}

void WebEditCommandFileManager::Edit(IWebEditHost& host)
{
    host.OpenSiteManager(kFileManagerPage);
}
