#pragma once
// The reference counting of a COM object of our own, and an owner for an
// interface pointer that releases it.
#include <windows.h>
#include <unknwn.h>

#include "framework/system/UniqueHandle.h"

// Implements IUnknown for an object with one interface. It is created with
// one reference, for its creator, and deletes itself at the last Release.
template <typename Interface>
class CComObject : public Interface
{
public:
    CComObject() = default;
    CComObject(const CComObject&) = delete;
    CComObject& operator=(const CComObject&) = delete;

    // Called by the platform; nothing in them can throw.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override
    {
        if (!object)
            return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(Interface))
        {
            *object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() noexcept override
    {
        return static_cast<ULONG>(InterlockedIncrement(&m_references));
    }
    ULONG STDMETHODCALLTYPE Release() noexcept override
    {
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

protected:
    virtual ~CComObject() = default;

private:
    LONG m_references = 1;
};

template <typename Interface>
struct ComReleaseTraits
{
    static Interface* Empty() { return nullptr; }
    static bool IsEmpty(Interface* object) { return object == nullptr; }
    static void Close(Interface* object) { object->Release(); }
};

// Holds one reference to a COM object.
template <typename Interface>
using UniqueComPtr = UniqueHandle<Interface*, ComReleaseTraits<Interface>>;
