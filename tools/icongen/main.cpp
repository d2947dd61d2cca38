// vet_icongen: rasterises the application icon's SVG into a square PNG of a given size,
// for the desktop's icon theme (run by the build for each size it installs).
//   vet_icongen ICON.svg OUT.png SIZE
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: vet_icongen ICON.svg OUT.png SIZE\n");
        return 2;
    }
    const int size = std::atoi(argv[3]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "vet_icongen: size %s is not between 16 and 1024\n", argv[3]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "vet_icongen: cannot read %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(in, size, size);
    SDL_RWclose(in);
    if (!icon || icon->w != size || icon->h != size) {
        std::fprintf(stderr, "vet_icongen: cannot rasterise %s at %d px: %s\n", argv[1], size, SDL_GetError());
        return 1;
    }
    const bool saved = IMG_SavePNG(icon, argv[2]) == 0;
    SDL_FreeSurface(icon);
    if (!saved) {
        std::fprintf(stderr, "vet_icongen: cannot write %s: %s\n", argv[2], SDL_GetError());
        return 1;
    }
    return 0;
}
