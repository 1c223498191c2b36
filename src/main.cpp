/*
 * Hands the command line to executarOrvan and returns its result as the exit code.
 */
#include "principal.h"

int main(int argc, char** argv)
{
    return executarOrvan(argc, argv);
}
