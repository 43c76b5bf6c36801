/*
 * Decodes numbers and strings from a byte view by moving one cursor forward. The numeric getters
 * share ReadFixed, and both length-prefixed getters share ReadPrefixed.
 */
#include "data/ClientServerLib/ByteReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ClientServerLib {

template <typename T>
T ByteReader::ReadFixed() {
    // Checked before the cursor moves, so a failed read leaves the position as it was.
    if (Remaining() < sizeof(T)) throw ByteReaderError("read past the end at " + std::to_string(pos_));
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, data_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof(T));
    T value;
    // Copying the bytes avoids an unaligned access, since a value may start at any offset.
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

uint8_t ByteReader::ReadByte() { return ReadFixed<uint8_t>(); }
int16_t ByteReader::ReadShort() { return ReadFixed<int16_t>(); }
int32_t ByteReader::ReadInt() { return ReadFixed<int32_t>(); }
int64_t ByteReader::ReadLong() { return ReadFixed<int64_t>(); }
float ByteReader::ReadFloat() { return ReadFixed<float>(); }
double ByteReader::ReadDouble() { return ReadFixed<double>(); }

std::string ByteReader::ReadPrefixed() {
    const int32_t length = ReadInt();
    // The sign is tested before the cast, because a negative length would become a huge size_t.
    // With a prefix of 10 and 4 bytes left, 4 are taken.
    const size_t take = length <= 0 ? 0 : std::min<size_t>(static_cast<size_t>(length), Remaining());
    std::string out(data_.substr(pos_, take));
    pos_ += take;
    return out;
}

std::string ByteReader::ReadRaw(size_t count) {
    if (Remaining() < count) throw ByteReaderError("read past the end at " + std::to_string(pos_));
    std::string out(data_.substr(pos_, count));
    pos_ += count;
    return out;
}

std::string ByteReader::ReadString() { return ReadPrefixed(); }
std::string ByteReader::ReadBytes() { return ReadPrefixed(); }

}  // namespace ClientServerLib
