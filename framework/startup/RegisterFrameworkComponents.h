#pragma once
// Registers the framework's component types with the ComponentRegistry under their class names,
// so layouts can name them. Safe to call more than once.
namespace framework {

void RegisterFrameworkComponents();

}  // namespace framework
