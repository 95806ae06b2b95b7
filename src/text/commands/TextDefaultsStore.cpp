#include "text/commands/TextDefaultsStore.h"

namespace {

std::unique_ptr<TextDefaultsStore>& TheTextDefaultsStore()
{
    static std::unique_ptr<TextDefaultsStore> store;
    return store;
}

} // namespace

void TextDefaultsStore::Set(std::unique_ptr<TextDefaultsStore> store)
{
    TheTextDefaultsStore() = std::move(store);
}

TextDefaultsStore* TextDefaultsStore::Get()
{
    return TheTextDefaultsStore().get();
}
