#include "web/site/edit/WebEditCommandEditHTML.h"

#include "objects/DrawObject.h"
#include "web/export/code/HTMLAnnotationListOwner.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/walk/WebFileVisitor.h"

namespace {

Tree* CarrierOf(DrawObject* object, HTMLAnnotationListOwner* owner)
{
    if (object)
        return object;
    return owner ? dynamic_cast<Tree*>(owner->GetOwnerObject()) : nullptr;
}

} // namespace

WebEditCommandEditHTML::WebEditCommandEditHTML(DrawObject* object, HTMLAnnotationListOwner* owner)
    : m_object(object), m_carrier(CarrierOf(object, owner)), m_owner(owner)
{
}

HTMLAnnotationListOwner* WebEditCommandEditHTML::GetOwner() const
{
    return m_carrier ? m_owner : nullptr;
}

void WebEditCommandEditHTML::Show(IWebEditHost& host)
{
    if (DrawObject* object = m_object.Get())
        host.ShowObject(object);
}

void WebEditCommandEditHTML::Edit(IWebEditHost& host)
{
    HTMLAnnotationListOwner* owner = GetOwner();
    if (!owner)
        return;
    Show(host);
    host.EditHtmlCode(owner, m_object.Get());
}

void WebEditCommandEditHTML::VisitFiles(WebFileVisitor& walk)
{
    if (HTMLAnnotationListOwner* owner = GetOwner())
        walk.VisitHtmlCodeResources(owner, m_object.Get());
}
