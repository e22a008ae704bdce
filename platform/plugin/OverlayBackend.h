#pragma once

#include "platform/core/Types.h"

#include <memory>
#include <variant>

namespace platform {

class CGContextMBS;

// Where an overlay goes, in the framework's coordinates (the main screen's top-left is 0,0).
struct OverlayGeometry
{
    Integer left = 0;
    Integer top = 0;
    Integer width = 0;
    Integer height = 0;
};

// One made overlay window on one windowing system. It exists from a successful creation until it is destroyed
// with the object; it starts hidden and transparent.
class OverlayBackend
{
public:
    virtual ~OverlayBackend() = default;
    // Shows the window above every other window, also when it is shown already.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual const OverlayGeometry& Geometry() const = 0;
    // The window's one drawing context.
    virtual std::shared_ptr<CGContextMBS> Context() = 0;
};

// A made window, or the OverlayError code that says why none could be made.
using OverlayCreation = std::variant<std::unique_ptr<OverlayBackend>, Integer>;

// Makes the window with the backend of the running platform.
OverlayCreation CreateOverlayBackend(const OverlayGeometry& geometry);

} // namespace platform
