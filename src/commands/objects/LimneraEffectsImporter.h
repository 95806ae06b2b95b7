#pragma once
// Imports a file of instant-effect presets as object styles: a new category
// named after the file, holding one style per preset whose filter-effect
// attribute is the preset's layer effects (scaled from the presets' units,
// a thousand times the document's, to the document's). The whole import is
// one undoable step; a file that cannot be read gives an empty category,
// and presets that cannot be read are left out.
#include "platform/kernel/CRefCount.h"

#include <filesystem>

class KendrelDoc;
class ObStyleCategory;
class ObStyleCategoryParent;

class LimneraEffectsImporter {
public:
    // The presets' lengths times this give the document's.
    static constexpr double kUnitScale = 0.001;

    // Imports at once; `parent` is where the category goes (null: the document's sheet).
    LimneraEffectsImporter(const std::filesystem::path& file, KendrelDoc* document, ObStyleCategoryParent* parent);

    ObStyleCategory* GetCategory() const { return m_category.get(); }
    // Every preset of the file was read.
    bool IsComplete() const { return m_complete; }

private:
    Kernel::CPtr<ObStyleCategory> m_category;
    bool m_complete = false;
};
