#pragma once
// The special modes' registration: each mode registers its rules class by name with
// core::GameCoreFactory, its card view and its layouts' component types.
namespace modes {

void RegisterModes();

}  // namespace modes
