/*
 * Forwards the request to show the frame to the Screen port.
 */
#include "core/game.h"
#include "core/host.h"
#include "draw/screens.h"

void presentFrame(Game& g) { g.screen.presentFrame(); }
