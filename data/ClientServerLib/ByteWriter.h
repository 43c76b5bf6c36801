/*
 * Appends numbers and strings to one growing byte buffer. Every number goes through Put, which
 * fixes the byte order, and strings are a length followed by their bytes.
 */
#pragma once
// Little-endian writer producing the byte layout ByteReader reads (export tools and tests).
#include <bit>
#include <cstdint>
#include <utility>
#include <string>
#include <string_view>

namespace ClientServerLib {

class ByteWriter {
public:
    void WriteByte(uint8_t v) { Put(v); }
    void WriteShort(int16_t v) { Put(v); }
    void WriteInt(int32_t v) { Put(v); }
    void WriteLong(int64_t v) { Put(v); }
    void WriteFloat(float v) { Put(v); }
    void WriteDouble(double v) { Put(v); }
    // int32 byte length, then the bytes.
    void WriteString(std::string_view s) {
        WriteInt(static_cast<int32_t>(s.size()));
        data_.append(s);
    }
    // Writes no length, so the reading side must know the count and pass it to ReadRaw.
    void WriteRaw(std::string_view s) { data_.append(s); }

    const std::string& Data() const { return data_; }
    // Moves the buffer out, so call it last: the writer's content is unspecified afterwards.
    std::string Take() { return std::move(data_); }

private:
    template <typename T>
    void Put(T v) {
        unsigned char bytes[sizeof(T)];
        __builtin_memcpy(bytes, &v, sizeof(T));
        // Only big-endian hosts swap; a single byte needs none.
        if constexpr (std::endian::native == std::endian::big)
            for (size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
        data_.append(reinterpret_cast<const char*>(bytes), sizeof(T));
    }
    std::string data_;
};

}  // namespace ClientServerLib
