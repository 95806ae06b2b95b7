#pragma once
// The text engine's factory: the engine makes every story, layout, column,
// style sheet and attribute change through it, so that a host can hand out
// its own classes by overriding the operation that makes them. Each
// operation gives a new object that belongs to the caller.
//
// The defaults make the engine's own classes; new stories start with the
// glyph attributes that AddUserRtfDefaults gives.

#include "platform/kernel/CRefCount.h"

#include <cstdint>
#include <memory>

namespace Story {

class CColorAtt;
class CColumn;
class CExporter;
class CImporter;
class CRoot;
class CGlyphAttsDelta;
class CLayout;
class CNoteAtts;
class CParaAttsDelta;
class CStory;
class CStyleSheet;

class CFactory {
public:
    CFactory() = default;
    virtual ~CFactory() = default;
    CFactory(const CFactory&) = delete;
    CFactory& operator=(const CFactory&) = delete;

    // An empty story whose new text carries the host's default glyph
    // attributes.
    virtual Kernel::CPtr<CStory> NewStory();
    virtual Kernel::CPtr<CLayout> NewLayout();
    virtual Kernel::CPtr<CLayout> NewNoteLayout();
    virtual Kernel::CPtr<CColumn> NewColumn();
    virtual Kernel::CPtr<CStyleSheet> NewStyleSheet();
    virtual Kernel::CPtr<CGlyphAttsDelta> NewGlyphAttsDelta();
    virtual Kernel::CPtr<CParaAttsDelta> NewParaAttsDelta();
    // A colour attribute of the RGB value (red in the low byte); the engine's
    // default colour is black.
    virtual Kernel::CPtr<CColorAtt> NewColorAtt(uint32_t rgb);
    virtual Kernel::CPtr<CColorAtt> NewColorAtt();
    // Settings of a kind of note; the engine's have no separator.
    virtual Kernel::CPtr<CNoteAtts> NewNoteAtts(int noteType);
    // The formats stories are pasted and imported from, and copied and
    // exported in; the engine's give its default formats.
    virtual std::unique_ptr<CImporter> NewImporter(CRoot* root, void* objectFactory);
    virtual std::unique_ptr<CExporter> NewExporter(CRoot* root);
    // Adds the host's defaults for new text to the change; the engine adds none.
    virtual void AddUserRtfDefaults(CGlyphAttsDelta& delta);

protected:
    // Gives a new story of the host's class the defaults for new text.
    Kernel::CPtr<CStory> StartStory(Kernel::CPtr<CStory> story);
};

} // namespace Story
