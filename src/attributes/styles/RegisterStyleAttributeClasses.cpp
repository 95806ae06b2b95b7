#include "attributes/styles/RegisterStyleAttributeClasses.h"

#include "attributes/styles/CInstantEffect.h"
#include "attributes/styles/ObStyleAtt_Decoration.h"
#include "attributes/styles/ObStyleAtt_FilterEffect.h"
#include "attributes/styles/ObStyleAtt_ThreeD.h"

void RegisterStyleAttributeClasses()
{
    AfxClassInit(RUNTIME_CLASS(ObStyleAtt_Decoration));
    AfxClassInit(RUNTIME_CLASS(ObStyleAtt_FilterEffectComponent));
    AfxClassInit(RUNTIME_CLASS(ObStyleAtt_FilterEffect));
    AfxClassInit(RUNTIME_CLASS(ThreeDParameters));
    AfxClassInit(RUNTIME_CLASS(ObStyleAtt_3DComponent));
    AfxClassInit(RUNTIME_CLASS(ObStyleAtt_ThreeD));
    AfxClassInit(RUNTIME_CLASS(CInstantEffect));
    AfxClassInit(RUNTIME_CLASS(CInstantEffectsTable));
}
