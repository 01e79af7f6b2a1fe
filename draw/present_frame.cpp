#include "draw/screens.h"
#include "platform/host.h"
#include "shell/game.h"

void presentFrame(Game& g) { g.host.presentFrame(); }
