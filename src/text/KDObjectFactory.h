#pragma once
// The program's answer to objects met in rich text: pictures become the
// document's picture objects, drawn shapes its shapes and text boxes its
// text frames, each anchored in the text by a GlyphObject, inline or
// floating as the text describes them. The document's story root makes
// one, which then serves readers as the default.
#include "platform/graphics/CFill.h"
#include "platform/story/ObjectFactory.h"

#include <memory>
#include <vector>

class DrawObject;
class KendrelDoc;

class KDObjectFactory : public Story::ObjectFactory {
public:
    // A text box without a size is this large until its text is in.
    static constexpr int32_t kUnsizedFrame = 1000000;

    explicit KDObjectFactory(KendrelDoc* document) : m_document(document) {}
    KendrelDoc* GetDocument() const { return m_document; }

    Kernel::CPtr<Story::CGlyphPlaceHolder> CreatePictureFromData(const std::string& data, const std::wstring& name,
                                                                 const Story::ObjectDescription& description) override;
    Kernel::CPtr<Story::CGlyphPlaceHolder> CreatePictureFromFile(const std::filesystem::path& path,
                                                                 const Story::ObjectDescription& description) override;
    Kernel::CPtr<Story::ObjectFactory> Clone() const override { return new KDObjectFactory(m_document); }
    Kernel::CPtr<Story::CGlyphPlaceHolder> CreateShape(const Story::ObjectDescription& description) override;
    Kernel::CPtr<Story::CGlyphPlaceHolder> CreateTextFrame(const Story::ObjectDescription& description,
                                                           Story::CStory*& story) override;
    // Takes the box's insets and, when the text gave no size, shrinks the
    // frame to the text it holds.
    void FinishTextFrame(const Story::ObjectDescription& description, Story::CGlyphPlaceHolder& glyph) override;

    Kernel::CPtr<Story::CLineAtt> CreateParagraphLine(int32_t width, bool hasColour, uint32_t colour,
                                                      bool visible) override;

    // Tables come from the table objects' own module, which sets this at start-up.
    class TableMaker {
    public:
        virtual ~TableMaker() = default;
        // A table object of the grid over the size, in the document's text;
        // `cells` gets each cell's story, row by row. Null when none can be made.
        virtual std::unique_ptr<DrawObject> Make(KendrelDoc* document, const Story::ObjectDescription::TableGrid& grid,
                                                 CSize size, std::vector<Story::CStory*>& cells) = 0;
        // Merges, margins, fills, then rows and columns sized to the filled cells.
        virtual void Finish(DrawObject& table, const Story::ObjectDescription::TableGrid& grid) = 0;
    };
    static void SetTableMaker(TableMaker* maker);
    static TableMaker* GetTableMaker();

    Kernel::CPtr<Story::CGlyphPlaceHolder> CreateTable(const Story::ObjectDescription& description,
                                                       std::vector<Story::CStory*>& cells) override;
    void FinishTable(const Story::ObjectDescription& description, Story::CGlyphPlaceHolder& glyph) override;

    // The object sized, turned, filled and anchored as described; null without an object.
    Kernel::CPtr<Story::CGlyphPlaceHolder> Wrap(std::unique_ptr<DrawObject> object,
                                                const Story::ObjectDescription& description) const;
    // The description's fill over a box; null for no fill. A linear
    // gradient runs across the box's middle, turned about its centre.
    static std::unique_ptr<OrvelGDI::CFill> MakeFill(const Story::ObjectDescription::Fill& fill, const CRect& box);

private:
    // A bitmap with the description's brightness and contrast.
    static std::unique_ptr<DrawObject> Adjusted(std::unique_ptr<DrawObject> picture,
                                                const Story::ObjectDescription& description);

    KendrelDoc* m_document; // not owned
};
