#include "commands/objects/LimneraEffectsImporter.h"

#include "attributes/ObStyle.h"
#include "attributes/ObStyleCategory.h"
#include "attributes/styles/CInstantEffect.h"
#include "attributes/styles/ObStyleAtt_FilterEffect.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ObjectStyleSheetCmd.h"
#include "platform/raster/effects/CLayerEffects.h"

#include <memory>

LimneraEffectsImporter::LimneraEffectsImporter(const std::filesystem::path& file, KendrelDoc* document,
                                               ObStyleCategoryParent* parent)
{
    CInstantEffectsTable table;
    m_complete = table.LoadFromFile(file);
    m_category = new ObStyleCategory(file.stem().wstring(), OCCryptoID::GenerateId(), false);

    CmdTransaction transaction;
    transaction.Open(document, L"Import Instant Effects");
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
        new ObjectStyleSheetCmd(m_category.get(), ObjectStyleSheetCmd::kAddCategory, document, parent)));
    for (const auto& preset : table.GetEffects()) {
        Kernel::CPtr<ObStyle> style(new ObStyle());
        style->SetLabel(preset->GetName());
        CLayerEffects effects;
        if (const CLayerEffects* own = preset->GetEffects())
            effects = *own;
        effects.ScaleBy(kUnitScale);
        style->SetAtt(std::make_unique<ObStyleAtt_FilterEffect>(&effects), true);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new ObjectStyleSheetCmd(style.get(), ObjectStyleSheetCmd::kAddStyle, document, m_category.get())));
    }
    transaction.Close();
}
