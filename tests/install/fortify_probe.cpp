// Built with the game's own options: a copy into a buffer of known size,
// which the C library checks at run time only when the build asks for
// fortified functions. The game itself makes no such call to show it.
#include <cstdio>

int main(int, char** argv)
{
    char name[16];
    std::snprintf(name, sizeof name, "%s", argv[0]);
    return name[0] == '\0';
}
