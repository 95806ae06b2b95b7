#pragma once
// A format a range of a story is written in (for the clipboard or a file).

#include "platform/story/CStory.h"
#include "platform/story/CStoryFormat.h"

namespace Story {

class CExportFormat : public CStoryFormat {
public:
    using CStoryFormat::CStoryFormat;
    // False for a range outside the story.
    virtual bool Export(const CStory& story, size_t from, size_t to, std::string& data) const = 0;
};

} // namespace Story
