#include "web/visitors/DocumentLoadRepairs.h"

#include "visitors/BorderToDecorationVisitor.h"
#include "visitors/ConnectorValidateVisitor.h"
#include "web/visitors/MissingResourceVisitor.h"
#include "web/visitors/PictureFrameUpdateVisitor.h"
#include "web/visitors/ResourceFixVisitor.h"

void DocumentLoadRepairs::BeginLoad(KendrelDoc&, IPropSession&) {}

void DocumentLoadRepairs::EndLoad(KendrelDoc& document, IPropSession&, bool completed)
{
    if (completed)
        Run(document);
}

void DocumentLoadRepairs::Run(KendrelDoc& document)
{
    PictureFrameUpdateVisitor().VisitDocument(&document);
    ConnectorValidateVisitor(nullptr).VisitDocument(&document);
    BorderToDecorationVisitor().VisitDocument(&document);
    MissingResourceVisitor().VisitDocument(&document);
    ResourceFixVisitor().VisitDocument(&document);
}

void DocumentLoadRepairs::Install()
{
    static DocumentLoadRepairs hook;
    AddDocumentLoadHook(&hook);
}
