#pragma once
// Holds one fill or line style of an object: either the object's own copy or
// a default shared by every object and never changed. Most objects keep the
// defaults they were made with, or read "none" from their file, so making and
// reading them allocates nothing for those. Anything that changes the value
// in place asks for GetOwned, which copies a shared default first.
#include <cstddef>
#include <memory>
#include <utility>

template <class T>
class DefaultedAttribute {
public:
    DefaultedAttribute() = default;
    explicit DefaultedAttribute(const T& shared) : m_ptr(const_cast<T*>(&shared)) {}
    DefaultedAttribute(std::unique_ptr<T> owned) : m_ptr(owned.release()), m_owned(m_ptr != nullptr) {}
    DefaultedAttribute(const DefaultedAttribute&) = delete;
    DefaultedAttribute(DefaultedAttribute&& other) noexcept
        : m_ptr(std::exchange(other.m_ptr, nullptr)), m_owned(std::exchange(other.m_owned, false))
    {
    }
    ~DefaultedAttribute() { Drop(); }

    DefaultedAttribute& operator=(const DefaultedAttribute&) = delete;
    DefaultedAttribute& operator=(DefaultedAttribute&& other) noexcept
    {
        if (this != &other) {
            Drop();
            m_ptr = std::exchange(other.m_ptr, nullptr);
            m_owned = std::exchange(other.m_owned, false);
        }
        return *this;
    }
    DefaultedAttribute& operator=(std::unique_ptr<T> owned)
    {
        reset(owned.release());
        return *this;
    }
    DefaultedAttribute& operator=(std::nullptr_t)
    {
        reset();
        return *this;
    }

    // Takes ownership of `owned` (null empties the slot).
    void reset(T* owned = nullptr)
    {
        Drop();
        m_ptr = owned;
        m_owned = owned != nullptr;
    }
    void SetShared(const T& shared)
    {
        Drop();
        m_ptr = const_cast<T*>(&shared);
    }
    bool IsShared() const { return m_ptr && !m_owned; }

    const T* get() const { return m_ptr; }
    const T& operator*() const { return *m_ptr; }
    const T* operator->() const { return m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }

    // The value to change in place; null when empty.
    T* GetOwned()
    {
        if (m_ptr && !m_owned) {
            m_ptr = m_ptr->Clone().release();
            m_owned = true;
        }
        return m_ptr;
    }
    // Hands the value over as the caller's own (a shared default is copied).
    std::unique_ptr<T> Release()
    {
        GetOwned();
        m_owned = false;
        return std::unique_ptr<T>(std::exchange(m_ptr, nullptr));
    }
    // Another slot with the same value: a shared default stays shared.
    DefaultedAttribute Copy() const
    {
        if (!m_owned)
            return DefaultedAttribute(m_ptr);
        return DefaultedAttribute(m_ptr->Clone());
    }

private:
    explicit DefaultedAttribute(T* shared) : m_ptr(shared) {}
    void Drop()
    {
        if (m_owned)
            delete m_ptr;
        m_ptr = nullptr;
        m_owned = false;
    }

    T* m_ptr = nullptr;
    bool m_owned = false;
};
