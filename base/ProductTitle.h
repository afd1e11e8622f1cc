#ifndef PRODUCTTITLE_H
#define PRODUCTTITLE_H

// The product's name as its windows and boxes show it, and as the version
// files list it.
inline constexpr char PRODUCT_TITLE[] = "Velmora Tessel Pro";

#endif // PRODUCTTITLE_H
