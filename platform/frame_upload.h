#pragma once

namespace tumblekast {

// Every animation frame goes on screen before the pause that follows it. On
// X11, Qt hands frames to the server through shared memory and then waits for
// the server to be done with it before the next paint; after a small frame
// that round trip costs more than the drawing, and it stretches every roll.
// Plain uploads go out without waiting. Call this before the application
// object is made; a choice made in the environment is left alone.
void sendFramesWithoutWaiting();

}
