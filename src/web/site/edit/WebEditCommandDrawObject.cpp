#include "web/site/edit/WebEditCommandDrawObject.h"

#include "objects/DrawObject.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/walk/WebFileVisitor.h"
#include "web/site/edit/WebEditCommandKinds.h"

void WebEditCommandDrawObject::Show(IWebEditHost& host)
{
    if (m_object.Get())
        host.ShowObject(m_object.Get());
}

void WebEditCommandDrawObject::Edit(IWebEditHost& host)
{
    if (!m_object.Get())
        return;
    Show(host);
    if (const unsigned id = host.GetEditCommandId(m_object.Get()))
        host.PostCommand(id);
}

bool WebEditCommandDrawObject::CanEditFromFiles() const
{
    return IsKindOfAny(m_object.Get(), {"LmRolloverObject", "AnimatedMarqueeObject", "JavaAppletObject", "WebFormObject",
                                  "RolloverObject", "PopupRolloverObject", "SoundObject", "VideoObject",
                                  "IFrameObject", "NavBarObject"});
}

void WebEditCommandDrawObject::EditFromFiles(IWebEditHost& host)
{
    if (!CanEditFromFiles())
        return;
    DrawObject* replacement = nullptr;
    host.EditObject(m_object.Get(), &replacement);
}

void WebEditCommandDrawObject::VisitFiles(WebFileVisitor& walk)
{
    if (m_object.Get())
        m_object.Get()->Accept(&walk);
}

void WebEditCommandDrawObject::EditFromResources(IWebEditHost& host)
{
    if (!m_object.Get())
        return;
    DrawObject* replacement = nullptr;
    host.EditObject(m_object.Get(), &replacement);
    // A row now stands for the object the editor left in the document.
    if (replacement)
        m_object = TreeRef<DrawObject>(replacement);
}

WebEditCommandDrawObject::WebEditCommandDrawObject(DrawObject* object) : m_object(object)
{
}
