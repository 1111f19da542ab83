#pragma once
#include <string>

// Makes the offline picture of width x height pixels on the page: the emblem
// in black and white with the location across its middle. The page keeps it
// for host_show_picture.
void MakeOfflinePicture(int width, int height, const std::string& location);
