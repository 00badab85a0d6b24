// Resources of the web-browser member (the frame's are in FrameResources.h).
#pragma once

// The cast thumbnail, 80 x 60, 24 bits per pixel.
#define IDB_THUMBNAIL 101
