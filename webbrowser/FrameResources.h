// Resources of the browser frame, in the plug-in and in the test programs that build the frame.
#pragma once

// The seven 24 x 24 button pictures side by side; magenta is transparent.
#define IDB_FRAME_BUTTONS 201
