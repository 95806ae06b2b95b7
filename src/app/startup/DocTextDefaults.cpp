#include "app/startup/DocTextDefaults.h"

#include "app/settings/DocumentDefaults.h"
#include "app/settings/KeyStory.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "text/commands/TextDefaultsStore.h"

namespace {

class DocTextDefaults : public TextDefaultsStore {
public:
    bool Read(KendrelDoc& document, int index, Kernel::CPtr<const Story::CParaAttsDelta>& para,
              Kernel::CPtr<const Story::CGlyphAttsDelta>& glyph) override
    {
        const wchar_t* key = GetDefaultTextAttsKey(index);
        return key && LookupStoryDefaults(document.GetDocSettings(), key, para, glyph);
    }
    void Write(KendrelDoc& document, int index, const Story::CParaAttsDelta* para,
               const Story::CGlyphAttsDelta* glyph) override
    {
        const wchar_t* key = GetDefaultTextAttsKey(index);
        if (!key)
            return;
        auto stored = std::make_unique<KeyStory>();
        stored->SetParaDelta(para);
        stored->SetGlyphDelta(glyph);
        document.GetDocSettings().Set(key, std::unique_ptr<CObject>(std::move(stored)));
    }
};

} // namespace

void InstallDocTextDefaults()
{
    TextDefaultsStore::Set(std::make_unique<DocTextDefaults>());
}
