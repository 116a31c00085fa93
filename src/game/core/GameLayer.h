// Every header of the game includes this first: it stops the build of any engine file that includes game
// code, whatever path it names the header by. The engine sits below the game and knows nothing of it.
#pragma once

#ifndef TABBY_GAME_LAYER
#error "a game header was included from outside the game: the engine layer (src/platform) must not include game code"
#endif
