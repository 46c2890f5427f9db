#include "shelter/ThisRoom.h"

#include <stdexcept>

void ThisRoom::size(int value) {
    _size = value;
    if (value < 1 || value > 3)
        throw std::runtime_error("Available humans in room, calculated by this room size not implemented.");
    humansCap = 2 * value;
}
