#pragma once
// Tables met in rich text (a Word document's tables) become table objects
// anchored in the text: the text's object factory asks this maker, which
// the program sets at start-up.
#include "text/KDObjectFactory.h"

class InlineTableMaker : public KDObjectFactory::TableMaker {
public:
    // Makes this the factory's table maker.
    static void Install();

    std::unique_ptr<DrawObject> Make(KendrelDoc* document, const Story::ObjectDescription::TableGrid& grid, CSize size,
                                     std::vector<Story::CStory*>& cells) override;
    void Finish(DrawObject& table, const Story::ObjectDescription::TableGrid& grid) override;
};
