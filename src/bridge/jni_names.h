// Names both halves of the bridge share with the app's Java part.
#pragma once

inline constexpr const char* kActivityClass = "com/quorvex/tamberlodge/qk/TamberLodgeQK";
inline constexpr const char* kIntSignature = "(I)V";
inline constexpr const char* kTextSignature = "(Ljava/lang/String;)V";
