// A library whose thread-local storage is one small block, as libLLVM's is: loaded with dlopen, it gets a
// dynamic TLS block of its own on each thread that touches it.
extern "C" {
thread_local char tlsBlock[24];
char* TlsBlock() { return tlsBlock; }
}
