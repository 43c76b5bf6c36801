#pragma once
// Registers every UI kit component with the ComponentRegistry under its class name ("Canvas",
// "Image", "Text", "Button", ...), so layouts can name them. Safe to call more than once.
namespace engine {

void RegisterUiComponents();

}  // namespace engine
