#include "web/site/edit/WebEditCommandHyperlink.h"

#include "attributes/Hyperlink.h"
#include "objects/DrawObject.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/walk/WebFileVisitor.h"
#include "web/site/edit/WebEditCommandKinds.h"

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
