#include "commands/objects/ConvertToCurvesCmd.h"

#include "visitors/convert/ConvertToCurvesVisitor.h"

std::vector<std::unique_ptr<DrawObject>> ConvertToCurvesCmd::Convert(DrawObject& object, KendrelDoc* document)
{
    ConvertToCurvesVisitor visitor(document);
    object.Accept(&visitor);
    std::vector<std::unique_ptr<DrawObject>> made;
    if (std::unique_ptr<DrawObject> curves = visitor.TakeResult())
        made.push_back(std::move(curves));
    return made;
}
