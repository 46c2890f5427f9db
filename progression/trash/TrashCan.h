#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ShapeRandomizer;
namespace platform::ui {
class Image;
}

// The picture of an opened can on the search board, with its area.
class TrashCan : public platform::Component {
public:
    platform::Ref<platform::ui::Image> trashCan;
    platform::Ref<ShapeRandomizer> shape;
};
