#include "web/site/edit/WebEditCommandHyperlink.h"

#include "attributes/Hyperlink.h"
#include "objects/DrawObject.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/walk/WebFileVisitor.h"
#include "web/site/edit/WebEditCommandKinds.h"

void WebEditCommandHyperlink::Show(IWebEditHost& host)
{
    if (m_object.Get())
        host.ShowObject(m_object.Get());
}

void WebEditCommandHyperlink::Edit(IWebEditHost& host)
{
    if (!m_object.Get())
        return;
    Show(host);
    host.EditObjectHyperlink(m_object.Get());
}

bool WebEditCommandHyperlink::HasOwnLink() const
{
    return m_object.Get() && m_object.Get()->GetHyperlink() &&
           !IsKindOfAny(m_object.Get(), {"FlashSlideGalleryObject", "FlashPhotoGalleryObject"});
}

void WebEditCommandHyperlink::VisitFiles(WebFileVisitor& walk)
{
    if (HasOwnLink())
        walk.VisitObjectLink(m_object.Get());
}

WebEditCommandHyperlink::WebEditCommandHyperlink(DrawObject* object) : m_object(object)
{
}
