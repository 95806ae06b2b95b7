#include "commands/site/WebPictureOptionsCmd.h"

#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"

WebPictureOptionsCmd::WebPictureOptionsCmd(KendrelDoc* document, std::unique_ptr<CObject> options)
    : m_document(document), m_options(options ? HoldSharedObject(std::move(options)) : nullptr)
{
}

WebPictureOptionsCmd::~WebPictureOptionsCmd() = default;

void WebPictureOptionsCmd::Apply()
{
    if (m_document)
        m_options = m_document->ExchangeKeyedObject(L"WebPictureOptions", std::move(m_options));
}
