/*
 * Program entry point; runBrellum does all startup and returns the exit code.
 */
#include "app_runner.h"

int main(int argc, char** argv) {
    return runBrellum(argc, argv);
}
