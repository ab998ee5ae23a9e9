// Whether this build runs AddressSanitizer (GCC says so with __SANITIZE_ADDRESS__, Clang through
// __has_feature), and then the interface of its leak checker.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define VORENDAL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORENDAL_ASAN 1
#endif
#endif

#if defined(VORENDAL_ASAN)
#include <sanitizer/lsan_interface.h>
#endif
