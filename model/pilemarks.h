#pragma once

class TImageList;

// The marks an empty pile shows (ring, cross, lattice, SELECTED, LOCKED), one
// list for all pile views, in the current card size.
extern TImageList *PileBitmaps;

// Builds the list unless it exists.
void LoadPileBitmaps();
// Destroys the list; the card images go with it.
void FreePileBitmaps();
