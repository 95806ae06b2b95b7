#include "app/settings/KeyStory.h"

#include "app/settings/ReadCountedSetting.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCBinaryProperty.h"

// Not versionable: any other stored schema is refused by the archive.
VT_IMPLEMENT_SERIAL(KeyStory, Key, 0)

namespace {

const wchar_t kParaDelta[] = L"ParaDelta";
const wchar_t kGlyphDelta[] = L"GlyphDelta";
const wchar_t kParaData[] = L"ParaData";
const wchar_t kGlyphData[] = L"GlyphData";
const wchar_t kParaDataId[] = L"ParaDataId";
const wchar_t kGlyphDataId[] = L"GlyphDataId";

std::string SaveBlock(const CObject* change)
{
    if (!change)
        return {};
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(change);
    ar.Close();
    return file.Detach();
}

// A change of class T from a block; null when the block is empty or does not read.
template <class T>
Kernel::CPtr<T> LoadBlock(std::string block)
{
    if (block.empty())
        return nullptr;
    try {
        CMemFile file(std::move(block));
        CArchive ar(&file, CArchive::load);
        return Kernel::CPtr<T>(static_cast<T*>(ar.ReadNewObject(T::GetThisClass())));
    } catch (const CException&) {
        return nullptr;
    }
}

template <class T>
Kernel::CPtr<T> CopyOf(const T* change)
{
    return change ? Kernel::CPtr<T>(new T(*change)) : nullptr;
}

void WriteChange(IClassProperty* node, const wchar_t* key, const IPropHandler* change)
{
    if (!change && !node->GetSaveDefaults())
        return;
    IClassProperty* child = node->AddProperty(key);
    if (change)
        child->WriteObject(change->GetOutputRuntimeClassName(), change);
}

template <class T>
Kernel::CPtr<T> ReadChange(IClassProperty* node, const wchar_t* key, const wchar_t* dataId, const wchar_t* data)
{
    if (IClassProperty* child = node->GetChild(key); child && child->HoldsObject())
        return ReadCountedSetting<T>(child);
    std::string block;
    return ReadBinaryProperty(node, dataId, data, block) ? LoadBlock<T>(std::move(block)) : nullptr;
}

} // namespace

KeyStory::KeyStory(const KeyStory& other)
    : IPropHandler(other), Key(), m_para(CopyOf(other.m_para.get())), m_glyph(CopyOf(other.m_glyph.get()))
{
}

void KeyStory::SetGlyphDelta(const Story::CGlyphAttsDelta* delta)
{
    m_glyph = CopyOf(delta);
}

void KeyStory::SetParaDelta(const Story::CParaAttsDelta* delta)
{
    m_para = CopyOf(delta);
}

void KeyStory::Serialize(CArchive& ar)
{
    Key::Serialize(ar);
    if (ar.IsStoring()) {
        for (const CObject* change : {static_cast<const CObject*>(m_para.get()), static_cast<const CObject*>(m_glyph.get())}) {
            const std::string block = SaveBlock(change);
            ar.WriteCount(block.size());
            ar.Write(block.data(), block.size());
        }
        return;
    }
    std::string blocks[2];
    for (std::string& block : blocks) {
        block.resize(ar.ReadCount(1));
        ar.Read(block.data(), block.size());
    }
    m_para = LoadBlock<Story::CParaAttsDelta>(std::move(blocks[0]));
    m_glyph = LoadBlock<Story::CGlyphAttsDelta>(std::move(blocks[1]));
}

bool KeyStory::GetProperties(IClassProperty* node) const
{
    if (!Key::GetProperties(node))
        return false;
    WriteChange(node, kParaDelta, m_para.get());
    WriteChange(node, kGlyphDelta, m_glyph.get());
    return true;
}

bool KeyStory::SetProperties(IClassProperty* node)
{
    if (!Key::SetProperties(node))
        return false;
    m_para = ReadChange<Story::CParaAttsDelta>(node, kParaDelta, kParaDataId, kParaData);
    m_glyph = ReadChange<Story::CGlyphAttsDelta>(node, kGlyphDelta, kGlyphDataId, kGlyphData);
    return true;
}
