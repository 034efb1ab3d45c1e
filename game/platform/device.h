#pragma once
// What the game runs on. On the desktop the window is the device: it has any
// shape and is resized at will, so the canvas follows the window's shape
// rather than a start-up guess at a tablet; and Escape, on a keyboard, first
// closes the top-most dialog. A phone or tablet port keeps the tablet test and
// the plain back key.
namespace orl {

#if defined(__ANDROID__)
inline constexpr bool kWindowIsTheDevice = false;
#else
inline constexpr bool kWindowIsTheDevice = true;
#endif

}  // namespace orl
