#pragma once

// Sets `programyolu` to the program folder (with one closing separator) and creates the
// folders Data, Image, Documents and Documents/Diseases below it. A folder that exists or
// cannot be made is passed over; nothing is reported.
void klasorleriolustur();
