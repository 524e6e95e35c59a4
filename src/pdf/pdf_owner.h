#pragma once

#include <utility>

namespace Varnethert {

// The move-only owner of one handle of the PDF library: it closes the handle
// with `Close` when it goes out of scope or takes another. A null handle is
// never closed.
template <typename Handle, void (*Close)(Handle)>
class PdfOwner {
public:
    PdfOwner() = default;
    explicit PdfOwner(Handle handle) : m_handle(handle) {}
    ~PdfOwner() { reset(); }
    PdfOwner(PdfOwner&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    PdfOwner& operator=(PdfOwner&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, nullptr);
        }
        return *this;
    }
    PdfOwner(const PdfOwner&) = delete;
    PdfOwner& operator=(const PdfOwner&) = delete;

    Handle get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    void reset()
    {
        if (m_handle)
            Close(std::exchange(m_handle, nullptr));
    }

private:
    Handle m_handle = nullptr;
};

} // namespace Varnethert
