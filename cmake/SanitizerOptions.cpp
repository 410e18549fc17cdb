// Built into every program of the sanitizer build. The runtime reads these options before ASAN_OPTIONS, which
// can still override them.
//
// intercept_tls_get_addr=0: the leak checker of GCC 12 works out the extent of each dynamic TLS block from
// the 16 bytes before it, as glibc laid them out before 2.25. glibc 2.36 takes the block from malloc, so
// those bytes are the address sanitizer's own chunk header; when the block starts 16 bytes past a page
// boundary the checker reads that header as a range near address zero and crashes scanning it at exit
// ("Tracer caught signal 11"), after every test has passed. Mesa's driver puts libLLVM's 24-byte block on the
// main thread, and now and then it lands there. With this glibc the checker never gets a true extent this
// way, only an empty or a false one, so nothing is lost: the blocks stay reachable as heap chunks from the
// thread's own TLS.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
