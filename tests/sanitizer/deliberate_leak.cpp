// Leaks on purpose, for the sanitizer pass to prove that it still finds a leak with the options
// it runs under. Not a test of the suite: scripts/run-tests runs it once and expects the report.
#include <cstdio>
#include <cstring>

int main() {
    char* kept = new char[64];
    std::strcpy(kept, "never freed");
    std::printf("%s\n", kept);
    kept = nullptr; // the only pointer is gone: a definite leak
    return 0;
}
