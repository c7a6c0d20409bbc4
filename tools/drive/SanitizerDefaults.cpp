// The leak checker's settings for every program that plays the game under the sanitizers: the script player, the test
// programs and the fuzz targets, which all take the whole of this library. Without the sanitizers nothing asks for
// them.
//
// Thread-local storage is not scanned, because the checker's walk over the thread-local blocks of dynamically loaded
// libraries crashes now and then on this system, failing a run at its very end. What only such blocks held would then
// be reported, so the system libraries' allocations of that kind are suppressed; the game's own are still reported.

extern "C" {

const char* __lsan_default_options();
const char* __lsan_default_suppressions();

const char* __lsan_default_options() {
    return "use_tls=0";
}

const char* __lsan_default_suppressions() {
    return "leak:libcrypto.so\nleak:add_to_global_resize\nleak:_dl_open\n";
}
}
