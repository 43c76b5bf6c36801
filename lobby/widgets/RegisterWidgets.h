#pragma once
// The lobby's widget components that layouts place by name: the snap-scroll components and the
// page carousel.
namespace lobby {

void RegisterWidgets();

}  // namespace lobby
