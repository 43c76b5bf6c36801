#pragma once

namespace core {

// An empty marker class of the column-based card generator.
class ChannelClass {};

}  // namespace core
