#include "commands/pages/SpreadAnchorNames.h"

#include "objects/DrawObject.h"
#include "platform/story/CGlyphAnchor.h"
#include "visitors/ObjectAnchorVisitor.h"
#include "visitors/text/GlyphAnchorVisitor.h"

std::vector<std::wstring> SpreadAnchorNames(Spread* spread, bool textFirst)
{
    std::vector<std::wstring> inText, ofObjects;
    GlyphAnchorVisitor glyphs;
    glyphs.VisitPageContent(spread);
    for (int i = 0; i < glyphs.GetAnchorCount(); ++i)
        inText.push_back(glyphs.GetAnchor(i)->glyph->GetName());
    ObjectAnchorVisitor objects(false);
    objects.VisitPageContent(spread);
    for (int i = 0; i < objects.GetCount(); ++i)
        ofObjects.push_back(objects.GetObjectAt(i)->GetAnchorName());
    std::vector<std::wstring>& names = textFirst ? inText : ofObjects;
    const std::vector<std::wstring>& rest = textFirst ? ofObjects : inText;
    names.insert(names.end(), rest.begin(), rest.end());
    return names;
}
