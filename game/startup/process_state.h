#pragma once
// The game keeps its running state in static fields (DataMgr, the screens' and managers'
// current instances, caches of settings and bundles, the backend client's session). One game
// leaves all of it behind; ResetProcessState puts it back as a fresh process has it, so the
// next game started in the same process (the tests, the editor's test-play) begins clean.
// Main thread only, with no game running.

void ResetProcessState();
