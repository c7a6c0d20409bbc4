// The library is the game and its engine, linked in whole, beside the entry points in jni/.
