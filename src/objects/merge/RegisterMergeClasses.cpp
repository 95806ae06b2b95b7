#include "objects/merge/RegisterMergeClasses.h"

#include "objects/merge/MergeArea.h"
#include "objects/merge/MergeAreaLayoutManager.h"

void RegisterMergeClasses()
{
    AfxClassInit(RUNTIME_CLASS(MergeAreaLayoutManager));
    AfxClassInit(RUNTIME_CLASS(MergeArea));
}
