#include "commands/objects/ConvertToTextFrameCmd.h"

#include "visitors/convert/ConvertToTextFrameVisitor.h"

std::vector<std::unique_ptr<DrawObject>> ConvertToTextFrameCmd::Convert(DrawObject& object, KendrelDoc* document)
{
    ConvertToTextFrameVisitor visitor(document);
    object.Accept(&visitor);
    std::vector<std::unique_ptr<DrawObject>> made;
    for (DrawObject* frame : visitor.TakeResult())
        made.emplace_back(frame);
    return made;
}
