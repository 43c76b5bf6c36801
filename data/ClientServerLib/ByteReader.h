#pragma once
// Little-endian reader over one byte array (the workbook blobs). Fixed-size reads past the end
// throw ByteReaderError; a length-prefixed read whose length runs past the end yields the bytes
// that remain (a negative length yields none).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ClientServerLib {

class ByteReaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteReader {
public:
    explicit ByteReader(std::string_view data) : data_(data) {}

    size_t DataLength() const { return data_.size(); }
    size_t ReadPos() const { return pos_; }
    size_t Remaining() const { return data_.size() - pos_; }

    uint8_t ReadByte();
    int16_t ReadShort();
    int32_t ReadInt();
    int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    // int32 byte length, then that many bytes (UTF-8 for strings).
    std::string ReadString();
    std::string ReadBytes();
    // Exactly `count` bytes; throws when fewer remain.
    std::string ReadRaw(size_t count);
    void Dispose() { data_ = {}; pos_ = 0; }

private:
    template <typename T>
    T ReadFixed();
    std::string ReadPrefixed();

    std::string_view data_;
    size_t pos_ = 0;
};

}  // namespace ClientServerLib
