// Built with the game's own options, only to be read, never run: a copy of
// a length known only at run time into a buffer of known size, which the
// build turns into the C library's checked copy when it asks for fortified
// functions. The game itself makes no such call to show it.
#include <cstring>

int main(int, char** argv)
{
    char name[16];
    std::strcpy(name, argv[0]);
    return name[0] == '\0';
}
