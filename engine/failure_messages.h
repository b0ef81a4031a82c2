#pragma once

// The texts of the engine's failures, each shown once by the step that detects it.

inline constexpr const char* INTERNAL_ERROR_MESSAGE = "internal error - cannot continue";
inline constexpr const char* COMPUTATION_FAILED_MESSAGE =
    "Computation failed - press any key to continue";
inline constexpr const char* TOO_MANY_SIDES_MESSAGE =
    "Too many sides in one component. Press any key to continue";
inline constexpr const char* TOO_MANY_COMPONENTS_MESSAGE =
    "Too many components in result. Press any key to continue";
