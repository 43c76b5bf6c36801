#pragma once
// An empty marker class of the column-based card generator.
class ChannelClass {};
